// The verdict on an outfit after a task or a mystery event: the girl as she went, a commentator with a typed
// comment, four sub-scores that count up, one to five stars, and the coins (and for some tasks a garment) that the
// reply has already credited. A tap takes the coins, the next one leaves.
#pragma once

#include <array>
#include <memory>

#include "core/Prelude.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scenes/social/ShareFlow.h"
#include "ui/common/FlashNumberLabel.h"
#include "ui/common/FlashNumberLabel2.h"
#include "ui/common/FlashNumberLabel3.h"
#include "ui/common/FlashNumberLabel4.h"

namespace vardel {

class TaskSettlementLayer2 : public Layer,
                             public FlashNumberLabelDelegate,
                             public FlashNumberLabel2Delegate,
                             public FlashNumberLabel3Delegate,
                             public FlashNumberLabel4Delegate {
public:
    /// A task's result.
    static Ref<TaskSettlementLayer2> create(int rating, int coins, int energy, const std::string& clothes,
                                            bool levelup);
    /// A mystery event's result.
    static Ref<TaskSettlementLayer2> create(int rating, int coins, int energy);
    TaskSettlementLayer2() = default;

    void on_enter() override;
    void on_exit_transition_start() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;

    void lingquCallBack();
    void exit();
    /// The share button's action.
    void shareCallBack();

    int clothes_reward() const { return clothesId; }
    const std::array<int, 4>& sub_scores() const { return subScores; }
    const std::string& comment() const { return commentText; }

    void will_number_scroll() override {}
    void did_number_stoped() override {}
    void will_number_scroll2() override {}
    void did_number_stoped2() override {}
    void will_number_scroll3() override {}
    void did_number_stoped3() override {}
    void will_number_scroll4() override {}
    void did_number_stoped4() override {}

private:
    void init(int rating, int coins, int energy, const std::string& clothes, bool levelup, bool mystery);
    void creat_view();
    void creat_Man();
    void initClothes();
    void updataNumber();
    void creatXingXing();
    void openLogic();
    void logic(float = 0);
    void claim(bool by_button);
    /// The coins fly; then `nextAnimation2`.
    void nextAnimation1();
    /// A garment's panel, or touch back at once.
    void nextAnimation2();
    void nc_rewardpanel_exit();
    /// A daily-share answer: places the share button, or replaces it.
    void _321CallBack();

    int rating_ = 0;
    int coins_ = 0;
    int energy_ = 0;
    int clothesId = 0;
    bool levelup_ = false;
    bool fromMystery = false;
    bool touchActive = false;
    bool typingDone = false;
    bool claimed = false;
    bool leaving = false;
    int typedCount = 0;
    int contentLength = 0;
    std::array<int, 4> subScores{};
    std::string commentText;
    int backCount = 0;
    Weak<Node> avatar;
    Weak<Sprite> portrait;
    Weak<Sprite> title_bar;
    Weak<Label> comment_label;
    Weak<Button> take_button;
    Weak<FlashNumberLabel> counter1;
    Weak<FlashNumberLabel2> counter2;
    Weak<FlashNumberLabel3> counter3;
    Weak<FlashNumberLabel4> counter4;
    Weak<Sprite> makeup_;
    std::unique_ptr<ShareFlow> share_;
    Weak<Button> share_button;
};

}  // namespace vardel
