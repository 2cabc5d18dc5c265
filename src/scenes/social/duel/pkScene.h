// The duel lobby: the theme of the week with its reward rules, the own rank, the own figure and, once one is drawn,
// an opponent's. From here the player searches an opponent (or gets ready, which also brings one), asks for a
// blessing, changes her duel outfit and starts a duel. Counts, costs, opponents and blessings are the server's.
#pragma once

#include <array>
#include <memory>

#include "core/Prelude.h"
#include "data/Outfit.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scenes/social/duel/DuelArt.h"
#include "ui/common/BaseScene.h"
#include "ui/common/OVMessageBox.h"

namespace vardel {

class CompetitionItem;
class CompetitionThemeInfo;

class pkScene : public BaseScene, public OVMessageBoxDelegate {
public:
    static constexpr int kSearchFrameTag = 629145;
    static constexpr int kOpponentTag = 559240;
    static constexpr int kStars = 6;
    static constexpr auto kRing = "quanStr";
    static constexpr auto kUnknown = "?????";

    static Ref<pkScene> create() { return make<pkScene>(); }
    static Ref<Scene> scene() { return Scene::with(create()); }
    pkScene();
    ~pkScene() override;

    void backCallBack();
    void buttonCallBack();
    void huanhaoCallback();
    void zhufuCallback();
    void startCallback();
    void huanzhuangCallback();
    void _821Callback();
    void _823Callback();
    void _825Callback();
    void _827Callback();
    void updateOpacity(float dt);

    void message_box_did_selected_button(OVMessageBox*, OV_BUTTON_TYPE, OV_BUTTON_TAGS) override {}

    void on_enter() override;
    void on_exit() override;
    void on_back() override;

    Button* start_button() const { return start_; }
    Label* blessing_label() const { return blessing_label_; }
    /// The blessings handed to the replay: own type and percent, then the opponent's.
    std::array<int, 4> duel_arguments() const { return {own_type_, own_percent_, opponent_type_, opponent_percent_}; }

protected:
    void on_back_key() override;

private:
    void creat_view();
    void creatGuang(Node& title);
    void creatScore(Sprite& panel);
    void creatHuangguan(Sprite& crown);
    void creatRenwuKuang();
    void creatName1();
    void creatName2(const CompetitionItem* opponent);
    void creatKuangButton();
    void creatDuijue();
    void creatZhuti();
    void creatStart(Button& start);
    void creatZhufu(Button& blessing);
    void creat_Man1();
    void creat_Man2();
    /// A side's figure in its clipping frame.
    Ref<ClipStencil> figure(bool own, const OutfitDictionary& outfit);
    void creatAnimation();
    void initClothes(Node& clip, float x, float y, float scale, bool flip, const OutfitDictionary& outfit);
    void show_opponent();
    void add_plate_line(Sprite& plate, const std::string& text, Vec2 at, Color color, HAlign align);

    int own_type_ = 0, own_percent_ = 0, opponent_type_ = 0, opponent_percent_ = 0;
    std::shared_ptr<CompetitionThemeInfo> theme_;
    std::shared_ptr<CompetitionItem> self_;
    std::shared_ptr<CompetitionItem> opponent_;
    std::array<duel::Twinkle, kStars> twinkles_{};
    std::array<Sprite*, kStars> stars_{};
    Sprite* own_plate_ = nullptr;
    Sprite* opponent_plate_ = nullptr;
    Label* blessing_label_ = nullptr;
    Button* change_ = nullptr;
    Button* ready_ = nullptr;
    Button* start_ = nullptr;
    Button* bless_ = nullptr;
};

}  // namespace vardel
