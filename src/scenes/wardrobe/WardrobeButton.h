// The wardrobe's buttons: a picture that grows a little while pressed, and greys while disabled.
#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace vardel {

inline Ref<Button> wardrobe_button(std::string_view picture, Button::Callback on_tap, bool greys = false,
                                   float pressed_scale = 1.02f) {
    auto pressed = Sprite::create(picture);
    pressed->set_scale(pressed_scale);
    Ref<Sprite> disabled;
    if (greys) {
        disabled = Sprite::create(picture);
        disabled->set_color({166, 166, 166});
    }
    return Button::with_looks(Sprite::create(picture), pressed, disabled, std::move(on_tap));
}

}  // namespace vardel
