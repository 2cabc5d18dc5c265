// The effects of the whole game: short frame bursts (a touch spot, falling petals, a star flash, a four-petal flower)
// at any point of any node, and reward icons that fly with their amount along a curve to a counter, ending in a
// burst of stars and a notification that the reward has arrived.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/Node.h"
#include "engine/Particles.h"
#include "engine/Pictures.h"

namespace vardel {

class SpecialManager {
public:
    static constexpr int kFlyDepth = 1000;
    static SpecialManager* Inst();
    virtual ~SpecialManager() = default;

    /// Loads the frame sheets and builds the bursts; the application calls it once at launch.
    void init();
    /// An empty animation for a name that is not known.
    Animation animationByName(std::string_view name) const;

    // One burst at `point` of `parent`, which removes itself at its end.
    void showSpotAt(Node* parent, Vec2 point, int z);
    void showPetal2At(Node* parent, Vec2 point, int z);
    void showStar2At(Node* parent, Vec2 point, int z);
    void showFlowerAt(Node* parent, Vec2 point, int z);

    // An icon, and its amount when that is 1 or more, flying from `from` to `to` on `parent` in `duration`.
    void show_coin_reward(Node* parent, int amount, Vec2 from, Vec2 to, float duration);
    /// "gold" is diamonds.
    void show_gold_reward(Node* parent, int amount, Vec2 from, Vec2 to, float duration);
    void show_energy_reward(Node* parent, int amount, Vec2 from, Vec2 to, float duration);
    void show_piece_reward(Node* parent, int amount, Vec2 from, Vec2 to, float duration);

    /// What a screen posts with "NEED_COIN_FLY" and its twins to fly `amount` from `from` (screen points) into the
    /// running screen's top bar.
    static Value fly_dictionary(int amount, Vec2 from) {
        return Value::dict({{"num", amount}, {"from", to_text(from)}});
    }

    /// A curve that first swings away from the side that it is heading to, then comes in.
    static Action fly_action(Vec2 from, Vec2 to, float duration);
    void show_flower(Node* node);
    /// The kind changes nothing.
    void showStarParticleEffect(int kind, Vec2 point, Node* parent);
    static ParticleSpec star_particles();
    static ParticleSpec::Rgba getColor4F(int kind);
    static void purgeActionNode(Node* node);

    /// A kind of reward that flies: its icon, its two-picture animation and the notification at arrival.
    struct FlyKind {
        const char* icon;
        const char* animation;
        const char* arrived;
    };

private:
    void fly(const FlyKind& kind, Node* parent, int amount, Vec2 from, Vec2 to, float duration);
    void burst(Node* parent, std::string_view name, Vec2 point, int z, float scale, bool flip_x = false,
               bool flip_y = false);

    std::map<std::string, Animation, std::less<>> animations_;
};

}  // namespace vardel
