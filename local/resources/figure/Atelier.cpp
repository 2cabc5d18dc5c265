/*
 * Turns names of shapes and colours into SVG. The constructor reads the folder's tables and
 * drawings into maps, and the other methods look things up there. A garment's shape passes through
 * expand(), which resolves shared parts and mirrored halves, and then dye(), which replaces the
 * marks in braces with colours. make() and make_face() wrap the result in layers with a depth, and
 * draw() sorts such layers and places them in a picture. Asking for an unknown shape, colour or
 * pattern raises a Mistake with the origin of the garment that names it.
 */
#include "figure/Atelier.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "figure/Rows.h"
#include "generator/Plan.h"

namespace resources {
namespace {

constexpr int kFaceDepth = 220;

/// Shades lean towards plum rather than black, which keeps pastels clean.
constexpr auto kShade = "#4a2440";

// Both colours must be written as #rrggbb, since the channels are cut out at fixed places. A share
// of 0 gives `from` and 1 gives `to`: 80 towards ff at 0.16 is 128 + 127 * 0.16 = 148.32, which
// becomes 94.
std::string mix(const std::string& from, const std::string& to, double share) {
    std::string mixed = "#";
    for (const size_t at : {1, 3, 5}) {
        const auto channel = [at](const std::string& colour) { return std::stoi(colour.substr(at, 2), nullptr, 16); };
        mixed += fmt::format("{:02x}", std::lround(channel(from) + (channel(to) - channel(from)) * share));
    }
    return mixed;
}

std::vector<Tag> all_tags(const std::string& xml, const char* name) {
    std::vector<Tag> tags;
    while (auto tag = find_tag(xml, name, tags.empty() ? 0 : tags.back().end)) tags.push_back(std::move(*tag));
    return tags;
}

std::string mirror_halves(const std::string& elements) {
    return replace_tags(elements, "both", [](const Tag& half) {
        return fmt::format(R"svg({0}<g transform="scale(-1 1)">{0}</g>)svg", half.content);
    });
}

const auto& named(const auto& things, const std::string& name, const char* kind, const std::string& origin) {
    const auto found = things.find(name);
    if (found == things.end()) throw Mistake(origin, fmt::format("there is no {} {}", kind, name));
    return found->second;
}

}  // namespace

Layers operator+(Layers left, const Layers& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Atelier::Atelier(const std::string& folder) {
    for (const auto& row : read_rows(folder + "/colours.txt", 2)) colours_[row.columns[0]] = row.columns[1];
    for (const auto& sheet : files_below(folder + "/shapes")) {
        const auto file = folder + "/shapes/" + sheet;
        // The shapes of all files share one set of names, so an id may occur once in the whole
        // folder.
        for (const auto& tag : all_tags(read_file(file), "g")) {
            if (!shapes_.emplace(tag.text("id"), tag).second) throw Mistake(file, tag.text("id") + " is drawn twice");
        }
    }

    const auto paints = read_file(folder + "/paints.svg");
    for (const auto& paint : all_tags(paints, "paint")) {
        for (const auto& [name, value] : paint.attributes) {
            if (name != "id") paints_[paint.text("id")] += fmt::format(R"({}="{}" )", name, value);
        }
    }
    const auto shared = all_tags(paints, "defs").at(0);
    shared_definitions_ = mirror_halves(shared.content);
    // Fills are looked for behind the shared definitions, so a gradient inside <defs> gets no copy
    // per dye.
    const auto fills = paints.substr(shared.end);
    for (const char* kind : {"linearGradient", "radialGradient", "pattern"}) {
        for (const auto& fill : all_tags(fills, kind)) {
            const auto id = "id=\"" + fill.text("id");
            // dye() later turns this {dye} mark into the colours, so one picture can hold the same
            // fill in several dyes.
            fills_[fill.text("id")] = replace_all(fills.substr(fill.begin, fill.end - fill.begin), id, id + "{dye}");
        }
    }
}

const Tag& Atelier::shape(const Garment& garment) const {
    return named(shapes_, split(garment.shape, "+").front(), "shape", garment.origin);
}

const std::string& Atelier::colour(const std::string& name, const std::string& origin) const {
    return named(colours_, name, "colour", origin);
}

// Uses are resolved before halves are mirrored, so a half may itself consist of uses. The
// recursion ends at a shape without <use>, so shapes must not use one another in a circle.
std::string Atelier::expand(const std::string& elements, const Garment& garment) const {
    const auto whole = replace_tags(elements, "use", [&](const Tag& use) {
        return expand(shape({garment.origin, use.text("href").substr(1)}).content, garment);
    });
    // White parts are dyed here with the default garment, white on white and plain, so the
    // garment's own colours no longer reach them.
    return mirror_halves(replace_tags(whole, "white", [&](const Tag& part) { return dye(part.content, {}); }));
}

std::string Atelier::dye(std::string elements, const Garment& garment) const {
    // Classes go first because their attributes may bring in the marks and fill names that the
    // steps below look for.
    for (const auto& [name, attributes] : paints_) {
        elements = replace_all(std::move(elements), fmt::format(R"(class="{}")", name), attributes);
    }
    // The result is not needed: the call reports an unknown pattern even if no element uses it.
    named(fills_, garment.pattern, "pattern", garment.origin);
    elements = replace_all(std::move(elements), "{pattern}", garment.pattern);
    for (const auto& [name, fill] : fills_) {
        // Fills are added before {dye} is replaced, so a reference and the id it points to get the
        // same ending, such as -brown-pink.
        if (elements.find("#" + name + "{dye}") != std::string::npos) elements += fill;
    }
    const auto& main = colour(garment.main, garment.origin);
    const auto& trim = colour(garment.trim, garment.origin);
    const Values values = {
        {"{dye}", "-" + garment.main + "-" + garment.trim},
        {"{main}", main},
        {"{main-light}", mix(main, "#ffffff", 0.16)},
        {"{main-dark}", mix(main, kShade, 0.24)},
        {"{main-line}", mix(mix(main, kShade, 0.36), "#000000", 0.1)},
        {"{trim}", trim},
        {"{trim-line}", mix(trim, kShade, 0.36)},
    };
    for (const auto& [name, value] : values) elements = replace_all(std::move(elements), name, value);
    return elements;
}

Layers Atelier::make(const Garment& garment) const {
    Layers layers;
    for (const Tag* tag = &shape(garment); tag;) {
        const auto elements = dye(expand(tag->content, garment), garment);
        layers.push_back({static_cast<int>(tag->number("data-z")),
                          tag->number("data-flat") ? elements : "<g filter=\"url(#shade)\">" + elements + "</g>"});
        // The number of layers made so far gives the next name, name.2 after the first. The chain
        // ends at the first number that is missing.
        const auto next = shapes_.find(fmt::format("{}.{}", garment.shape, layers.size() + 1));
        tag = next == shapes_.end() ? nullptr : &next->second;
    }
    return layers;
}

Layers Atelier::make_face(const Garment& makeup, const std::string& eyes, const std::string& brows,
                          const std::string& mouth) const {
    auto features = split(makeup.shape, "+");
    if (!eyes.empty()) features.front() = eyes;
    // Later features cover earlier ones: cheeks, brows, mouth, eyes, then marks. The cheeks are
    // those of the make-up's own first shape, even when other eyes take its place.
    features.insert(features.begin(), {shape(makeup).text("data-cheeks", "cheeks"), brows, mouth});
    std::string elements;
    for (const auto& feature : features) elements += shape({makeup.origin, feature}).content;
    return {{kFaceDepth, dye(expand(elements, makeup), makeup)}};
}

std::string Atelier::draw(Layers layers, Placement placement) const {
    // The sort is stable, so of two layers with equal depth the one added later lies on top.
    std::ranges::stable_sort(layers, {}, &Layer::depth);
    std::string elements;
    for (const auto& layer : layers) elements += layer.elements;
    // The halves of a shape meet without a seam only on the edge of a pixel.
    return fmt::format(R"svg(<defs>{}</defs><g transform="translate({} {}) scale({})" stroke-width="1.3" )svg"
                       R"(stroke-linejoin="round" stroke-linecap="round">{}</g>)",
                       shared_definitions_, std::round(placement.x), placement.y, placement.scale, elements);
}

}  // namespace resources
