// Nodes that show text: in a font, or from a strip of glyph pictures.
#pragma once

#include <string>
#include <string_view>

#include "engine/Graphics.h"
#include "engine/Node.h"
#include "engine/Pictures.h"

namespace engine {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// White at first, and anchored at its centre. Without a box it is as large as its text. A box's width wraps the
/// text; a box's height drops the lines that do not fit, but never the first. Either may be 0 for "as needed".
class Label : public Node {
public:
    static Ref<Label> create(std::string text, Font font, Color color = kWhite);
    static Ref<Label> create(std::string text, Font font, Color color, Size box, HAlign horizontal = HAlign::Centre,
                             VAlign vertical = VAlign::Top);
    Label(std::string text, Font font);

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    const Font& font() const { return block_.font; }
    void set_font(Font font);
    Size box() const { return box_; }
    void set_box(Size box);
    void set_alignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    void set_outline(Color color, float width);
    /// 0 without an outline.
    float outline_width() const { return block_.outline_width; }
    void set_color(Color color) override;
    /// The lines as they are shown.
    const std::vector<TextBlock::Line>& lines() const { return block_.lines; }

    std::string shown_text() const override { return text_; }

protected:
    void draw(Graphics& graphics, const Transform& to_stage) override;

private:
    void lay_out();

    std::string text_;
    Size box_;
    HAlign horizontal_ = HAlign::Centre;
    VAlign vertical_ = VAlign::Top;
    TextBlock block_;
    std::shared_ptr<Texture> texture_;
};

/// Text from a picture of equal glyph cells in character order, from `first` on. Anchored at its lower left.
class AtlasLabel : public Node {
public:
    static Ref<AtlasLabel> create(std::string text, std::string_view path, Size glyph, char first = '0') {
        return make<AtlasLabel>(std::move(text), path, glyph, first);
    }
    AtlasLabel(std::string text, std::string_view path, Size glyph, char first = '0');

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    std::string shown_text() const override { return text_; }

protected:
    void draw(Graphics& graphics, const Transform& to_stage) override;

private:
    std::string text_;
    Frame strip_;
    Size glyph_;
    char first_;
};

}  // namespace engine
