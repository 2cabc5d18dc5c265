/*
 * Collects named drawings from a folder and assembles pictures from <part> elements that refer to
 * them. expand() first unrolls repeats and fills in values, then hands each part to place(), which
 * expands the drawing's own content in the same way and so descends through nested parts. One Work
 * object accompanies a whole draw() call and carries the depth, the count of uses and the
 * gradients met on the way.
 */
#include "generator/Art.h"

#include <fmt/core.h>

#include <algorithm>

#include "generator/Formula.h"
#include "generator/Plan.h"

namespace resources {
namespace {

constexpr int kDeepestNesting = 16;

/// What any part may be given, whatever its drawing.
const Values kPlacement = {{"is", ""}, {"x", ""},      {"y", ""},     {"w", ""},       {"h", ""},
                           {"t", ""},  {"rotate", ""}, {"scale", ""}, {"opacity", ""}, {"flip", ""}};

/// Unrolls <repeat n="count"> and <repeat each="characters">, in which {i}, {n} and {glyph} are known.
std::string fill_in_repeats(std::string_view source, const Values& values, Values& gradients) {
    std::string result;
    while (auto repeat = find_tag(source, "repeat")) {
        // Text before the repeat is filled in with the outer values. The repeat's content is left
        // alone until each pass knows its own.
        result += fill_in(source.substr(0, repeat->begin), values, gradients);
        for (auto& [name, value] : repeat->attributes) value = fill_in(value, values, gradients);
        // Unescaping first makes an entity such as &amp; count as one character; each glyph is
        // escaped again below.
        const auto glyphs = characters(unescape_xml(repeat->text("each")));
        const int count = static_cast<int>(repeat->number("n", static_cast<double>(glyphs.size())));
        auto inner = values;
        inner["n"] = std::to_string(count);
        for (int i = 0; i < count; ++i) {
            inner[repeat->text("as", "i")] = std::to_string(i);
            // If n exceeds the number of glyphs, further passes keep the last one: each="ab" with
            // n="3" gives a, b, b.
            if (i < std::ssize(glyphs)) inner["glyph"] = escape_xml(glyphs[i]);
            result += fill_in_repeats(repeat->content, inner, gradients);
        }
        source.remove_prefix(repeat->end);
    }
    return result + fill_in(source, values, gradients);
}

/// Keeps the ids of one use of a drawing apart from those of the next.
std::string with_own_ids(std::string source, int instance) {
    // The space before id keeps longer attribute names that end in id from matching. In the third
    // use, id="a" becomes id="p3-a", and url(#a) and href="#a" change alike.
    for (const std::string lead : {" id=\"", "url(#", "href=\"#"}) {
        source = replace_all(std::move(source), lead, fmt::format("{}p{}-", lead, instance));
    }
    return source;
}

}  // namespace

Art::Art(const std::string& folder) {
    for (const auto& name : files_below(folder)) {
        const auto source = read_file(folder + "/" + name);
        for (size_t at = 0; (at = source.find("<drawing ", at)) != source.npos; ++at) {
            const auto line = 1 + std::count(source.begin(), source.begin() + static_cast<long>(at), '\n');
            const auto origin = fmt::format("{}/{}:{}", folder, name, line);
            try {
                // Errors from reading the tag are caught below and gain the file and line of the
                // drawing.
                const auto tag = *find_tag(source, "drawing", at);
                const auto [entry, is_new] = drawings_.emplace(tag.text("name"), Drawing{origin, tag});
                if (!is_new) throw std::runtime_error(entry->first + " is already drawn at " + entry->second.origin);
            } catch (const std::runtime_error& error) {
                throw Mistake(origin, error.what());
            }
        }
    }
}

std::string Art::draw(const std::string& parts, const Values& values) const {
    Work work;
    // This must run before the gradients are read, since expanding is what gathers them. They are
    // kept by id, so each is defined once however often it is used.
    const auto elements = expand(parts, values, work);
    std::string definitions;
    for (const auto& [id, definition] : work.gradients) definitions += definition;
    return "<defs>" + definitions + "</defs>" + elements;
}

std::string Art::expand(std::string_view source, const Values& values, Work& work) const {
    // Values are filled in before parts are looked for, so a part's attributes arrive with the
    // outer values already in them.
    return replace_tags(fill_in_repeats(source, values, work.gradients), "part",
                        [&](const Tag& part) { return place(part, values, work); });
}

std::string Art::place(const Tag& part, const Values& outer, Work& work) const {
    const auto found = drawings_.find(part.text("is"));
    if (found == drawings_.end()) throw std::runtime_error(fmt::format("there is no drawing '{}'", part.text("is")));
    const auto& [origin, drawing] = found->second;
    // The depth counts drawings inside drawings, so a circle of them ends in a Mistake at the
    // seventeenth level.
    if (++work.depth > kDeepestNesting) throw Mistake(origin, "drawings use one another without end");

    // The drawing's own attributes serve as defaults and also as the list of what a part may set,
    // besides the placement.
    auto values = drawing.attributes;
    for (const auto& [name, value] : part.attributes) {
        if (!values.contains(name) && !kPlacement.contains(name)) {
            throw std::runtime_error(fmt::format("'{}' ({}) takes no {}", found->first, origin, name));
        }
        values[name] = value;
    }
    // Wrapping the outer values in a Tag lets them be read as numbers. A part without w or h takes
    // the size of what surrounds it.
    const Tag parent{.attributes = outer};
    const double width = part.number("w", parent.number("w")), height = part.number("h", parent.number("h"));

    // A drawing with a view has a size of its own and is scaled into its box; any other lays itself out.
    double own_width = width, own_height = height, fitting = 1;
    const bool covers = drawing.text("fit") == "cover";
    if (const auto view = split(drawing.text("view"), "x"); view.size() == 2) {
        own_width = to_number(view[0]).value_or(width);
        own_height = to_number(view[1]).value_or(height);
        // A view of 100x50 in a box of 200 by 200 gives the ratios 2 and 4: 2 fits it inside, 4
        // covers the box. The braces make minmax return copies, where two plain temporaries would
        // leave dangling references.
        const auto [inside, covering] = std::minmax({width / own_width, height / own_height});
        fitting = covers ? covering : inside;
    }
    // Set after the part's attributes, so the content sees the drawing's own size rather than that
    // of the box.
    values["w"] = fmt::format("{}", own_width);
    values["h"] = fmt::format("{}", own_height);
    values["m"] = fmt::format("{}", std::min(own_width, own_height));
    values["t"] = part.text("t", parent.text("t"));

    // Ids are renamed before nested parts are expanded, so each drawing gets only the prefix of
    // its own use.
    auto elements = expand(with_own_ids(drawing.content, ++work.instances), values, work);
    --work.depth;
    if (covers) {
        // Cuts the overhang off evenly on both sides. In the example above, 200 / 4 = 50 units
        // stay visible each way, from x 25 and y 0.
        const double seen_width = width / fitting, seen_height = height / fitting;
        elements = fmt::format(R"(<svg x="{0}" y="{1}" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}">{4}</svg>)",
                               (own_width - seen_width) / 2, (own_height - seen_height) / 2, seen_width, seen_height,
                               elements);
    }
    const double scale = fitting * part.number("scale", 1);
    // SVG applies the transforms from right to left: the drawing's middle moves to the origin, is
    // scaled, mirrored and turned there, and then goes to x, y. These therefore name the middle of
    // the part, by default that of its parent.
    return fmt::format(
        R"svg(<g opacity="{}" transform="translate({} {}) rotate({}) scale({} {}) translate({} {})">{}</g>)svg",
        part.number("opacity", 1), part.number("x", parent.number("w") / 2), part.number("y", parent.number("h") / 2),
        part.number("rotate"), part.number("flip") != 0 ? -scale : scale, scale, -own_width / 2, -own_height / 2,
        elements);
}

}  // namespace resources
