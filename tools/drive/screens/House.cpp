// The house's panels that a script opens directly, with fixed contents.
#include "core/Prelude.h"
#include "drive/Screens.h"
#include "scenes/company/games/GameCheckoutPanel.h"
#include "scenes/company/tryst/TrystProgress.h"

namespace drive {

using namespace vardel;

namespace {

const Listed kGameCheckoutPanel("GameCheckoutPanel", []() -> Ref<Node> {
    return GameCheckoutPanel::createWithScore("1", 200, 150, Value::dict({{"name", "星光小姐"}, {"score", 300}}));
});

// A reward of a kind that the roulette has no picture for.
const Listed kTrystRewardPanel("TrystRewardPanel/unknown",
                               []() -> Ref<Node> { return TrystRewardPanel::createWithReward("gift", 3); });

}  // namespace
}  // namespace drive
