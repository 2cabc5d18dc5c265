// The celebration that closes a chapter, over its last picture: "完成章節" flying in and out for a plain end, or
// the ending's title in a frame, with flowers and light crossing the screen. A tap returns to the chapter select.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Node.h"

namespace vardel {

class ChapterSettlement : public ColorLayer {
public:
    enum Kind { PlainEnd = 1, Ending = 2 };

    void init_with_index(int kind, const std::string& ending);
    void closeCallBack();
    void creatStar(int row);

    bool on_touch_began(const Touch& touch) override;
    void on_exit() override;

protected:
    explicit ChapterSettlement(Ref<Scene> (*chapter_select)());

private:
    void fly_letters();
    void show_ending(const std::string& ending);
    void arm_row(int row, float interval);

    Ref<Scene> (*chapter_select_)();
    bool closed_ = false;
};

class StorySettlementOfTheAnimationLayer : public ChapterSettlement {
public:
    static Ref<StorySettlementOfTheAnimationLayer> create_with_index(int kind, const std::string& ending,
                                                                     int pass_reward);
    StorySettlementOfTheAnimationLayer();
    /// The diamonds of a first clear; the top bar shows them.
    int pass_reward() const { return pass_reward_; }

private:
    int pass_reward_ = 0;
};

class VipStorySettlementOfTheAnimationLayer : public ChapterSettlement {
public:
    static Ref<VipStorySettlementOfTheAnimationLayer> create_with_index(int kind, const std::string& achievement);
    VipStorySettlementOfTheAnimationLayer();
};

}  // namespace vardel
