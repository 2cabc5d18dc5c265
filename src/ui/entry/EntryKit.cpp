/*
 * Builds the widgets and decorations that the entry screens have in common, keeping no state
 * between calls. scaled_button and menu_with return a node for the caller to place; the others add
 * theirs to the node they are given. add_line_form also uses menu_with, to seat its commit button
 * on the panel.
 */
#include "ui/entry/EntryKit.h"

#include <fmt/format.h>
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"

#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Stage.h"

namespace vardel::entry {
namespace {

constexpr int kPetalDepth = 50;
constexpr int kGlowDepth = 5;

// Start size for each petal picture. A kind outside 1 to 6 gets the particle system's default
// size, while init_snow still builds the picture's path from the number.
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

Ref<Button> scaled_button(const std::string& path, float normal_scale, float pressed_scale,
                          std::function<void()> on_tap, TapSound sound) {
    auto normal = Sprite::create(path);
    normal->set_scale(normal_scale);
    auto pressed = Sprite::create(path);
    pressed->set_scale(pressed_scale);
    // The sound plays before on_tap, and an empty on_tap still gives a button that sounds.
    auto button = Button::with_looks(normal, pressed, {}, [on_tap = std::move(on_tap), sound] {
        PictureButton::play(sound);
        if (on_tap) on_tap();
    });
    // The size follows the normal look only: 200 x 80 at 0.8 gives 160 x 64, whatever
    // pressed_scale is.
    button->set_size(normal->size() * normal_scale);
    button->set_enabled(true);  // Centres the looks on the new size.
    return button;
}

Ref<Menu> menu_with(Ref<Button> button, Vec2 position) {
    // With the menu at the origin, position reads directly in the coordinates of the node that the
    // menu is added to.
    auto menu = Menu::at_origin();
    menu->add_at(button, position);
    return menu;
}

// The pointers returned are plain ones into host's tree, so use them only while the panel stays
// there. on_commit is passed nothing; the caller reads the text from form.box.
LineForm add_line_form(Node& host, const LineFormSpec& spec, std::function<void()> on_commit) {
    const std::string font = DisplayManager::fangzhengFont();
    LineForm form;
    form.content = host.add(Layer::create());
    form.panel = form.content->add_at(Sprite::create(spec.panel), DisplayManager::Inst()->center());

    auto box = EditBox::create({262, 40}, spec.bar, Font{font, spec.font_size});
    box->set_max_length(spec.max_characters);
    box->set_text_color(DisplayManager::defalutColor());
    box->set_placeholder(spec.placeholder);
    form.box = form.panel->add_at(box, form.panel->at(0.38f, 0.5f));

    auto commit = PictureButton::create(spec.commit, std::move(on_commit), TapSound::Confirm);
    commit->add_at(Label::create(spec.caption, Font{font, 20}), commit->middle());
    form.panel->add(menu_with(commit, form.panel->at(0.83f, 0.5f)));
    return form;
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
    // Half a width either side of the centre covers the full width. On a 600 high screen the
    // emitter sits at 615 with a spread of 60, so some petals start below the top edge.
    spec.position_variance = {0.5f * w, 0.1f * h};
    auto petals = Particles::create("pic/loginScene/login_hua" + std::to_string(kind) + ".png", spec);
    host.add_at(petals, Vec2(0.5f * w, h + 15), kPetalDepth);
}

void add_glow(Sprite& background) {
    auto glow = Sprite::create("pic/loginScene/login_guang.png");
    const Rect box = background.bounds();
    // One breath takes a second: half to reach opacity 100, half to return to 255.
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
