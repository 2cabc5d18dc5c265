// The gacha machine: one draw or ten, the prices, the countdown to the next free draw, today's draws against the
// daily cap, and the featured suits worn in turn by a small doll.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "data/Outfit.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scenes/hub/gacha/PageArrows.h"
#include "scenes/hub/prizes/Countdown.h"

namespace vardel {

class GashaponLayer : public Layer, public Countdown {
public:
    static Ref<GashaponLayer> create() { return make<GashaponLayer>(); }
    GashaponLayer();

    /// "免費倒計時" and the time left: hours and minutes while an hour is left, else minutes and seconds.
    static std::string countdown_text(int hour, int minute, int second);
    /// Today's draws are counted against the cap except on two channels.
    static bool caps_on();
    static constexpr int kSingleCap = 20, kTenCap = 4;

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;

    /// Leaves the machine for the fragment exchange; no button offers it.
    void suipianCallBack();
    const PageArrows& arrows() const { return arrows_; }

private:
    void creat_View();
    void creat_gold(Node& button, int cost, int tag);
    void creat_Man();
    void initClothes();
    void initTime();
    void show_free(bool free);
    void updateTime();
    void oneCallBack();
    void tenCallBack();
    bool count_draw(const char* key, int cap);
    void _307CallBack(const Value& result);
    void _309CallBack(const Value& result);
    void creat_Tishi(const Value& result);
    void redraw();
    void updataClothes();
    void jiantou1CallBack();
    void jiantou2CallBack();
    void step(int by);
    void updataButton();
    void openUpdataClothes();
    void huanzhuangCallBack();

    Value catalogue_;
    std::vector<OutfitDictionary> suits_;
    OutfitDictionary suit_;
    int index_ = 0;
    bool free_ = false;

    Sprite* panel_ = nullptr;
    Sprite* doll_ = nullptr;
    Sprite* face_ = nullptr;
    PageArrows arrows_;
    Label* page_ = nullptr;
    Button* single_ = nullptr;
    Label* single_title_ = nullptr;
    Label* single_price_ = nullptr;
    Sprite* plate_ = nullptr;
    Label* countdown_ = nullptr;
    Label* single_count_ = nullptr;
    Label* ten_count_ = nullptr;
};

}  // namespace vardel
