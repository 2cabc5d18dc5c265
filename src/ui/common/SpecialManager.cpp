/*
 * Plays frame bursts and flies reward icons, each as a node that removes itself when its actions
 * end. init() has to run before the first burst: it loads the sheets that the burst sprites come
 * from and fills the map in which burst() looks up its animation. The four reward methods differ
 * only in the FlyKind that they hand to fly(), which chains the flight, the stars, a pause, the
 * notification and the removal of the icon. A null parent makes bursts, flights and stars do
 * nothing.
 */
#include "ui/common/SpecialManager.h"

#include "core/AppUtil.h"
#include "core/Notifications.h"
#include "engine/Label.h"
#include "engine/Lasting.h"
#include "engine/Sprite.h"

namespace vardel {
namespace {

// One frame burst. `name` is the key in animations_ and also the stem of the first picture, since
// burst() opens `name` + "_1.png"; it must therefore match the prefix of `frames`, as "star2" does
// with "star2_%d.png".
struct BurstSpec {
    const char* name;
    const char* sheet;
    const char* frames;
    int count;
    float delay;
};
constexpr BurstSpec kBursts[] = {
    {"star2", "res/pic/special/star2.plist", "star2_%d.png", 15, 0.1f},
    {"petal2", "res/pic/special/petal2.plist", "petal2_%d.png", 52, 0.1f},
    {"spot", "res/pic/special/spot.plist", "spot_%d.png", 40, 0.01f},
    {"flower", "res/pic/special/flower.plist", "flower_%d.png", 10, 0.07f},
};

constexpr auto kAmountDigits = "res/pic/baseScene/base_number.png";
constexpr Size kAmountGlyph{14, 20};
// Seconds between the stars at the end of the flight and the notification.
constexpr float kArrivalPause = 0.4f;

}  // namespace

using FlyKind = SpecialManager::FlyKind;
namespace {
constexpr FlyKind kCoin{"res/pic/clothesScene/gj_coin.png", "res/pic/common/fly_coin_%d.png",
                        notify::kCoinFlyCompleted};
constexpr FlyKind kGold{"res/pic/clothesScene/gj_gold.png", "res/pic/common/fly_gold_%d.png",
                        notify::kGoldFlyCompleted};
constexpr FlyKind kEnergy{"res/pic/clothesScene/gj_xin.png", "res/pic/common/fly_energy_%d.png",
                          notify::kEnergyFlyCompleted};
constexpr FlyKind kPiece{"res/pic/gashapon/gashapon_suipian2.png", "res/pic/common/fly_piece_%d.png",
                         notify::kPieceFlyCompleted};
}  // namespace

SpecialManager* SpecialManager::Inst() {
    return &lasting<SpecialManager>();
}

void SpecialManager::init() {
    for (const auto& spec : kBursts) {
        // The sheet goes in before the animation that names its frames.
        pictures().load_sheet(spec.sheet);
        animations_[spec.name] = AppUtil::animationWithFrame(spec.frames, spec.count, 1, spec.delay);
    }
}

Animation SpecialManager::animationByName(std::string_view name) const {
    // The map compares with std::less<>, so a string_view is looked up without building a string.
    const auto found = animations_.find(name);
    return found == animations_.end() ? Animation{} : found->second;
}

void SpecialManager::purgeActionNode(Node* node) {
    if (node) node->remove();
}

void SpecialManager::burst(Node* parent, std::string_view name, Vec2 point, int z, float scale, bool flip_x,
                           bool flip_y) {
    if (!parent) return;
    // The sprite starts on the burst's first frame, so it has a picture before the animation
    // begins.
    auto sprite = Sprite::from_sheet(std::string(name) + "_1.png");
    sprite->set_scale(scale);
    sprite->set_flipped_x(flip_x);
    sprite->set_flipped_y(flip_y);
    parent->add_at(sprite, point, z);
    sprite->run(act::sequence({act::animate(animationByName(name)), act::remove_self()}));
}

void SpecialManager::showSpotAt(Node* parent, Vec2 point, int z) {
    burst(parent, "spot", point, z, 1.8f);
}

void SpecialManager::showPetal2At(Node* parent, Vec2 point, int z) {
    burst(parent, "petal2", point, z, 1);
}

void SpecialManager::showStar2At(Node* parent, Vec2 point, int z) {
    burst(parent, "star2", point, z, 1.3f);
}

// Builds the flower from one petal animation mirrored into four corners: as drawn at (-50, 20),
// flipped across for positive x, flipped upside down for negative y, and both for (50, -20).
void SpecialManager::showFlowerAt(Node* parent, Vec2 point, int z) {
    burst(parent, "flower", point + Vec2(-50, 20), z, 1);
    burst(parent, "flower", point + Vec2(50, 20), z, 1, true, false);
    burst(parent, "flower", point + Vec2(-50, -20), z, 1, false, true);
    burst(parent, "flower", point + Vec2(50, -20), z, 1, true, true);
}

// The two control points lie 80 and 50 points to the side of the start, at 0.2 and 0.66 of the
// height difference. From (0, 0) to (300, 100) they are (-80, 20) and (-50, 66). A target straight
// above or below counts as lying to the left, so that curve swings right.
Action SpecialManager::fly_action(Vec2 from, Vec2 to, float duration) {
    const float dy = to.y - from.y;
    const float swing = to.x - from.x > 0 ? -1 : 1;
    return act::bezier_to(duration, from + Vec2(80 * swing, 0.2f * dy), from + Vec2(50 * swing, 0.66f * dy), to);
}

void SpecialManager::show_coin_reward(Node* parent, int amount, Vec2 from, Vec2 to, float duration) {
    fly(kCoin, parent, amount, from, to, duration);
}

void SpecialManager::show_gold_reward(Node* parent, int amount, Vec2 from, Vec2 to, float duration) {
    fly(kGold, parent, amount, from, to, duration);
}

void SpecialManager::show_energy_reward(Node* parent, int amount, Vec2 from, Vec2 to, float duration) {
    fly(kEnergy, parent, amount, from, to, duration);
}

void SpecialManager::show_piece_reward(Node* parent, int amount, Vec2 from, Vec2 to, float duration) {
    fly(kPiece, parent, amount, from, to, duration);
}

void SpecialManager::fly(const FlyKind& kind, Node* parent, int amount, Vec2 from, Vec2 to, float duration) {
    if (!parent) return;
    auto icon = Sprite::create(kind.icon);
    parent->add_at(icon, from, kFlyDepth);
    // This loop never ends by itself and runs beside the flight below, which is why the arrival
    // step stops all the icon's actions.
    icon->run(act::forever(act::animate(AppUtil::animationWithPics(kind.animation, 2, 1, 0.3f))));

    // For zero or a negative amount the icon flies alone, with no number.
    if (amount >= 1) {
        auto label = AtlasLabel::create(std::to_string(amount), kAmountDigits, kAmountGlyph, '0');
        parent->add_at(label, icon->position() - Vec2(50, 0), kFlyDepth);
        // The number has its own flight, fading and growing as it goes. `to * 0.8f` scales the
        // coordinates and is not a point four fifths along the way: (500, 900) becomes (400, 720).
        label->run(act::sequence({
            act::together(
                {fly_action(from, to * 0.8f, duration), act::fade_out(duration), act::scale_to(duration, 1.6f)}),
            act::remove_self(),
        }));
    }

    // The icon's own action holds this pointer, so it is a plain one: an owning reference there
    // would let the icon keep itself alive.
    Node* flying = icon;
    const std::string arrived = kind.arrived;
    icon->run(act::sequence({
        fly_action(from, to, duration),
        act::call([this, flying] { show_flower(flying); }),
        act::delay(kArrivalPause),
        act::call([flying, arrived] {
            // Listeners hear of the arrival while the icon is still on its parent; it is taken off
            // only afterwards.
            post(arrived);
            flying->stop_actions();
            purgeActionNode(flying);
        }),
    }));
}

// The stars are added to the icon's parent and not to the icon. They are sent out for 0.3 s and
// live 0.5 s, so the last ones go at about 0.8 s, while the icon is removed after 0.4 s.
void SpecialManager::show_flower(Node* node) {
    if (node) showStarParticleEffect(1, node->position(), node->parent());
}

ParticleSpec SpecialManager::star_particles() {
    ParticleSpec spec;
    spec.total = 30;
    spec.duration = 0.3f;
    spec.life = {0.5f, 0};
    // The flower emitter sends its particles every way.
    spec.angle = {90, 360};
    spec.speed = {100, 10};
    spec.start_size = {25, 15};
    spec.gravity = {0, -20};
    spec.start_color = {0.5f, 0.5f, 0.5f, 0.5f};
    spec.start_color_variance = {0.5f, 0.5f, 0.5f, 1.0f};
    spec.end_color = {0.1f, 0.1f, 0.1f, 0.2f};
    spec.end_color_variance = {0.1f, 0.1f, 0.1f, 0.2f};
    // Overlapping stars add up their light, so the middle of the burst looks brightest.
    spec.blend = Blend::Add;
    return spec;
}

void SpecialManager::showStarParticleEffect(int, Vec2 point, Node* parent) {
    if (parent) parent->add_at(Particles::create("res/pic/common/ov_star.png", star_particles()), point, kFlyDepth);
}

// Turns colours written as 0 to 255 into fractions: kind 1 gives about (0.56, 0.93, 0.90, 1). A
// kind outside 1 to 5 gives white with zero alpha, which is fully transparent.
ParticleSpec::Rgba SpecialManager::getColor4F(int kind) {
    const auto rgba = [](int r, int g, int b, int a) {
        // The float divisor matters: whole-number division would turn every channel below 255 into
        // 0.
        return ParticleSpec::Rgba{r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    };
    switch (kind) {
        case 1:
            return rgba(144, 238, 229, 255);
        case 2:
            return rgba(255, 251, 233, 255);
        case 3:
            return rgba(254, 253, 144, 255);
        case 4:
            return rgba(255, 188, 191, 255);
        case 5:
            return rgba(224, 184, 234, 255);
        default:
            return rgba(255, 255, 255, 0);
    }
}

}  // namespace vardel
