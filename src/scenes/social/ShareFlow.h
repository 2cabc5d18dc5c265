// The share button that a daily-share answer places on a screen, and what a tap on it does: a screenshot handed to
// the phone's share sheet, a poll for the outcome, and the daily reward claimed when the share went out.
#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/Menu.h"

namespace vardel {

class ShareFlow {
public:
    static constexpr int kMenuTag = 3359829;
    static constexpr int kMenuDepth = 20;
    // What the phone says of the last share.
    static constexpr int kNoOutcome = 0, kShared = 1, kNotShared = 2, kCancelled = 3;

    struct Host {
        Node* screen = nullptr;
        /// Tells the share sheet which screen is shared.
        int kind = 1;
        /// Before the screenshot, and at every tick of the poll.
        std::function<void()> before_capture;
        std::function<void()> each_poll;
        /// With the outcome, once it is known.
        std::function<void(bool shared)> on_outcome;
        /// The pictures of the button before and after the day's share; the hosts name them differently.
        std::string first_picture = "res/pic/haoyoupaihang/share1.png";
        std::string later_picture = "res/pic/haoyoupaihang/share2.png";
    };

    explicit ShareFlow(Host host) : host_(std::move(host)) {}

    /// The daily-share answer: the button is placed, or replaced, and the top bar shows the reward.
    void place_button();
    /// The button's action.
    void share();
    /// One tick of the poll; true once it is over.
    bool poll();
    Button* button() const { return button_; }

private:
    Host host_;
    Weak<Button> button_;
};

}  // namespace vardel
