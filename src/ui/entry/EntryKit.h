// What the entry screens share: buttons from a picture, the wait overlay, toasts, the armed back key and the
// falling petals and glow of the login backdrop.
#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace vardel::entry {

/// A button whose pressed look is the same picture, a little larger.
Ref<Button> picture_button(const std::string& path, float pressed_scale, std::function<void()> on_tap,
                           float normal_scale = 1);
/// A menu at the origin holding one button at `position`.
Ref<Menu> menu_with(Ref<Button> button, Vec2 position);

/// Shows the wait overlay before a request.
void wait();
void end_wait();
/// A toast on the scene that holds `near`, or on the running scene.
void toast(Node* near, const std::string& text);

/// Arms the back key of `panel` after the usual pause, so that a press meant for the screen below is not taken.
void arm_back_later(Node& panel);

/// The falling petals of the login screens; kinds 1 to 6.
void init_snow(Node& host, int kind);
/// The glow on the login backdrop, which breathes for ever.
void add_glow(Sprite& background);
/// "v1.0.0 - 127" at `position`.
void add_version_label(Node& host, Vec2 position);

}  // namespace vardel::entry
