// The end of a duel: both halves again with the loser's darkened, the two totals, the win, loss or draw banner with
// its sound and animation, and the reward that the theme's rules give for it. Claiming leads back to a new lobby;
// the start answer has already paid, so nothing is sent.
#pragma once

#include <memory>

#include "core/Prelude.h"
#include "data/Outfit.h"
#include "scenes/social/ShareFlow.h"
#include "scenes/social/duel/DuelArt.h"
#include "ui/common/FlashNumberLabel.h"

namespace vardel {

class CompetitionItem;
class CompetitionThemeInfo;

class JiesuanLayer : public Layer, public FlashNumberLabelDelegate {
public:
    static constexpr int kOpponentTag = 559240;
    static constexpr int kMaskDepth = 1000;
    /// The reward line's kinds.
    static constexpr int kDrawLine = 0, kWinLine = 1, kLossLine = 2;

    static Ref<JiesuanLayer> create() { return make<JiesuanLayer>(); }
    /// The two final totals and the replay's roll of 0 to 99, which picks the opponent's house.
    static Ref<JiesuanLayer> create_with_Layer(int ownTotal, int opponentTotal, int houseRoll);
    /// A settlement of nothing; nothing calls it.
    static Ref<Scene> scene();
    JiesuanLayer();
    ~JiesuanLayer() override;

    void init_with_Layer(int ownTotal, int opponentTotal, int houseRoll);
    void lingquCallback();
    void lingquCallback2();
    void _321CallBack();
    void shareCallBack();

    duel::Outcome outcome() const { return duel::outcome_of(own_total_, opponent_total_); }
    void will_number_scroll() override {}
    void did_number_stoped() override {}

    void on_enter() override;
    void on_exit() override;
    void on_back() override;

private:
    void creatAnimation();
    void creat_view();
    void creat_nameKuang();
    void creat_Man1();
    void creat_Man2();
    void creat_jiesuan();
    void creat_lingqu(Node& claim, int kind);
    void initClothes(Node& clip, float x, float y, float scale, bool flip, const OutfitDictionary& outfit);

    int own_total_ = 0, opponent_total_ = 0, roll_ = 0;
    int back_presses_ = 0;
    std::shared_ptr<CompetitionThemeInfo> theme_;
    std::shared_ptr<CompetitionItem> own_;
    std::shared_ptr<CompetitionItem> opponent_;
    FlashNumberLabel* own_counter_ = nullptr;
    FlashNumberLabel* opponent_counter_ = nullptr;
    std::unique_ptr<ShareFlow> share_;
};

}  // namespace vardel
