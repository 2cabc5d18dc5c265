/*
 * Puts a timed notice or a quit question on the running scene, in front of its other children, and
 * does nothing when no scene is running. The question stays until the player answers or goes back;
 * only the leave button ends the game.
 */
#include "platform/PhoneSheet.h"

#include <limits>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Stage.h"

namespace platform {

using namespace engine;

namespace {

constexpr int kFront = std::numeric_limits<int>::max();
// The tag is how ask_to_quit() finds a question that is already up, so asking twice does not stack
// two sheets.
constexpr int kQuestionTag = kFront;
constexpr float kNoticeSeconds = 4;
constexpr Color kShade{0, 0, 0, 140}, kSlate{48, 44, 56, 240}, kRose{214, 92, 132}, kDarkRose{160, 64, 98};

Ref<Node> plate(const std::string& text, float font_size, Size size, Color color) {
    auto plate = ColorLayer::create(color, size);
    plate->set_ignores_anchor(false);
    plate->add_at(Label::create(text, {{}, font_size}, kWhite, {size.width - 30, 0}), plate->middle());
    return plate;
}

Ref<Button> choice(const std::string& text, Button::Callback on_tap) {
    constexpr Size kSize{220, 76};
    return Button::with_looks(plate(text, 28, kSize, kRose), plate(text, 28, kSize, kDarkRose), {}, std::move(on_tap));
}

}  // namespace

void PhoneSheet::tell(const std::string& text) {
    Scene* scene = stage().running_scene();
    if (!scene) return;
    // The plate is 40 narrower than the scene, and its text another 30 narrower than the plate.
    Node* notice = scene->add_at(plate(text, 20, {scene->width() - 40, 110}, kSlate), scene->at(0.5f, 0.1f), kFront);
    notice->later(kNoticeSeconds, [notice] { notice->remove(); });
}

void PhoneSheet::ask_to_quit() {
    Scene* scene = stage().running_scene();
    if (scene && !scene->child(kQuestionTag)) scene->add(make<PhoneSheet>(), kFront, kQuestionTag);
}

PhoneSheet::PhoneSheet() : ColorLayer(kShade) {
    set_touch_enabled(true);
    set_back_armed(true);
    add_at(plate("要離開遊戲嗎？", 32, {460, 160}, kSlate), middle() + Vec2{0, 50});
    // Choices 220 wide and placed 240 apart leave a gap of 20 and span 460, the width of the
    // question's plate.
    add_at(choice("繼續遊戲", [this] { remove(); }), middle() + Vec2{-120, -88});
    add_at(choice("離開遊戲", [] { stage().quit(); }), middle() + Vec2{120, -88});
}

}  // namespace platform
