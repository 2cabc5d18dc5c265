// The pair of swaying arrows that turn the pages of the gacha machine and of its fragment exchange.
#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace vardel {

class PageArrows {
public:
    /// -1 for the left arrow, 1 for the right one.
    using Turn = std::function<void(int by)>;

    /// Adds both arrows to the panel at (0.3, 0.61) and (0.7, 0.61) of it, each swaying outwards.
    void build(Node& panel, Turn on_turn);
    /// Both arrows stop taking taps until `refresh` brings them back.
    void hold();
    /// The right arrow always takes taps and is grey on the last page; the left one is open past the first page and
    /// on the last.
    void refresh(int page, int count);

    Button* left() const { return left_; }
    Button* right() const { return right_; }

private:
    Button* left_ = nullptr;
    Button* right_ = nullptr;
};

}  // namespace vardel
