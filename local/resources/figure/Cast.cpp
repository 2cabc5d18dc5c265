/*
 * Reads the cast table into characters and draws them for scenes and as portraits. The constructor
 * dresses each character once and parts the layers into a pose and a head. The features of the
 * face are left out of both, because head() adds them anew for each mood. add_pictures() plans the
 * fixed set of scene pictures, while portrait() answers a single element with the same stored
 * layers at another place and scale.
 */
#include "figure/Cast.h"

#include <fmt/core.h>

#include "figure/Rows.h"

namespace resources {
namespace {

enum Column { Id, Name, Build, X, Y, Eyes, FirstWorn };

struct Mood {
    const char* eyes;
    const char* brows;
    const char* mouth;
};

/// Heads ID_1 to ID_5: calm, happy, sad, cross, surprised.
constexpr Mood kMoods[] = {
    {"", "brows-calm", "mouth-smile"},   {"eyes-smiling", "brows-raised", "mouth-open"},
    {"", "brows-sad", "mouth-down"},     {"", "brows-cross", "mouth-down"},
    {"", "brows-raised", "mouth-round"},
};
// An index into kMoods, so one less than the number in a picture's name or a portrait's tag.
constexpr size_t kCalm = 0;

constexpr double kScale = 1.6;
constexpr double kCheekHeight = 113;
/// Fringes, glasses and hats lie from this depth up, and go with the head.
constexpr int kHeadDepth = 425;

/// The square of the figure that a portrait shows.
struct View {
    double top;
    double side;
};
const std::map<std::string, View> kViews = {{"face", {-14, 190}}, {"bust", {-24, 340}}, {"half", {-30, 560}}};

// An item's id is tried first. Other text is read as shape:main:trim with a pattern as an optional
// fourth field, plain if it is left out.
Garment read_garment(const std::string& text, const GarmentsById& garments, const std::string& origin) {
    if (const auto item = garments.find(text); item != garments.end()) return item->second;
    auto fields = split(text, ":");
    if (fields.size() < 3) throw Mistake(origin, text + " is neither an item nor shape:main:trim");
    fields.resize(4, Garment().pattern);
    return {origin, fields[0], fields[1], fields[2], fields[3]};
}

}  // namespace

Cast::Cast(Atelier atelier, const GarmentsById& garments, const std::string& table) : atelier_(std::move(atelier)) {
    for (const auto& row : read_rows(table, FirstWorn + 1)) {
        if (row.columns[Build] != "man" && row.columns[Build] != "woman") {
            throw Mistake(row.origin, "the build is man or woman");
        }
        const std::string build = row.columns[Build] == "man" ? "man-" : "";
        // X and Y place the cheeks as shares of the canvas, Y counted from the bottom. With 0.5
        // and 0.6 the figure's origin lies at x 450 and y 454.4 - 180.8 = 273.6, which brings the
        // figure's height of 113 to 454.4.
        Character character{
            row.origin,
            {row.number(X) * kCanvasWidth, (1 - row.number(Y)) * kCanvasHeight - kCheekHeight * kScale, kScale},
            read_garment(row.columns[Eyes], garments, row.origin),
            atelier_.make({row.origin, build + "body"}),
            atelier_.make({row.origin, build + "face"})};
        for (size_t column = FirstWorn; column < row.columns.size(); ++column) {
            // The layers of one item can be split here: those from depth 425 up go with the head
            // and the others with the pose.
            for (const auto& layer : atelier_.make(read_garment(row.columns[column], garments, row.origin))) {
                (layer.depth >= kHeadDepth ? character.head : character.pose).push_back(layer);
            }
        }
        // If an Id occurs twice, emplace keeps the first row.
        characters_.emplace(row.columns[Id], std::move(character));
    }
}

// Empty eyes in a mood leave the character's own, and a null `mouth` takes the mood's. `mood`
// indexes kMoods unchecked, so callers must keep it below the size of that array.
Layers Cast::head(const Character& character, size_t mood, const char* mouth) const {
    const auto& [eyes, brows, own_mouth] = kMoods[mood];
    return character.head + atelier_.make_face(character.eyes, eyes, brows, mouth ? mouth : own_mouth);
}

void Cast::add_pictures(Plan& plan) const {
    for (const auto& entry : characters_) {
        const Character& character = entry.second;
        const auto add = [&](const char* folder, const std::string& ending, const Layers& layers) {
            plan.add_picture(fmt::format("pic/qingjingScene/{}/{}{}.png", folder, entry.first, ending), kCanvasWidth,
                             kCanvasHeight, atelier_.draw(layers, character.placement), character.origin);
        };
        // A character's pictures share one placement and canvas size, so a head or a talking frame
        // fits exactly over the pose without a head.
        add("zishi", "", character.pose + head(character, kCalm));
        add("zishi", "_1", character.pose);
        for (size_t mood = 0; mood < std::size(kMoods); ++mood) {
            add("head", fmt::format("_{}", mood + 1), head(character, mood));
        }
        // These two take turns several times a second while a line is typed, so they talk rather than blink.
        add("eyes", "_1", head(character, kCalm, "mouth-open"));
        add("eyes", "_2", head(character, kCalm));
    }
}

std::string Cast::portrait(const Tag& tag, const std::string& origin) const {
    const auto character = characters_.find(tag.text("who"));
    const auto view = kViews.find(tag.text("show", "face"));
    const double mood = tag.number("mood", 1);
    if (character == characters_.end() || view == kViews.end() || mood < 1 || mood > std::size(kMoods)) {
        throw Mistake(origin, "the portrait names no such character, view or mood");
    }
    const double size = tag.number("size");
    const double scale = size / view->second.side;
    // x and y are the middle of the view's square. A face of size 95 at y 200 has the scale 95 /
    // 190 = 0.5 and its origin at 200 - 47.5 + 7 = 159.5, so the view's top, -14, comes to 152.5.
    // Nothing is clipped here: what lies outside the square is still drawn.
    return atelier_.draw(character->second.pose + head(character->second, static_cast<size_t>(mood) - 1),
                         {tag.number("x"), tag.number("y") - size / 2 - view->second.top * scale, scale});
}

}  // namespace resources
