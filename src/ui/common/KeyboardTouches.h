// How a tap on a text field with its own cursor opens and closes the keyboard: a touch that ends in the closing
// area shuts an open keyboard, and one that ends in the opening area of a closed one opens it, unless it also lies in
// the field's rectangle. The cursor fields differ only in their areas and in what opening and closing do.
#pragma once

#include "core/Prelude.h"

namespace vardel {

template <class Base>
class KeyboardTouches : public Base {
public:
    using Base::Base;

    virtual void openIME() = 0;
    virtual void closeIME() = 0;
    /// The field's rectangle, in its own coordinates.
    virtual Rect getRect() const = 0;

    bool isInTextField(const Touch& touch) const { return getRect().contains(this->to_local(touch.location)); }
    bool isKeyboardOpen() const { return keyboardOpen; }

    bool on_touch_began(const Touch& touch) override {
        touchBeginPoint = touch.location;
        return true;
    }

    void on_touch_ended(const Touch& touch) override {
        if (keyboardOpen) {
            if (closing_area().contains(touch.location)) closeIME();
            return;
        }
        if (!opening_area().contains(touch.location)) {
            touchBeginPoint = {-1, -1};
            return;
        }
        if (isInTextField(touch)) {
            closeIME();
        } else {
            openIME();
        }
    }

protected:
    /// In window points: where a touch closes the open keyboard.
    virtual Rect closing_area() const = 0;
    /// In window points: where a touch reaches a closed keyboard.
    virtual Rect opening_area() const = 0;

    bool keyboardOpen = false;
    /// Where the last touch began; (-1, -1) after one that ended outside the opening area.
    Vec2 touchBeginPoint;
};

}  // namespace vardel
