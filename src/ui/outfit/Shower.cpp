#include "ui/outfit/Shower.h"

#include "core/DisplayManager.h"
#include "engine/Random.h"

namespace vardel {
namespace {

constexpr auto kShadow = "pic/house/house_shadow.png";
constexpr int kNoMakeup = 90000;
constexpr float kFrameSeconds = 0.1f;
constexpr float kLongestPause = 6;

OutfitPlacement centre_of(Shower* mannequin) {
    const auto* display = DisplayManager::Inst();
    return {.container = mannequin, .x = display->W() * 0.5f, .y = display->H() * 0.5f};
}

}  // namespace

Ref<Shower> Shower::create() {
    return make<Shower>();
}

Shower::Shower() {
    const auto* display = DisplayManager::Inst();
    add_at(Sprite::create(kShadow), {display->W() * 0.39f, display->H() * 0.075f}, 0);
    face_sprite = OutfitRenderer::draw_body(centre_of(this));
}

void Shower::ondress(const OutfitDictionary& outfit) {
    drawing = OutfitRenderer::draw_outfit(outfit, centre_of(this));
    if (!drawing.makeup) return;
    makeup_sprite = drawing.makeup;
    // Without make-up the eyes are those of the bare face, which the number has named from the start.
    if (drawing.makeup_id != kNoMakeup) makeup_id = drawing.makeup_id;
}

void Shower::blink() {
    Sprite* eyes = makeup_sprite;
    if (!eyes) return;
    if (makeup_id != built_makeup_id) {
        built_makeup_id = makeup_id;
        setBlinkAnim(DisplayManager::blink_animation(makeup_id));
        blink_seconds = static_cast<float>(blink_animation.frames.size()) * kFrameSeconds;
    }
    if (blink_animation.frames.empty()) return;

    cancel(&Shower::blink);
    eyes->stop_actions();
    eyes->run(act::animate(blink_animation));
    every(blink_seconds + kLongestPause * random_unit(), &Shower::blink);
}

void Shower::on_exit() {
    // The blink ends with the mannequin, without a word from its screen.
    stop_observing();
    cancel_timers();
    Sprite::on_exit();
}

}  // namespace vardel
