// The flash sale: today's set at a discount, its items around a doll that wears it, the old and new price in
// diamonds, the time left, and a buy button that becomes a way to the wardrobe once the set is owned.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "data/Outfit.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scenes/hub/prizes/Countdown.h"
#include "scenes/hub/prizes/Prizes.h"
#include "ui/common/OVMessageBox2.h"

namespace vardel {

class SalesPromotionLayer : public Layer, public OVMessageBox2Delegate, public Countdown {
public:
    static Ref<SalesPromotionLayer> create() { return make<SalesPromotionLayer>(); }
    static Ref<Scene> scene() { return Scene::with(create()); }
    SalesPromotionLayer();

    void message_box_did_selected_button2(OVMessageBox2* box, OV_BUTTON_TYPE2 type, OV_BUTTON_TAGS2 tag) override;

    /// "  倒計時\n hh:mm:ss", the hours taking as many digits as they need.
    static std::string countdown_text(int hour, int minute, int second);
    /// Where the i-th item's frame stands, in fractions of the panel; none past the eighth.
    static std::optional<Vec2> frame_position(int index);
    /// The player owns every item of the sale; an empty sale counts as owned.
    static bool judgeClothes();
    static int updataClothes(int part) { return outfit::nothing_worn(part); }

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;

private:
    void creat_Clothes();
    void creat_View();
    void creat_button();
    void creat_kuang();
    void creat_Clothes(Node& frame, int id);
    void haveClothes(Node& frame, int id);
    void creat_Man();
    void initClothes();
    void initTime();
    void updateTime();
    void buyCallBack();
    void buy();
    void changeCallBack();
    void save_Clothes();
    void _161CallBack();
    void leave();

    OutfitDictionary preview_;
    Sprite* panel_ = nullptr;
    Sprite* doll_ = nullptr;
    Sprite* face_ = nullptr;
    prizes::BackKey back_{"SalesPromotionLayer"};
    int required_level_ = 0;
    Label* countdown_ = nullptr;
};

}  // namespace vardel
