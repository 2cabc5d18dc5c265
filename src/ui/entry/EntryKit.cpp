#include "ui/entry/EntryKit.h"

#include <fmt/format.h>
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/Shell.h"

#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Stage.h"

namespace vardel::entry {
namespace {

constexpr float kBackArmDelay = 0.8f;
constexpr int kPetalDepth = 50;
constexpr int kGlowDepth = 5;

float petal_size(int kind) {
    switch (kind) {
        case 1:
            return 150;
        case 2:
        case 3:
            return 125;
        case 4:
            return 77;
        case 5:
            return 98;
        case 6:
            return 107;
        default:
            return ParticleSpec{}.start_size.value;
    }
}

}  // namespace

Ref<Button> picture_button(const std::string& path, float pressed_scale, std::function<void()> on_tap,
                           float normal_scale) {
    auto normal = Sprite::create(path);
    normal->set_scale(normal_scale);
    auto pressed = Sprite::create(path);
    pressed->set_scale(pressed_scale);
    auto button = Button::with_looks(normal, pressed, {}, std::move(on_tap));
    if (normal_scale != 1) {
        button->set_size(normal->size() * normal_scale);
        button->set_enabled(true);  // Centres the looks on the new size.
    }
    return button;
}

Ref<Menu> menu_with(Ref<Button> button, Vec2 position) {
    auto menu = Menu::at_origin();
    menu->add_at(button, position);
    return menu;
}

void wait() {
    // WIRE: Loading2::Inst()->show_loading()
}

void end_wait() {
    shell().end_wait();
}

void toast(Node* near, const std::string& text) {
    (void)near;
    shell().toast(text);
}

void arm_back_later(Node& panel) {
    panel.set_back_armed(false);
    panel.after(kBackArmDelay, "arm back key", [&panel] { panel.set_back_armed(true); });
}

void init_snow(Node& host, int kind) {
    const auto* display = DisplayManager::Inst();
    const float w = display->ScreenWidth(), h = display->ScreenHeight();
    ParticleSpec spec;
    spec.total = 700;
    spec.duration = ParticleSpec::kForever;
    spec.angle = {-90, 5};
    spec.start_size = {petal_size(kind), 30};
    spec.end_size = {ParticleSpec::kAsAtStart, 0};
    spec.speed = {30, 5};
    spec.radial_acceleration = {0, 1};
    spec.tangential_acceleration = {0, 1};
    spec.gravity = {0, -0.8f};
    spec.life = {30, 10};
    spec.rate = 0.2f;
    spec.position_variance = {0.5f * w, 0.1f * h};
    auto petals = Particles::create("pic/loginScene/login_hua" + std::to_string(kind) + ".png", spec);
    host.add_at(petals, Vec2(0.5f * w, h + 15), kPetalDepth);
}

void add_glow(Sprite& background) {
    auto glow = Sprite::create("pic/loginScene/login_guang.png");
    const Rect box = background.bounds();
    glow->run(act::forever(act::sequence({act::fade_to(0.5f, 100), act::fade_to(0.5f, 255)})));
    background.add_at(glow, Vec2(0.18f * box.width, 0.22f * box.height), kGlowDepth);
}

void add_version_label(Node& host, Vec2 position) {
    const auto* config = ConfigManager::Inst();
    auto label = Label::create(fmt::format("v{} - {}", config->version, config->net),
                               Font{DisplayManager::fangzhengFont(), 20}, Color{255, 127, 0});
    host.add_at(label, position);
}

}  // namespace vardel::entry
