/*
 * Shows a short message in a box that rises from the screen's centre and fades out. `show` finds
 * the running scene and leaves the rest to `show_prompt`, which plays the sound, builds box and
 * text, and adds the layer to its parent. The box must be added before the text, because the text
 * takes its wrapping width from it.
 */
#include "ui/common/PromptLayer.h"

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace vardel {
namespace {

constexpr auto kBox = "res/pic/prompt.png";
constexpr Vec2 kRise{0, 44};
constexpr float kRiseSeconds = 0.3f;
constexpr int kBoxZ = 55, kTextZ = 56;
constexpr float kTextSize = 32;
/// The text wraps inside the box: a long server text would otherwise run off the screen, unread.
constexpr float kTextMargin = 40;

// The whole run lasts 0.3 s plus the fade: a fade of 3 ends after 3.3 s.
Action rise_and_fade(float fade_seconds) {
    return act::sequence({act::move_by(kRiseSeconds, kRise), act::show(), act::fade_out(fade_seconds)});
}

}  // namespace

Ref<Scene> PromptLayer::scene() {
    return Scene::with(create());
}

void PromptLayer::show(const std::string& text) {
    // Without a running scene nothing is made and no sound is played.
    if (Scene* running = stage().running_scene()) create()->show_prompt(running, text);
}

void PromptLayer::show_prompt(Node* parent, const std::string& text) {
    AudioManager::Inst()->error_effect();
    add_box();
    // The text fades for 3 s and the box for 2, so the box is gone at 2.3 s and the text, which
    // ends the layer, at 3.3 s.
    add_text(text, 3, true);
    if (parent) parent->add(Ref<PromptLayer>(this), kDepth);
}

void PromptLayer::add_box() {
    auto box = Sprite::create(kBox);
    add_at(box, DisplayManager::Inst()->center(), kBoxZ, kBoxTag);
    box->run(rise_and_fade(2));
}

void PromptLayer::add_text(const std::string& text, float fade_seconds, bool then_remove) {
    // A box 400 wide leaves 360 for the text. A missing box counts as 0 wide, and the `max` below
    // keeps the result from going negative.
    const float box_width = child(kBoxTag) ? child(kBoxTag)->width() : 0;
    auto label = Label::create(text, {DisplayManager::fangzhengFont(), kTextSize}, DisplayManager::defalutColor(),
                               {std::max(0.f, box_width - kTextMargin), 0}, HAlign::Centre);
    add_at(label, DisplayManager::Inst()->center(), kTextZ);
    std::vector<Action> steps{rise_and_fade(fade_seconds)};
    if (then_remove) steps.push_back(act::call([this] { removeself(); }));
    label->run(act::sequence(std::move(steps)));
}

void PromptLayer::promptBox(int kind) {
    // No kind has a text of its own.
    (void)kind;
    promptBoxString({});
}

void PromptLayer::promptBoxString(const std::string& text) {
    add_box();
    add_text(text, 2, false);
}

void PromptLayer::promptBoxSprite() {
    add_box();
    auto picture = Sprite::create(kBox);
    picture->set_scale(0.85f);
    add_at(picture, DisplayManager::Inst()->center(), kTextZ);
    picture->run(rise_and_fade(2));
}

}  // namespace vardel
