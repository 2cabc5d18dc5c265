// The replay of a duel whose scores the server has sent: the two girls side by side, four contests two seconds apart
// (match, charm, popularity, luck), then a board of the four scores on each side, each side's blessing bonus, the two
// totals and the winner's crown, and at last the settlement. It runs by itself and sends nothing.
#pragma once

#include <array>
#include <memory>

#include "core/Prelude.h"
#include "data/Outfit.h"
#include "engine/Sprite.h"
#include "scenes/social/duel/DuelArt.h"
#include "ui/common/FlashNumberLabel.h"
#include "ui/common/FlashNumberLabel2.h"
#include "ui/common/OVMessageBox.h"

namespace vardel {

class CompetitionItem;

class PkLayer : public Layer,
                public OVMessageBoxDelegate,
                public FlashNumberLabelDelegate,
                public FlashNumberLabel2Delegate {
public:
    static constexpr int kOwnBadgeTag = 209715, kOpponentBadgeTag = 279620, kOpponentTag = 559240;
    static constexpr int kStars = 3;

    static Ref<PkLayer> create() { return make<PkLayer>(); }
    static Ref<PkLayer> create_with_Layer(int ownType, int ownPercent, int opponentType, int opponentPercent);
    /// A replay that plays nothing; nothing calls it.
    static Ref<Scene> scene();
    PkLayer();
    ~PkLayer() override;

    void init_with_Layer(int ownType, int ownPercent, int opponentType, int opponentPercent);

    // The steps, each scheduled by the one before.
    void creatScoreAnimation1();
    void creatScoreAnimation2();
    void creatScoreAnimation3();
    void creatScoreAnimation4();
    void creatScoreKuang(int contest);
    void updateScore();
    void creatJiesuan();
    void creatJiesuan2();
    void creatJiesuan3();
    void creatJiesuan4();
    void nextLayer1();
    void nextLayer2();
    void updateOpacity(float dt);

    /// The board's counter of a side's category.
    static int row_tag(bool own, duel::Category category);
    int own_total() const { return own_total_; }
    int opponent_total() const { return opponent_total_; }
    int house_roll() const { return roll_; }

    void message_box_did_selected_button(OVMessageBox*, OV_BUTTON_TYPE, OV_BUTTON_TAGS) override {}
    void will_number_scroll() override {}
    void did_number_stoped() override {}
    void will_number_scroll2() override {}
    void did_number_stoped2() override {}

    void on_back() override;
    void on_exit() override;

private:
    void creatAnimation();
    void creat_view();
    void creat_nameKuang();
    void creat_zhufuKuang();
    void creatDuijue();
    void creat_Man1();
    void creat_Man2();
    void initClothes(Node& clip, float x, float y, float scale, bool flip, const OutfitDictionary& outfit);
    void jiesuanAnimation(Node& node);
    void flashNumberAnimation(Node& node, bool own);
    void bless_side(bool own);
    Ref<Sprite> badge(int contest, bool own, int score);

    duel::Blessing own_blessing_, opponent_blessing_;
    duel::Scores own_scores_{}, opponent_scores_{};
    int pair_own_ = 0, pair_opponent_ = 0;
    int own_total_ = 0, opponent_total_ = 0;
    int roll_ = 0;
    duel::Outcome outcome_ = duel::Outcome::Draw;
    std::array<duel::Twinkle, kStars> twinkles_{};
    std::array<Sprite*, kStars> stars_{};
    Sprite* versus_ = nullptr;
    Sprite* glow_ = nullptr;
    Sprite* ring_ = nullptr;
    Sprite* result_ = nullptr;
    Sprite* board_ = nullptr;
    FlashNumberLabel* own_counter_ = nullptr;
    FlashNumberLabel2* opponent_counter_ = nullptr;
    std::shared_ptr<CompetitionItem> own_;
    std::shared_ptr<CompetitionItem> opponent_;
    int back_presses_ = 0;
};

}  // namespace vardel
