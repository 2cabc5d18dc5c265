// What the entry screens share: buttons whose pressed look is scaled their own way, and the falling petals, glow
// and version of the login backdrop.
#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextInput.h"
#include "ui/common/PictureButton.h"

namespace vardel::entry {

/// A button of one picture drawn at `normal_scale`, and at `pressed_scale` while pressed.
Ref<Button> scaled_button(const std::string& path, float normal_scale, float pressed_scale,
                          std::function<void()> on_tap, TapSound sound = TapSound::Common);
/// A menu at the origin holding one button at `position`.
Ref<Menu> menu_with(Ref<Button> button, Vec2 position);

/// A panel picture at the window's centre, inside a content layer, with one text box and a commit button that carries
/// its caption: the gift-code panel and the rename panel.
struct LineFormSpec {
    const char* panel;
    const char* bar;
    const char* placeholder;
    int max_characters;
    float font_size;
    const char* commit;
    std::string caption;
};
struct LineForm {
    Layer* content = nullptr;
    Sprite* panel = nullptr;
    EditBox* box = nullptr;
};
LineForm add_line_form(Node& host, const LineFormSpec& spec, std::function<void()> on_commit);

/// The falling petals of the login screens; kinds 1 to 6.
void init_snow(Node& host, int kind);
/// The glow on the login backdrop, which breathes for ever.
void add_glow(Sprite& background);
/// "v1.0.0 - 127" at `position`.
void add_version_label(Node& host, Vec2 position);

}  // namespace vardel::entry
