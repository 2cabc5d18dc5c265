// The fragment shop of the gacha machine: a page for each prize group, its suit on a doll and up to eight of its
// garments around it, each for a price in fragments.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "data/Outfit.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scenes/hub/gacha/PageArrows.h"

namespace vardel {

class ExchangeLayer : public ColorLayer {
public:
    static Ref<ExchangeLayer> create() { return make<ExchangeLayer>(); }
    ExchangeLayer();

    /// Where the k-th garment of a page stands, in fractions of the panel; none past the eighth.
    static std::optional<Vec2> cell_position(int k);

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;

private:
    void formattingData();
    void creat_View();
    void creat_Clothes(Node& cell, int id);
    void creat_Man();
    void initClothes();
    void rebuild();
    void buttonCallBack(int id);
    void _311CallBack();
    void jiantou1CallBack() { turn(-1); }
    void jiantou2CallBack() { turn(1); }
    void turn(int by);
    void updataButton();

    std::vector<OutfitDictionary> suits_;
    Value owned_;
    std::vector<Value> pages_;
    int page_ = 0;
    OutfitDictionary suit_;
    int exchanged_ = 0;
    bool touch_open_ = false;
    Sprite* panel_ = nullptr;
    Sprite* doll_ = nullptr;
    Sprite* face_ = nullptr;
    PageArrows arrows_;
};

}  // namespace vardel
