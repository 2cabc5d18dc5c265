// What is visible on the stage, and how a script names it.
#pragma once

#include "drive/Script.h"
#include "engine/Node.h"

namespace drive {

struct Sight {
    engine::Node* node;
    /// The part of its box that the screen and the clips leave.
    engine::Rect box;
    int depth;
};

/// Its class's name with the namespaces, and without.
const std::string& full_class_name(const engine::Node& node);
std::string class_name(const engine::Node& node);

/// In drawing order.
std::vector<Sight> visible_nodes();
void print_visible_nodes();

/// A class name, the end of a picture's path, "a label's text" or ~"a piece of it"; then perhaps #N.
class Thing {
public:
    explicit Thing(Words& words);

    const std::string& name() const { return name_; }
    std::vector<Sight> find_all() const;
    /// The front-most match, or the Nth from the top left.
    std::optional<Sight> find() const;

private:
    bool matches(const engine::Node& node) const;

    std::string name_;
    int ordinal_ = 0;
};

}  // namespace drive
