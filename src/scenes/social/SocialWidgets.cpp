/*
 * Builds the pieces that the social screens share: picture buttons with their looks, the title
 * plate, the click event and the fade to another scene.
 */
#include "scenes/social/SocialWidgets.h"

#include "core/DisplayManager.h"
#include "data/DataManager.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace vardel::social {

Ref<Button> picture_button(std::string_view path, Button::Callback on_tap, float pressed_scale, bool greyed) {
    auto pressed = Sprite::create(path);
    pressed->set_scale(pressed_scale);
    // Stays null unless `greyed` is set, so a button made without it gets no disabled look.
    Ref<Sprite> disabled;
    if (greyed) {
        disabled = Sprite::create(path);
        disabled->set_color(kGreyed);
    }
    return Button::with_looks(Sprite::create(path), pressed, disabled, std::move(on_tap));
}

Button* add_button(Node& parent, Ref<Button> button, Vec2 position, int z) {
    button->set_position(position);
    // Taken before the menu gets the button; from then on the menu keeps it alive, so the returned
    // pointer is good only as long as that menu.
    Button* added = button.get();
    parent.add(Menu::at_origin({button}), z);
    return added;
}

Font font(float size) {
    return {DisplayManager::fangzhengFont(), size};
}

void fade_to(Ref<Scene> scene) {
    stage().replace_scene(std::move(scene), kFadeSeconds);
}

void fade_to_layer(Ref<Node> layer) {
    fade_to(Scene::with(layer));
}

void click(const char* screen, const char* action) {
    DataManager::Inst()->onClick(screen, action);
}

void add_title(Node& parent, const std::string& title) {
    const DisplayManager& display = *DisplayManager::Inst();
    auto plate = Sprite::create("res/pic/qingjingScene/qj_dikuang1.png");
    Sprite* placed = parent.add_at(plate, {0.5f * display.W(), 0.93f * display.H()});
    // The title hangs on the plate, 4 points below its middle, and moves with it.
    placed->add_at(Label::create(title, font(22)), placed->middle() - Vec2{0, 4});
}

}  // namespace vardel::social
