/*
 * Collects outputs by path and refuses bad or repeated paths, naming the origin at fault. add_file
 * and add_picture both end in add; a picture's recipe is its finished SVG, with render_picture to
 * draw it later.
 */
#include "generator/Plan.h"

#include <fmt/core.h>

#include "generator/Render.h"

namespace resources {

void Plan::add(const std::string& path, Output output) {
    if (path.empty() || path.starts_with('/') || path.starts_with("res/") || path.find("..") != std::string::npos) {
        throw Mistake(output.origin, fmt::format("{} must count from the root of the tree, without res/", path));
    }
    // emplace alone would silently keep the earlier output.
    if (const auto earlier = outputs_.find(path); earlier != outputs_.end()) {
        throw Mistake(output.origin, fmt::format("{} is already made by {}", path, earlier->second.origin));
    }
    outputs_.emplace(path, std::move(output));
}

void Plan::add_file(const std::string& path, std::string contents, const std::string& origin) {
    add(path, {origin, std::move(contents)});
}

void Plan::add_picture(const std::string& path, int width, int height, const std::string& elements,
                       const std::string& origin) {
    if (!path.ends_with(".png") && !path.ends_with(".jpg")) throw Mistake(origin, path + " is no .png or .jpg");
    auto svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                           R"(width="{}" height="{}">{}</svg>)",
                           width, height, elements);
    // Custom elements are replaced now and not when rendering, so that what they give is part of
    // the recipe and a change in it counts.
    for (const auto& [name, element] : elements_) {
        svg = replace_tags(svg, name, std::bind(element, std::placeholders::_1, origin));
    }
    add(path, {origin, std::move(svg), render_picture});
}

// The list is created on first use, so Contributors at namespace scope can register in whatever
// order their files are initialised.
std::vector<Contributor::Function>& Contributor::all() {
    static std::vector<Function> functions;
    return functions;
}

}  // namespace resources
