// Checks that look at the screen as a player does: text that cannot be read, is cut off, or lies on other things.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace drive {

enum class Look {
    /// Each text stands out from the commonest colour under it by a contrast ratio of at least 3:1.
    Legible,
    /// No text runs past the screen's edge, the window that clips it or the picture that frames it.
    Inside,
    /// No two texts share pixels, and no picture drawn later hides part of a text.
    Apart,
};

struct Finding {
    Look look;
    engine::Node* text;
    std::string message;
};

/// Its name, as a script writes it; fails on an unknown one.
Look to_look(const std::string& word);
const char* look_name(Look look);

/// What the checks find on the screen as it is now. `screen` begins each message.
std::vector<Finding> look(const std::set<Look>& looks, const std::string& screen);

}  // namespace drive
