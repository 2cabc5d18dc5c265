#include "ui/outfit/ShowerView.h"

#include "core/Notifications.h"

namespace vardel {
namespace {

constexpr Vec2 kSlideFrom{-500, 0};
constexpr float kSlideSeconds = 0.3f;

}  // namespace

Ref<ShowerView> ShowerView::create() {
    return make<ShowerView>();
}

void ShowerView::change_shower(const OutfitDictionary& outfit) {
    if (Shower* shown = current) shown->remove();
    auto mannequin = Shower::create();
    mannequin->ondress(outfit);
    Shower* added = add_at(mannequin, kSlideFrom, 0);
    added->run(act::sequence({act::move_to(kSlideSeconds, {0, 0}), act::call(guarded([this] { change_finish(); }))}));
    current = added;
    // The old mannequin is gone by the next frame, and with it the last hold on its pictures.
    after(0, &ShowerView::free_pictures);
}

void ShowerView::change_finish() {
    if (Shower* shown = current) shown->blink();
    post(notify::kChangeShowerFinished);
}

void ShowerView::free_pictures(float) {
    pictures().purge_unused();
}

void ShowerView::on_exit() {
    stop_observing();
    cancel_timers();
    Layer::on_exit();
}

}  // namespace vardel
