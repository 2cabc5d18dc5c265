// What the phone itself shows over the game: a passing notice, and the question before quitting.
#pragma once

#include "engine/Node.h"

namespace platform {

class PhoneSheet : public engine::ColorLayer {
public:
    static void tell(const std::string& text);
    static void ask_to_quit();

    PhoneSheet();
    void on_back() override { remove(); }
};

}  // namespace platform
