/*
 * Makes buttons from one or two pictures and ties a sound to their tap. The `create` forms build a
 * sprite for each look and pass the callback through `with_sound`, which calls `play` at the
 * moment of the tap.
 */
#include "ui/common/PictureButton.h"

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "engine/Sprite.h"

namespace vardel {
namespace {

// The sound comes before the action. An empty `on_tap` still gives a button that sounds; with
// `TapSound::None` the callback is handed back unwrapped.
Button::Callback with_sound(Button::Callback on_tap, TapSound sound) {
    if (sound == TapSound::None) return on_tap;
    return [on_tap = std::move(on_tap), sound] {
        PictureButton::play(sound);
        if (on_tap) on_tap();
    };
}

}  // namespace

Ref<Button> PictureButton::create(std::string_view picture, Button::Callback on_tap, TapSound sound) {
    return create(picture, std::move(on_tap), sound, ButtonLook{});
}

Ref<Button> PictureButton::create(std::string_view picture, Button::Callback on_tap, TapSound sound,
                                  const ButtonLook& look) {
    // Each look needs a sprite of its own, since scaling the pressed one or greying the disabled
    // one would otherwise change the normal look too.
    const auto copy = [&] {
        auto sprite = Sprite::create(picture);
        sprite->set_flipped_x(look.mirrored);
        return sprite;
    };
    auto pressed = copy();
    pressed->set_scale(look.pressed_scale);
    // Stays empty unless grey is asked for, and `with_looks` then gets no disabled picture.
    Ref<Sprite> disabled;
    if (look.grey_when_disabled) {
        disabled = copy();
        disabled->turn_grey();
    }
    return Button::with_looks(copy(), pressed, disabled, with_sound(std::move(on_tap), sound));
}

Ref<Button> PictureButton::create(std::string_view picture, std::string_view pressed, Button::Callback on_tap,
                                  TapSound sound) {
    return Button::with_looks(Sprite::create(picture), Sprite::create(pressed), {},
                              with_sound(std::move(on_tap), sound));
}

void PictureButton::play(TapSound sound) {
    auto* audio = AudioManager::Inst();
    switch (sound) {
        case TapSound::None:
            break;
        case TapSound::Common:
            audio->common_effect();
            break;
        case TapSound::Confirm:
            audio->comfirm_effect();
            break;
        case TapSound::GoBack:
            audio->goback_effect();
            break;
    }
}

}  // namespace vardel
