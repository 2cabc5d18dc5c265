// The manner of the entry's pop-up panels: they claim every touch, close on a tap outside their picture, and close
// on the first press of the back key once it is armed.
#pragma once

#include "core/Prelude.h"
#include "engine/Sprite.h"

namespace vardel::entry {

class EntryPanel : public Layer {
public:
    EntryPanel();
    /// Closes the panel; each panel says with which sound.
    virtual void remove() = 0;

    void on_enter() override;
    void on_back() override;
    bool on_touch_began(const Touch& touch) override;

protected:
    /// The picture outside which a tap closes the panel; none means taps outside do nothing.
    Node* touch_area = nullptr;
    bool closes_outside = true;
    int back_count = 0;
};

}  // namespace vardel::entry
