// Scrolling the town with a finger, what moves by itself every frame, and the pulse of the name plates.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/DisplayManager.h"
#include "engine/Random.h"
#include "scenes/hub/town/MainScene.h"

namespace vardel {
namespace {

// The factor is the share of the finger's step that a layer takes: a step of 100 moves Near by 100
// and Far by 15.
struct Parallax {
    TownLayer layer;
    float factor;
};

/// Far layers move little, near ones fully.
constexpr Parallax kParallax[] = {
    {TownLayer::Near, 1.0f},  {TownLayer::Road, 1.0f},   {TownLayer::Home, 0.8f},   {TownLayer::Three, 0.6f},
    {TownLayer::Four, 0.35f}, {TownLayer::River1, 0.3f}, {TownLayer::River2, 0.3f}, {TownLayer::Far, 0.15f},
};

// The speeds are distances per second, as update() multiplies them by dt. The bird speeds go by
// the same index as birds_ and need seven entries.
constexpr float kCloudSpeed = 3;
constexpr float kRiverSpeed = 13;
constexpr float kBirdSpeeds[] = {35, 35, 35, 35, 45, 55, 65};
constexpr float kCarSpeed = 70;

}  // namespace

// Notes whether the finger came down on a building, which makes change_position() wait for a clear
// drag. It only ever raises the flag; setIsEffective() lowers it. Hidden items do not count.
void MainScene::check_begin_position(const Value& point) {
    const Vec2 at = point_from_text(point.as_string());
    for (const auto& menu : buildings_) {
        if (!menu) continue;
        // The menu covers the whole screen, so the building's own box is what counts.
        for (const auto& item : menu->children()) {
            if (item->is_shown() && item->stage_bounds().contains(at)) touch_on_building = true;
        }
    }
}

// Over a building, steps are summed with their sign until the threshold is reached, so a trembling
// finger (3, then -3) adds up to 0 and can still tap. The steps swallowed on the way are not made
// up later: the town starts with the step that crosses the threshold. Away from buildings it moves
// at once.
void MainScene::change_position(const Value& dx) {
    const float step = dx.as_float();
    if (touch_on_building && !drag_confirmed) {
        drag_sum += step;
        if (std::abs(drag_sum) < kDragThreshold) return;
        drag_confirmed = true;
    }
    updateLayerPosition(step);
}

// The tap is called off before the limits are tested, so a drag against the town's end cancels it
// too.
void MainScene::updateLayerPosition(float dx) {
    is_effective = false;
    tap_valid = false;
    const Node* near = town_layer(TownLayer::Near);
    const float width = DisplayManager::Inst()->W();
    // Layers are placed by their middle, and the limits stop 5 short of the near layer's edges.
    // With a screen of 1000 and a near layer of 2000, x must stay between 5 and 995. A step that
    // would reach a limit is dropped whole for all layers, which keeps their offsets in
    // proportion.
    if (near->x() + dx >= near->width() / 2 - 5 && dx > 0) return;
    if (near->x() + dx <= width - near->width() / 2 + 5 && dx < 0) return;
    for (const auto& [layer, factor] : kParallax) {
        Node* node = town_layer(layer);
        node->set_x(node->x() + dx * factor);
    }
}

// Ends a drag and clears what it gathered. tap_valid is not touched here: the next update() raises
// it, so a button released in the same frame as the drag stays dead.
void MainScene::setIsEffective() {
    is_effective = true;
    touch_on_building = false;
    drag_confirmed = false;
    drag_sum = 0;
}

// Uses the clouds, birds, cars and layers without checking them, so creat_view() must have run
// before the first frame.
void MainScene::update(float dt) {
    Sprite* cloud[] = {clouds_[0], clouds_[1]};
    for (int i = 0; i < 2; ++i) {
        Sprite* other = cloud[1 - i];
        cloud[i]->set_x(cloud[i]->x() - kCloudSpeed * dt);
        // The cloud has left once its right edge passes the layer's left edge; it then queues up
        // one width behind its partner.
        if (cloud[i]->x() <= -cloud[i]->width() / 2) cloud[i]->set_x(other->x() + cloud[i]->width());
    }
    Node* river[] = {town_layer(TownLayer::River1), town_layer(TownLayer::River2)};
    for (int i = 0; i < 2; ++i) {
        Node* other = river[1 - i];
        river[i]->set_x(river[i]->x() - kRiverSpeed * dt);
        if (river[i]->x() <= -river[i]->width() / 2) {
            // The pieces overlap by 5 to hide the seam. That also covers the case where River1
            // jumps before River2 has made this frame's step, a difference of about 0.2 at 60
            // frames a second.
            river[i]->set_x(other->x() + other->width() / 2 + river[i]->width() / 2 - 5);
        }
    }
    const float far_width = town_layer(TownLayer::Far)->width();
    for (int i = 0; i < 7; ++i) {
        Sprite* bird = birds_[i];
        bird->set_x(bird->x() - kBirdSpeeds[i] * dt);
        if (bird->x() <= -100) bird->set_x(far_width + 100);
    }
    const float three_width = town_layer(TownLayer::Three)->width();
    for (int i = 0; i < 2; ++i) {
        Sprite* car = cars_[i];
        car->set_x(car->x() - kCarSpeed * dt);
        if (car->x() <= -200) car->set_x(three_width + 100);
    }
    // The third car drives the other way and restarts far out on the left: with a layer 2000 wide
    // it turns back at 2100 to -2100, and needs 30 seconds to reach the layer's edge again.
    Sprite* last_car = cars_[2];
    last_car->set_x(last_car->x() + kCarSpeed * dt);
    if (last_car->x() >= three_width + 100) last_car->set_x(-three_width - 100);

    if (is_effective) tap_valid = true;
}

// Keeps the given order; the chance lies in delayPlay(), which draws from the list.
std::vector<Weak<Sprite>> MainScene::rand_array(const std::vector<Weak<Sprite>>& all) {
    return all;
}

// Draws plates without putting them back, so none pulses twice before the others had their turn.
// The call that finds the list empty only refills it: with three plates, calls one to three play,
// the fourth refills and the fifth plays again.
void MainScene::delayPlay(float) {
    // Plates that no longer exist go first, because play() uses its argument unchecked.
    std::erase_if(ArrPlay, [](const Weak<Sprite>& plate) { return !plate; });
    if (ArrPlay.empty()) {
        setArrPlay(rand_array(plates));
        return;
    }
    const int pick = random_below(static_cast<int>(ArrPlay.size()));
    play(ArrPlay[pick]);
    ArrPlay.erase(ArrPlay.begin() + pick);
}

// Pulses a copy laid over the plate, so the plate itself is never scaled. The plate must have a
// parent and carry its picture's path in user_value.
void MainScene::play(Sprite* plate) {
    Node* parent = plate->parent();
    auto copy = Sprite::create(plate->user_value.as_string());
    auto flower = Sprite::create("res/pic/mainScene/flower_1.png");
    Animation sparkle;
    sparkle.delay = 0.15f;
    sparkle.restores = true;
    for (int i = 1; i <= 4; ++i)
        sparkle.frames.push_back(pictures().picture(fmt::format("res/pic/mainScene/flower_{}.png", i)));
    flower->run(act::forever(act::animate(std::move(sparkle))));
    // The size is measured in creat_buildings(), so the shop has to be built before a plate can
    // play.
    copy->add_at(flower, {shop_plate_size_.width / 2, shop_plate_size_.height / 2});
    std::vector<Action> pulse;
    for (int i = 0; i < 4; ++i) {
        pulse.push_back(act::scale_to(0.5f, 1.05f));
        pulse.push_back(act::delay(0.3f));
        pulse.push_back(act::scale_to(0.5f, 1));
        // The last pause is replaced by the copy's removal, so it lives 4 x 1.6 - 0.3 = 6.1
        // seconds.
        pulse.push_back(i < 3 ? act::delay(0.3f) : act::remove_self());
    }
    copy->run(act::sequence(std::move(pulse)));
    parent->add_at(copy, plate->position(), plate->z() + 1);
}

}  // namespace vardel
