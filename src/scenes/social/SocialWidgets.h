// What the social screens build alike: picture buttons, each in a menu of its own, and the title plate.
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/Label.h"
#include "engine/Menu.h"

namespace vardel::social {

constexpr float kPressedScale = 1.02f;
constexpr Color kGreyed{166, 166, 166};

/// The pressed look is the picture grown by `pressed_scale`; with `greyed`, a disabled look is tinted grey.
Ref<Button> picture_button(std::string_view path, Button::Callback on_tap, float pressed_scale = kPressedScale,
                           bool greyed = false);
/// Puts the button in a menu of its own at the parent's origin, so that `position` is in the parent's points.
Button* add_button(Node& parent, Ref<Button> button, Vec2 position, int z = 0);
Font font(float size);
constexpr float kFadeSeconds = 0.6f;
/// Replaces the running scene with the usual fade.
void fade_to(Ref<Scene> scene);
void fade_to_layer(Ref<Node> layer);
/// The click event of one of the social screens.
void click(const char* screen, const char* action);

/// The plate at the top of a social screen, with its title.
void add_title(Node& parent, const std::string& title);

}  // namespace vardel::social
