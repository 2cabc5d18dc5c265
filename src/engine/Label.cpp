/*
 * Lays out and draws text nodes. In Label, each setter that affects the layout ends in lay_out(),
 * which breaks the text into lines, sizes the node and drops the texture; the next draw() renders
 * the block anew and places it in the box. Measuring goes through host().graphics, so that must be
 * in place before a label is made. AtlasLabel needs no layout: it cuts one cell per byte out of
 * its strip while drawing.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Host.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

// Keeps a hostile text from asking for a texture that no renderer has.
constexpr float kLongestSide = 4000;

// Multi-byte characters never count, so Chinese text may break between any two characters that
// punctuation does not bind. The cast is needed because isalnum is undefined for negative values.
bool is_word_character(std::string_view character) {
    return character.size() == 1 && std::isalnum(static_cast<unsigned char>(character[0]));
}

bool may_break_between(std::string_view before, std::string_view after) {
    // Both lists are searched for the whole UTF-8 sequence. The space in this one keeps spaces at
    // the end of a line rather than at the start of the next.
    constexpr std::string_view kNeverFirst = "，。、！？：；）」』》…～,.!?:;)~ ";
    constexpr std::string_view kNeverLast = "（「『《(";
    return !(is_word_character(before) && is_word_character(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

/// The start of `text` that makes one line: up to a line feed, or the last good break that fits.
std::string_view first_line(std::string_view text, const Font& font, float width) {
    text = text.substr(0, text.find('\n'));
    Graphics& graphics = *host().graphics;
    // No character is narrower than a point, so a longer text need not be measured whole.
    if (text.size() <= 4 * width && graphics.text_width(text, font) <= width) return text;

    std::size_t fitting = 0;
    std::size_t good_break = 0;
    std::string_view before;
    while (fitting < text.size()) {
        const std::string_view character = utf8::first(text.substr(fitting));
        if (fitting > 0 && may_break_between(before, character)) good_break = fitting;
        // The first character is taken even when it is too wide; otherwise the line would be empty
        // and lay_out() would never advance. With 10-point characters and a width of 50, "ab cdef"
        // overflows at "e" and goes back to the break before "c", giving "ab ". Without a good
        // break the word is cut where it overflows.
        if (fitting > 0 && graphics.text_width(text.substr(0, fitting + character.size()), font) > width) {
            return text.substr(0, good_break > 0 ? good_break : fitting);
        }
        fitting += character.size();
        before = character;
    }
    return text;
}

template <class Align>
float share_of_slack(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

}  // namespace

Ref<Label> Label::create(std::string text, Font font, Color color) {
    auto label = make<Label>(std::move(text), std::move(font));
    label->set_color(color);
    return label;
}

Ref<Label> Label::create(std::string text, Font font, Color color, Size box, HAlign horizontal, VAlign vertical) {
    // Starts empty so that the real text is measured just once, with box and alignment already
    // set.
    auto label = create("", std::move(font), color);
    label->set_box(box);
    label->set_alignment(horizontal, vertical);
    label->set_text(std::move(text));
    return label;
}

Label::Label(std::string text, Font font) : text_(std::move(text)), block_{.font = std::move(font)} {
    set_anchor(anchor::kCentre);
    lay_out();
}

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    lay_out();
}

void Label::set_font(Font font) {
    block_.font = std::move(font);
    lay_out();
}

void Label::set_box(Size box) {
    box_ = box;
    lay_out();
}

void Label::set_alignment(HAlign horizontal, VAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    lay_out();
}

void Label::set_outline(Color color, float width) {
    block_.outline_color = color;
    block_.outline_width = width;
    lay_out();
}

void Label::set_color(Color color) {
    Node::set_color(color);
    // Only outlined text has its colour baked into the texture; plain text takes the new colour as
    // a tint in draw().
    if (block_.outline_width > 0) texture_.reset();
}

void Label::lay_out() {
    Graphics& graphics = *host().graphics;
    const float line_height = graphics.line_height(block_.font);
    const float room = box_.height > 0 ? box_.height : kLongestSide;
    const std::string printable = utf8::printable(text_);

    block_.lines.clear();
    std::vector<float> widths;
    for (std::string_view rest = printable; !rest.empty();) {
        // A line may overhang the box by a quarter of its height. With lines of 20 and a box of
        // 55, the third needs 60, which is within 55 + 5, and the fourth is dropped.
        if (!widths.empty() && (widths.size() + 1) * line_height > room + line_height / 4) break;
        const std::string_view line = first_line(rest, block_.font, box_.width > 0 ? box_.width : kLongestSide);
        block_.lines.push_back({std::string(line)});
        widths.push_back(graphics.text_width(line, block_.font));
        rest.remove_prefix(line.size());
        // Uses up the line feed that ended the line, so "a\n\nb" gives three lines, the middle one
        // empty. After a wrap there is none to remove.
        if (rest.starts_with('\n')) rest.remove_prefix(1);
    }

    // max() must not be given an empty range, which is what an empty text leaves.
    const Size text_size{widths.empty() ? 0 : std::ranges::max(widths), widths.size() * line_height};
    set_size({box_.width > 0 ? box_.width : text_size.width, box_.height > 0 ? box_.height : text_size.height});

    // The texture holds only the text, with a margin for the outline; draw() aligns it in the box.
    const float margin = std::ceil(block_.outline_width);
    block_.size = {std::ceil(text_size.width) + 2 * margin, std::ceil(text_size.height) + 2 * margin};
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // Lines align against the widest one: with widths of 100 and 60, a centred short line
        // starts 20 in, plus the margin.
        block_.lines[i].corner = {margin + std::round((text_size.width - widths[i]) * share_of_slack(horizontal_)),
                                  margin + i * line_height};
    }
    // Rendering waits for draw(), so several changes in one frame cost one texture.
    texture_.reset();
}

void Label::draw(Graphics& graphics, const Transform& to_stage) {
    if (block_.size.width <= 0 || block_.lines.empty()) return;
    // Plain text is rendered white and tinted; an outline keeps its own colour, so the text's goes into the texture.
    const bool outlined = block_.outline_width > 0;
    block_.color = outlined ? color() : kWhite;
    if (!texture_) texture_ = graphics.render_text(block_);
    if (!texture_) return;

    const float margin = std::ceil(block_.outline_width);
    // The margin is left out of the slack, so an outline does not shift the text. For a box of
    // 100, text of 60 and an outline of 2, the block is 64, the slack 40 and the centred corner 20
    // - 2 = 18.
    const Size slack{width() - block_.size.width + 2 * margin, height() - block_.size.height + 2 * margin};
    // Text taller than its box is centred whatever the alignment, and spills equally above and
    // below.
    const float from_top = slack.height < 0 ? 0.5f : share_of_slack(vertical_);
    const Vec2 corner = slack.at(share_of_slack(horizontal_), 1 - from_top) - Vec2{margin, margin};
    // Outlined text is already coloured, so only the alpha of the tint applies, which keeps fading
    // intact.
    graphics.draw(*texture_, {{}, block_.size}, to_stage * Transform::shift(corner),
                  outlined ? Color{255, 255, 255, tint().a} : tint(), Blend::Normal);
}

AtlasLabel::AtlasLabel(std::string text, std::string_view path, Size glyph, char first)
    : strip_(pictures().picture(path)), glyph_(glyph), first_(first) {
    set_text(std::move(text));
}

void AtlasLabel::set_text(std::string text) {
    text_ = std::move(text);
    set_size({glyph_.width * text_.size(), glyph_.height});
}

void AtlasLabel::draw(Graphics& graphics, const Transform& to_stage) {
    if (!strip_ || glyph_.width < 1) return;
    // At least one column, since the cell number is divided by this below.
    const int columns = std::max(1, static_cast<int>(strip_.size.width / glyph_.width));
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // With first_ as '0' and five columns, '7' is cell 7: column 2, row 1.
        const int cell = text_[i] - first_;
        const Rect source{glyph_.at(cell % columns, cell / columns), glyph_};
        // A character outside the strip is skipped but keeps its place, because positions follow
        // i.
        if (cell < 0 || source.y >= strip_.size.height) continue;
        graphics.draw(*strip_.texture, source, to_stage * Transform::shift({glyph_.width * i, 0}), tint(),
                      Blend::Normal);
    }
}

}  // namespace engine
