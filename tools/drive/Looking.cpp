#include "drive/Looking.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "drive/Script.h"
#include "drive/Sight.h"
#include "engine/Graphics.h"
#include "engine/Host.h"
#include "engine/ScrollView.h"
#include "engine/Stage.h"
#include "engine/TextInput.h"
#include "platform/Bitmap.h"

namespace drive {

using namespace engine;
using platform::Bitmap;
using platform::Pixel;

namespace {

/// The floor for large text; the texts of the game are all of that kind.
constexpr double kLeastContrast = 3;
/// A pixel of a text is one that it draws at least half opaque.
constexpr int kInk = 128;
/// A layer at least this opaque over the whole screen dims what lies behind, which is then not read.
constexpr int kDims = 64;
/// Spills and overlaps of fewer pixels are smoothing at the edges.
constexpr int kSpillPixels = 2;
constexpr int kOverlapPixels = 4;
constexpr float kOverlapThickness = 3;
/// A text counts as hidden by a picture once that share of its pixels lies under it.
constexpr double kHiddenShare = 0.1;
/// A text that is mostly gone lies behind on purpose, as under a card that is shown over a grid.
constexpr double kMostHiddenShare = 0.75;

/// Where the game itself draws a text so that a check would take it for a fault.
struct Exception {
    Look look;
    /// The class that holds the text.
    std::string_view holder;
    /// A piece of the text, or of what is found, as a picture's name; kPlaceholder stands for the placeholder of an
    /// empty input.
    std::string_view text;
    std::string_view why;
};

constexpr std::string_view kPlaceholder = "(placeholder)";

constexpr Exception kExceptions[] = {
    {Look::Legible, "LoginView", kPlaceholder,
     "The login form's boxes take black input and show their placeholders in a fixed light grey; only a "
     "mid-grey field near #5A5A5A gives both 3:1, and then barely, so the pale field keeps the input readable."},
    {Look::Legible, "RegisterView", kPlaceholder, "As on the login form, whose boxes it shares."},
    {Look::Legible, "ChatPanel", kPlaceholder,
     "The chat box takes black input over the same grey placeholder: as on the login form, no field serves both."},
    {Look::Legible, "GiftPanel", kPlaceholder,
     "The gift-code box takes input in the plum text colour over the grey placeholder; no field serves both."},
    {Look::Legible, "SettingPanel", kPlaceholder, "Its nickname box is the gift-code box's, plum over grey."},
    {Look::Legible, "CoinExchangePanel", "今日已兌換",
     "The coin exchange writes its count in light grey where the energy purchase writes its own in plum, on the same "
     "panel picture; no ground serves both."},
    {Look::Apart, "RewardLayer", "",
     "Among ten draw results a garment waits, enlarged 2.5 times at the frame's centre, over the cells placed before "
     "it."},
    {Look::Legible, "RecommendView", kPlaceholder,
     "The referral box is the white-text forms' field laid on the recharge banner's red, and takes plum input over "
     "the grey placeholder; no field serves both."},
    {Look::Apart, "pkScene", "gj_coin.png",
     "The win reward's currency icon is a child of its value, centred ten points past the value's end, so that the "
     "scaled icon's edge meets the last figure."},
    {Look::Apart, "JiesuanLayer", "gj_coin.png",
     "The settlement's reward line sets its currency icon as the lobby's does."},
    {Look::Apart, "SalesPromotionLayer", "sp_xiegang.png",
     "The flash sale strikes its old price through: the strike line lies over the price on purpose."},
};

bool is_placeholder(const Node& text) {
    const auto* input = text.ancestor<TextInput>();
    return input && input->text().empty();
}

bool is_excepted(Look look, const std::string& holder, const Node& node, const std::string& what) {
    return std::ranges::any_of(kExceptions, [&](const Exception& exception) {
        if (exception.look != look || exception.holder != holder) return false;
        if (exception.text == kPlaceholder) return is_placeholder(node);
        return node.shown_text().find(exception.text) != std::string::npos ||
               what.find(exception.text) != std::string::npos;
    });
}

/// The first line, and no more than a few words of it.
std::string shortened(const std::string& text) {
    constexpr int kMostCharacters = 16;
    std::string line = text.substr(0, text.find('\n'));
    int characters = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if ((static_cast<unsigned char>(line[at]) & 0xC0) != 0x80 && ++characters > kMostCharacters) {
            return line.substr(0, at) + "…";
        }
    }
    return line.size() < text.size() ? line + "…" : line;
}

/// The nearest node from `start` up that is the game's own rather than the engine's: the screen or panel that holds
/// what is drawn.
const Node* game_node_from(const Node* start, const Node& fallback) {
    for (const Node* node = start; node; node = node->parent()) {
        if (!full_class_name(*node).starts_with("engine::")) return node;
    }
    return &fallback;
}

/// A text of the game's own class still belongs to the panel around it.
const Node* holder_of(const Node& text) {
    return game_node_from(text.parent(), text);
}

/// A node as it is drawn: in drawing order, with the window that the clips leave it.
struct Drawn {
    Node* node;
    Rect box;
    Rect window;
    /// The ancestor whose clip made the window, if any.
    Node* clipper;
};

void walk(Node& node, const Transform& parent_to_stage, const Rect& window, Node* clipper, std::vector<Drawn>& out) {
    if (!node.is_visible()) return;
    const Transform to_stage = parent_to_stage * node.to_parent();
    Rect inner = window;
    if (const auto clip = node.clip()) {
        inner = window.intersection(*clip);
        clipper = &node;
    }
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) walk(**child, to_stage, inner, clipper, out);
    out.push_back({&node, to_stage.bounds({{}, node.size()}), inner, clipper});
    for (; child != children.end(); ++child) walk(**child, to_stage, inner, clipper, out);
}

bool shows_text(const Node& node) {
    const std::string text = node.shown_text();
    return text.find_first_not_of(" \n\t") != std::string::npos && node.opacity() > 0;
}

/// Whole stage pixels around a box.
Rect snapped(const Rect& box, float margin = 0) {
    const float x = std::floor(box.x - margin), y = std::floor(box.y - margin);
    return {x, y, std::ceil(box.right() + margin) - x, std::ceil(box.top() + margin) - y};
}

/// What `content` draws inside `area` (whole stage pixels) on a clear ground; rows from the top.
/// With `scale`, a smaller picture of the same.
Bitmap grab(const Rect& area, const std::function<void(Graphics&, const Transform&)>& content, float scale = 1) {
    Graphics& graphics = *host().graphics;
    const Size size{std::round(area.width * scale), std::round(area.height * scale)};
    const auto texture = graphics.capture(size, [&] {
        content(graphics, Transform::scaling(scale, scale) * Transform::shift({-area.x, -area.y}));
    });
    if (!texture) return {};
    static const std::string file =
        (std::filesystem::temp_directory_path() / fmt::format("vardel-look-{}.png", getpid())).string();
    if (!graphics.save_png(*texture, file)) fail("cannot write {}", file);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(file);
    return Bitmap::decode(bytes);
}

/// Sets the opacity of nodes straight, as a menu would pass it on to its children, and puts it back.
class Hidden {
public:
    void hide(Node* node) {
        kept_.emplace_back(node, node->opacity());
        node->Node::set_opacity(0);
    }
    ~Hidden() {
        for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) it->first->Node::set_opacity(it->second);
    }

private:
    std::vector<std::pair<Node*, int>> kept_;
};

double luminance(Color colour) {
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double contrast(Color one, Color other) {
    const double a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

/// The commonest colour, counted in steps of 16 per channel and given as the mean of its step.
class Tally {
public:
    void add(Color colour) {
        auto& [count, r, g, b] = steps_[(colour.r >> 4) << 8 | (colour.g >> 4) << 4 | colour.b >> 4];
        ++count;
        r += colour.r;
        g += colour.g;
        b += colour.b;
    }
    bool empty() const { return steps_.empty(); }
    long count() const {
        long all = 0;
        for (const auto& step : steps_) all += step.second[0];
        return all;
    }
    Color commonest() const {
        const auto& [count, r, g, b] =
            std::ranges::max_element(steps_, {}, [](const auto& step) { return step.second[0]; })->second;
        const auto mean = [count](long sum) { return static_cast<std::uint8_t>(sum / count); };
        return {mean(r), mean(g), mean(b)};
    }

private:
    std::map<int, std::array<long, 4>> steps_;
};

std::string hex(Color colour) {
    return fmt::format("#{:02X}{:02X}{:02X}", colour.r, colour.g, colour.b);
}

std::string box_text(const Rect& box) {
    return fmt::format("[{:.0f} {:.0f} {:.0f}x{:.0f}]", box.x, box.y, box.width, box.height);
}

Color colour_of(const Pixel& pixel) {
    return {pixel.r, pixel.g, pixel.b};
}

/// Whole pixels of the screen, by their lower left corners.
struct Spot {
    int x, y;
    auto operator<=>(const Spot& other) const { return std::pair(y, x) <=> std::pair(other.y, other.x); }
    bool operator==(const Spot&) const = default;
};

/// What one text shows of itself.
struct Seen {
    const Drawn* drawn;
    const Node* holder_node;
    std::string holder;
    std::string text;
    /// Its pixels that the player sees, sorted, and their box.
    std::vector<Spot> spots;
    Rect box;
    int covered = 0;
    /// The pixels that each picture hides, and their box.
    std::map<const Drawn*, std::pair<int, Rect>> hidden_by;
    /// The colours of the strokes' edges and insides, and the ground's.
    std::optional<std::tuple<Color, Color, Color>> colours;
};

/// The share of `area` (whole stage pixels) that the node and its children draw at least that opaque.
double share_filled(Node& node, const Rect& area, int least_alpha) {
    if (area.empty()) return 0;
    const Transform parent_to_stage = node.parent() ? node.parent()->to_stage() : Transform{};
    // A share needs no more than a pixel in four each way of a large area.
    constexpr float kLargeArea = 200 * 200;
    const Bitmap alone = grab(
        area, [&](Graphics& graphics, const Transform& shift) { node.render(graphics, shift * parent_to_stage); },
        area.width * area.height > kLargeArea ? 0.25f : 1);
    if (alone.empty()) return 0;
    const auto filled = std::ranges::count_if(alone.pixels, [=](const Pixel& pixel) { return pixel.a >= least_alpha; });
    return static_cast<double>(filled) / static_cast<double>(alone.pixels.size());
}

class Looker {
public:
    Looker(const std::set<Look>& looks, std::string screen) : looks_(looks), screen_(std::move(screen)) {
        Scene* scene = stage().running_scene();
        if (!scene) return;
        screen_size_ = stage().size();
        walk(*scene, {}, {{}, screen_size_}, nullptr, drawn_);
        // A dimming layer or picture, or one that hides nearly all of the screen; a frame around its edge does not.
        const auto covers = [this](const Drawn& drawn) {
            const Rect screen{{}, screen_size_};
            const Rect shown = drawn.box.intersection(drawn.window);
            if (shown.width * shown.height < 0.98 * screen.width * screen.height) return false;
            if (dynamic_cast<const ColorLayer*>(drawn.node)) return drawn.node->opacity() >= kDims;
            return !drawn.node->shown_picture().empty() && drawn.node->opacity() >= 200 &&
                   share_filled(*drawn.node, screen, kDims) >= 0.9;
        };
        for (std::size_t i = drawn_.size(); i-- > 0 && front_ == 0;) {
            if (covers(drawn_[i])) front_ = i;
        }
    }

    std::vector<Finding> run() {
        if (drawn_.empty()) return {};
        const auto whole = [](Graphics& graphics, const Transform&) { stage().running_scene()->render(graphics, {}); };
        frame_ = grab({{}, screen_size_}, whole);
        {
            Hidden hidden;
            for (const Drawn& drawn : drawn_) {
                if (!drawn.node->shown_text().empty()) hidden.hide(drawn.node);
            }
            ground_ = grab({{}, screen_size_}, whole);
        }
        std::vector<Seen> texts;
        for (std::size_t i = front_; i < drawn_.size(); ++i) {
            const Drawn& drawn = drawn_[i];
            if (!shows_text(*drawn.node) || drawn.box.intersection(drawn.window).empty()) continue;
            if (auto seen = see(i)) texts.push_back(std::move(*seen));
        }
        if (looks_.contains(Look::Legible)) {
            for (const Seen& seen : texts) check_legible(seen);
        }
        if (looks_.contains(Look::Apart)) check_apart(texts);
        return std::move(findings_);
    }

private:
    void report(Look look, const Seen& seen, const std::string& what) {
        if (is_excepted(look, seen.holder, *seen.drawn->node, what)) return;
        findings_.push_back({look, seen.drawn->node,
                             fmt::format("{}: {} {} \"{}\" {} {}", look_name(look), screen_, seen.holder,
                                         shortened(seen.text), box_text(seen.box), what)});
    }

    Color colour_at(const Bitmap& screen, Spot spot) const {
        return colour_of(screen.at(spot.x, static_cast<int>(screen_size_.height) - 1 - spot.y));
    }

    std::optional<Seen> see(std::size_t index) {
        const Drawn& drawn = drawn_[index];
        Node& node = *drawn.node;
        const Rect area = snapped(drawn.box, 4);
        if (area.width * area.height > 4 * screen_size_.width * screen_size_.height) return {};
        const Transform parent_to_stage = node.parent() ? node.parent()->to_stage() : Transform{};
        ink_ = grab(
            area, [&](Graphics& graphics, const Transform& shift) { node.render(graphics, shift * parent_to_stage); });
        // What is drawn over the text, on the whole screen: a clip lies where its node is on the stage.
        Bitmap over;
        const bool is_under = std::any_of(
            drawn_.begin() + static_cast<std::ptrdiff_t>(index) + 1, drawn_.end(),
            [&](const Drawn& later) { return later.node->shown_text().empty() && later.box.intersects(area); });
        if (is_under) {
            Hidden hidden;
            for (std::size_t i = 0; i < drawn_.size(); ++i) {
                if (i <= index || !drawn_[i].node->shown_text().empty()) hidden.hide(drawn_[i].node);
            }
            over = grab({{}, screen_size_},
                        [](Graphics& graphics, const Transform&) { stage().running_scene()->render(graphics, {}); });
        }
        if (ink_.empty()) return {};
        area_ = area;

        Seen seen{&drawn, holder_of(node), class_name(*holder_of(node)), node.shown_text()};
        const Rect screen{{}, screen_size_};
        int past_screen = 0, cut = 0;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int row = 0; row < ink_.height; ++row) {
            for (int column = 0; column < ink_.width; ++column) {
                if (ink_.at(column, row).a < kInk) continue;
                const Spot spot{static_cast<int>(area.x) + column, static_cast<int>(area.top()) - 1 - row};
                const Vec2 centre{spot.x + 0.5f, spot.y + 0.5f};
                if (!drawn.window.contains(centre)) {
                    if (is_scrolled_away(drawn, centre)) continue;
                    if (!screen.contains(centre)) {
                        past_screen = std::max(past_screen, distance_outside(screen, centre));
                    } else {
                        cut = std::max(cut, distance_outside(drawn.window, centre));
                    }
                    continue;
                }
                if (!over.empty() && over.at(spot.x, static_cast<int>(screen_size_.height) - 1 - spot.y).a >= kInk) {
                    ++seen.covered;
                    if (const Drawn* cover = picture_at(index, centre, seen.holder_node)) {
                        auto& [pixels, box] = seen.hidden_by[cover];
                        const Rect pixel{static_cast<float>(spot.x), static_cast<float>(spot.y), 1, 1};
                        box = pixels++ == 0 ? pixel : union_of(box, pixel);
                    }
                    continue;
                }
                seen.spots.push_back(spot);
                x0 = std::min(x0, centre.x - 0.5f), y0 = std::min(y0, centre.y - 0.5f);
                x1 = std::max(x1, centre.x + 0.5f), y1 = std::max(y1, centre.y + 0.5f);
            }
        }
        if (seen.spots.empty()) return {};
        seen.box = {x0, y0, x1 - x0, y1 - y0};
        std::ranges::sort(seen.spots);
        if (looks_.contains(Look::Inside)) check_inside(seen, past_screen, cut);
        if (looks_.contains(Look::Legible)) measure_colour(seen);
        return seen;
    }

    /// A list shows its rows in part at its ends, and the player scrolls them into view.
    static bool is_scrolled_away(const Drawn& drawn, Vec2 point) {
        const auto* list = dynamic_cast<const ScrollView*>(drawn.clipper);
        if (!list) return false;
        if (list->direction() == Direction::Both) return true;
        const Rect& window = drawn.window;
        return list->direction() == Direction::Horizontal ? point.y >= window.y && point.y <= window.top()
                                                          : point.x >= window.x && point.x <= window.right();
    }

    static Rect union_of(const Rect& one, const Rect& other) {
        const float x = std::min(one.x, other.x), y = std::min(one.y, other.y);
        return {x, y, std::max(one.right(), other.right()) - x, std::max(one.top(), other.top()) - y};
    }

    static int distance_outside(const Rect& rect, Vec2 point) {
        const float dx = std::max({rect.x - point.x, point.x - rect.right(), 0.f});
        const float dy = std::max({rect.y - point.y, point.y - rect.top(), 0.f});
        return static_cast<int>(std::ceil(std::max(dx, dy)));
    }

    /// The smallest picture of the text's own panel drawn after it over the point: what hides it there. A panel that
    /// opens over it hides what lies behind on purpose.
    const Drawn* picture_at(std::size_t index, Vec2 point, const Node* holder) const {
        const Drawn* found = nullptr;
        for (std::size_t i = index + 1; i < drawn_.size(); ++i) {
            const Drawn& drawn = drawn_[i];
            if (drawn.node->shown_picture().empty() && !dynamic_cast<const ColorLayer*>(drawn.node)) continue;
            const Rect shown = drawn.box.intersection(drawn.window);
            if (!shown.contains(point) || game_node_from(drawn.node, *drawn.node) != holder) continue;
            if (!found || shown.width * shown.height < found->box.width * found->box.height) found = &drawn;
        }
        return found;
    }

    void check_inside(const Seen& seen, int past_screen, int cut) {
        if (past_screen >= kSpillPixels)
            report(Look::Inside, seen, fmt::format("runs {} px past the screen's edge", past_screen));
        if (cut >= kSpillPixels) {
            report(Look::Inside, seen,
                   fmt::format("is cut {} px by the window of {} {}", cut, class_name(*seen.drawn->clipper),
                               box_text(seen.drawn->window)));
        }
        if (const Drawn* frame = frame_of(seen)) {
            const Rect plate = frame->box.intersection(frame->window);
            const float spill = std::max({plate.x - seen.box.x, seen.box.right() - plate.right(), plate.y - seen.box.y,
                                          seen.box.top() - plate.top(), 0.f});
            if (spill >= kSpillPixels) {
                report(Look::Inside, seen,
                       fmt::format("runs {:.0f} px past its frame {} {}", spill, frame->node->shown_picture(),
                                   box_text(plate)));
            }
        }
    }

    /// A plate or a tag fills most of its box; a star or a sparkle behind a number does not.
    static bool is_solid(const Drawn& drawn) {
        constexpr double kLeastFill = 0.6;
        return share_filled(*drawn.node, snapped(drawn.box), kInk) >= kLeastFill;
    }

    /// The front-most picture drawn before the text under its middle that is about as large as the text and fills its
    /// box: the plate it sits on.
    const Drawn* frame_of(const Seen& seen) const {
        const Vec2 middle = seen.box.centre();
        for (const Drawn* drawn = seen.drawn; drawn-- != drawn_.data() + front_;) {
            if (drawn->node->shown_picture().empty() || drawn->node->opacity() == 0) continue;
            const Rect plate = drawn->box.intersection(drawn->window);
            if (plate.contains(middle) && plate.height >= seen.box.height + 2 && plate.width >= seen.box.width / 2 &&
                is_solid(*drawn)) {
                return drawn;
            }
        }
        return nullptr;
    }

    /// The text's colour where its strokes meet the ground, which is its outline's where it has one, and the colour
    /// inside them; and the commonest colour under the text.
    void measure_colour(Seen& seen) const {
        const auto ink_at = [this](Spot spot) -> const Pixel* {
            const int column = spot.x - static_cast<int>(area_.x), row = static_cast<int>(area_.top()) - 1 - spot.y;
            if (column < 0 || row < 0 || column >= ink_.width || row >= ink_.height) return nullptr;
            return &ink_.at(column, row);
        };
        const auto alpha = [&](Spot spot) {
            const Pixel* pixel = ink_at(spot);
            return pixel ? static_cast<int>(pixel->a) : 0;
        };
        int most = 0;
        for (const Spot spot : seen.spots) most = std::max(most, alpha(spot));
        Tally edge;
        std::vector<Color> inside;
        for (const Spot spot : seen.spots) {
            const int a = alpha(spot);
            if (a * 5 < most * 4) continue;
            // As the frame shows it, under whatever is drawn over it.
            const Color shown = colour_at(frame_, spot);
            bool at_edge = false;
            for (int dy = -1; dy <= 1 && !at_edge; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) at_edge |= alpha({spot.x + dx, spot.y + dy}) * 2 < most;
            }
            if (at_edge) {
                edge.add(shown);
            } else {
                inside.push_back(shown);
            }
        }
        Tally below;
        for (int y = static_cast<int>(seen.box.y); y < static_cast<int>(seen.box.top()); ++y) {
            for (int x = static_cast<int>(seen.box.x); x < static_cast<int>(seen.box.right()); ++x) {
                below.add(colour_at(ground_, {x, y}));
            }
        }
        if (edge.empty() || below.empty()) return;
        // The fill is what differs from the edge inside the strokes; an outline two pixels wide fills the rest.
        constexpr double kApart = 1.5, kLeastShare = 0.1;
        const Color outer = edge.commonest();
        Tally fill;
        for (const Color colour : inside) {
            if (contrast(colour, outer) >= kApart) fill.add(colour);
        }
        const bool has_fill = !fill.empty() && fill.count() >= kLeastShare * static_cast<double>(inside.size());
        seen.colours = {outer, has_fill ? fill.commonest() : outer, below.commonest()};
    }

    /// The text counts by its outline's colour; a dark fill inside a pale outline reads as well, so the stronger
    /// counts.
    void check_legible(const Seen& seen) {
        if (!seen.colours) return;
        const auto [edge, fill, ground] = *seen.colours;
        const double by_edge = contrast(edge, ground), by_fill = contrast(fill, ground);
        const double ratio = std::max(by_edge, by_fill);
        if (ratio < kLeastContrast) {
            // Rounded down, so that a figure just short of the floor does not read as reaching it.
            report(Look::Legible, seen,
                   fmt::format("stands at {:.2f}:1, {} on {}", std::floor(ratio * 100) / 100,
                               hex(by_edge >= by_fill ? edge : fill), hex(ground)));
        }
    }

    void check_apart(const std::vector<Seen>& texts) {
        for (const Seen& seen : texts) {
            const int total = seen.covered + static_cast<int>(seen.spots.size());
            if (seen.hidden_by.empty()) continue;
            const auto& [cover, part] =
                *std::ranges::max_element(seen.hidden_by, {}, [](const auto& entry) { return entry.second.first; });
            const auto& [pixels, where] = part;
            // Edges that touch are smoothing.
            if (std::min(where.width, where.height) < kOverlapThickness) continue;
            if (pixels < kHiddenShare * total || pixels > kMostHiddenShare * total) continue;
            const std::string name =
                cover->node->shown_picture().empty() ? class_name(*cover->node) : cover->node->shown_picture();
            report(Look::Apart, seen,
                   fmt::format("is {}% hidden under {} {}", 100 * pixels / total, name,
                               box_text(cover->box.intersection(cover->window))));
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Seen &one = texts[i], &other = texts[j];
                if (!one.box.intersects(other.box)) continue;
                std::vector<Spot> shared;
                std::ranges::set_intersection(one.spots, other.spots, std::back_inserter(shared));
                if (std::ssize(shared) < kOverlapPixels) continue;
                report(Look::Apart, other,
                       fmt::format("overlaps {}\"{}\" {} by {} px", other.holder == one.holder ? "" : one.holder + " ",
                                   shortened(one.text), box_text(one.box), shared.size()));
            }
        }
    }

    std::set<Look> looks_;
    std::string screen_;
    Size screen_size_;
    std::vector<Drawn> drawn_;
    std::size_t front_ = 0;
    /// The screen as it is, and without its texts.
    Bitmap frame_, ground_, ink_;
    Rect area_;
    std::vector<Finding> findings_;
};

}  // namespace

Look to_look(const std::string& word) {
    if (word == "legible") return Look::Legible;
    if (word == "inside") return Look::Inside;
    if (word == "apart") return Look::Apart;
    fail("the checks are legible, inside and apart");
}

const char* look_name(Look look) {
    switch (look) {
        case Look::Legible:
            return "legible";
        case Look::Inside:
            return "inside";
        case Look::Apart:
            return "apart";
    }
    return "";
}

std::vector<Finding> look(const std::set<Look>& looks, const std::string& screen) {
    return Looker(looks, screen).run();
}

}  // namespace drive
