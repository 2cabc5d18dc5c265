// The base of the pop-ups that sit over a screen: they keep every touch from it, and close on a tap outside their
// picture or on the back key, both only once the opening has had its time.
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

    /// Taps outside the picture and the back key act from now on.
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

    BackKey back_key;

private:
    Weak<Node> panel_;
    float ready_delay_ = BackKey::kArmDelay;
    bool ready_ = false;
};

}  // namespace vardel
