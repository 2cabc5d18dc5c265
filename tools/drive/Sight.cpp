/*
 * Walks the running scene for what a player could see and picks out of it the node that a script
 * names. visible_nodes lists parents before their children, and Thing filters that list by text,
 * class or picture. Nothing is kept between calls but the class names, so the node pointers in a
 * Sight are good only while the scene keeps those nodes.
 */
#include "drive/Sight.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <typeindex>

#include "engine/Stage.h"

namespace drive {

using namespace engine;

namespace {}  // namespace

// Demangles a class's name once and keeps it. std::map does not move its entries, so the returned
// reference stays valid as other classes are added.
const std::string& full_class_name(const Node& node) {
    static std::map<std::type_index, std::string> names;
    auto [entry, is_new] = names.try_emplace(typeid(node));
    if (is_new) {
        const std::unique_ptr<char, decltype(&std::free)> plain(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        entry->second = plain ? plain.get() : typeid(node).name();
    }
    return entry->second;
}

std::string class_name(const Node& node) {
    const std::string& full = full_class_name(node);
    return full.substr(full.rfind(':') + 1);
}

namespace {

void collect(Node& node, const Transform& parent_to_stage, Rect window, int depth, std::vector<Sight>& found) {
    if (!node.is_visible()) return;
    const Transform to_stage = parent_to_stage * node.to_parent();
    const Rect whole = to_stage.bounds({{}, node.size()});
    const Rect box = whole.empty() ? whole : whole.intersection(window);
    // A panel may have no size of its own, while a picture or a text without one shows nothing.
    const bool is_container = node.shown_picture().empty() && node.shown_text().empty();
    // A container with no size is listed, and one with a size must reach into the window. A
    // picture or text needs a box left over and some opacity. Failing this hides the node alone,
    // as its children are still visited below.
    const bool shows = is_container ? whole.empty() || !box.empty() : !box.empty() && node.opacity() > 0;
    if (shows) found.push_back({&node, box, depth});
    // The clip narrows the window for the children; the node's own box was taken before it.
    if (const auto clip = node.clip()) window = window.intersection(*clip);
    if (window.empty()) return;
    for (const auto& child : node.children()) collect(*child, to_stage, window, depth + 1, found);
}

}  // namespace

std::vector<Sight> visible_nodes() {
    std::vector<Sight> found;
    if (Scene* scene = stage().running_scene()) collect(*scene, {}, {{}, stage().size()}, 0, found);
    return found;
}

void print_visible_nodes() {
    for (const auto& [node, box, depth] : visible_nodes()) {
        const std::string& name = class_name(*node);
        if (name == "Node" || name == "Menu") continue;
        const std::string text = node->shown_text();
        const std::string shown = text.empty() ? node->shown_picture() : '"' + text + '"';
        fmt::print("{:{}}{}{}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]\n", "", depth, name, shown.empty() ? "" : " ", shown,
                   box.x, box.y, box.width, box.height);
    }
}

Thing::Thing(Words& words) : name_(words.raw()) {
    if (!words.peek().starts_with('#')) return;
    ordinal_ = static_cast<int>(to_number(words.raw().substr(1)));
    // Zero is refused because ordinal_ uses it to mean that no #N was given.
    if (ordinal_ < 1) fail("matches count from #1");
}

bool Thing::matches(const Node& node) const {
    if (name_.starts_with('"')) return node.shown_text() == unquoted(name_);
    if (name_.starts_with('~')) return node.shown_text().find(unquoted(name_.substr(1))) != std::string::npos;
    return class_name(node) == name_ || node.shown_picture().ends_with(name_);
}

std::vector<Sight> Thing::find_all() const {
    std::vector<Sight> found = visible_nodes();
    std::erase_if(found, [this](const Sight& sight) { return !matches(*sight.node); });
    return found;
}

std::optional<Sight> Thing::find() const {
    std::vector<Sight> found = find_all();
    if (found.empty() || std::ssize(found) < ordinal_) return {};
    // The last in drawing order lies on top of the others.
    if (ordinal_ == 0) return found.back();
    // Sorts by rows from the top, y pointing up, then from the left. Rounding keeps nearly level
    // nodes in one row: centres (300, 100.2) and (100, 99.8) both count as y 100, so #1 is the one
    // at x 100.
    std::ranges::stable_sort(found, {}, [](const Sight& sight) {
        const Vec2 centre = sight.node->stage_bounds().centre();
        return std::pair(-std::round(centre.y), centre.x);
    });
    return found[ordinal_ - 1];
}

}  // namespace drive
