// The base of the pop-ups that sit over a screen: they keep every touch from it, and close on a tap outside their
// picture at once, or on the back key once the opening has had its time. A pop-up that asks for it lets outside taps
// wait for that time too.
#pragma once

#include "core/Prelude.h"
#include "engine/Node.h"
#include "ui/common/BackKey.h"

namespace vardel {

class PopupLayer : public Layer {
public:
    PopupLayer();

    /// Derived pop-ups call these first when they override them.
    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;

    /// The opening has had its time: the back key acts from now on, and so do outside taps that wait for it.
    bool is_ready() const { return ready_; }
    /// Takes the pop-up away; derived pop-ups add what closing means for them.
    virtual void close() { remove(); }

protected:
    /// The picture outside of which a tap closes the pop-up. Without one, taps close nothing.
    void set_panel(Node* panel) { panel_ = panel; }
    Node* panel() const { return panel_; }
    virtual void on_outside_tap() { close(); }
    virtual void on_back_key() { close(); }
    /// 0.8 s unless a pop-up says otherwise.
    void set_ready_delay(float seconds) { ready_delay_ = seconds; }
    /// Outside taps do nothing until the pop-up is ready, rather than closing it from the first frame.
    void set_outside_tap_waits(bool waits) { outside_tap_waits_ = waits; }

    BackKey back_key;

private:
    Weak<Node> panel_;
    float ready_delay_ = BackKey::kArmDelay;
    bool ready_ = false;
    bool outside_tap_waits_ = false;
};

}  // namespace vardel
