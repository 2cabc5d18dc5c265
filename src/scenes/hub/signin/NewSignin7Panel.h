// The day-browsing calendar: one day at a time, its currencies or clothes on up to eight boxes, the days left to
// the next big reward, a doll in the big reward's outfit, and the claim of today.
#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "data/Outfit.h"
#include "engine/Sprite.h"
#include "scenes/hub/prizes/Prizes.h"

namespace vardel {

class NewSignin7Panel : public Layer {
public:
    static Ref<NewSignin7Panel> create() { return make<NewSignin7Panel>(); }
    static void show(Node* parent);
    NewSignin7Panel();

    /// Days 2 and 7 give the big rewards; none for a day outside the week.
    static std::optional<int> days_to_big_reward(int day);
    /// Where the boxes of a clothes day of n items go: (box, position) pairs for those that move.
    static std::vector<std::pair<int, Vec2>> clothes_layout(int count);

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;

private:
    void creatView();
    void creatNewView();
    void build(bool first);
    void read_state();
    void show_day(int day);
    void creat_wealth(const Value& rewards);
    void creat_clothes(const Value& ids);
    void creat_Clothes(const Value& ids);
    void creatMan();
    void initClothes();
    void add_claim_button(bool active);
    void add_arrows();
    void jiantou1CallBack();
    void jiantou2CallBack();
    void signinCallback();
    void signin_callback_313();
    int day_count() const;

    prizes::BackKey back_{"NewSignin7Panel"};
    OutfitDictionary preview_;
    int current_day_ = 0;
    int current_state_ = 0;
    int browsed_ = 1;
    Sprite* frame_ = nullptr;
    Sprite* doll_ = nullptr;
    Sprite* face_ = nullptr;
    std::vector<Sprite*> boxes_;
    Label* hint_ = nullptr;
};

}  // namespace vardel
