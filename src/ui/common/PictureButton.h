// A button made of one picture, which grows a little while it is pressed and plays its sound when tapped.
#pragma once

#include <string_view>

#include "core/DisplayManager.h"
#include "core/Prelude.h"
#include "engine/Menu.h"

namespace vardel {

/// Confirm buttons play the confirm sound, back and close buttons the go-back sound, the others the common one.
enum class TapSound { None, Common, Confirm, GoBack };

/// How a button of one picture looks besides its picture.
struct ButtonLook {
    float pressed_scale = DisplayManager::btn_scale();
    bool mirrored = false;
    /// While disabled, the picture is shown in grey.
    bool grey_when_disabled = false;
};

class PictureButton {
public:
    /// The pressed look is the same picture at the pressed-button scale.
    static Ref<Button> create(std::string_view picture, Button::Callback on_tap, TapSound sound = TapSound::Common);
    static Ref<Button> create(std::string_view picture, Button::Callback on_tap, TapSound sound,
                              const ButtonLook& look);
    /// With a pressed picture of its own.
    static Ref<Button> create(std::string_view picture, std::string_view pressed, Button::Callback on_tap,
                              TapSound sound = TapSound::Common);
    static void play(TapSound sound);
};

}  // namespace vardel
