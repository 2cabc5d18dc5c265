// The hub: a small town seen from the side, wider than the screen, whose buildings and side menu open every feature
// of the game. A finger scrolls it, its clouds, birds and cars move by themselves, and badges tell what waits.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/Prelude.h"
#include "engine/Clip.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/common/BaseScene.h"
#include "ui/common/OVMessageBox.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {

/// The town's picture layers, back to front.
enum class TownLayer { Far, River1, River2, Four, Three, Home, Road, Near, Count };
/// The buildings, each a one-item menu of its own.
enum class Building { Ranking, Balloon, Company, Cafe, Mailbox, Home, Shop, StoryCar, VipStoryCar, Count };

class MainScene : public BaseScene, public OVMessageBoxDelegate {
public:
    static constexpr int kMonthCardDepth = 100;
    /// Drags that begin on a building scroll only after this many points sideways.
    static constexpr float kDragThreshold = 30;

    /// A new hub in a new scene, with the drag layer over it when the tutorial lets the town scroll.
    static Ref<Scene> scene();
    /// A hub without the drag layer, for screens that put it into a scene of their own.
    static Ref<MainScene> create();
    MainScene();

    void on_enter() override;
    void on_exit() override;
    void on_back() override;
    void on_tilt(Vec2 gravity) override;
    /// Keeps the phone's sideways tilt for `gengxin`.
    void didAccelerate(Vec2 gravity);
    void message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) override;

    // Navigation: buildings. A null sender means a notification or code, not a tap.
    void paihangCallBack();
    void richangCallBack();
    void huodongCallBack();
    void haoyouCallBack();
    void homeCallBack();
    void youjianCallBack();
    void huanzhuangCallBack();
    void blankCallback() {}
    void juqingCallBack();
    void juqing_vipCallBack();
    // Navigation: the side menu.
    void qiandaoCallBack(Button* sender = nullptr);
    void purchaseAchievementCallBack();
    void welfareCallBack(Button* sender = nullptr);
    void energyLargessCallBack(Button* sender = nullptr);
    void gashaponCallBack();
    void onEventCallback();
    void monthCallBack();
    void lingdang_callback();
    // Never reached by a control; kept for the screens that may come to call them.
    void onPkCalled();
    void show_guoqing_signin();
    void xianshiCallBack();
    void renwuCallBack();
    /// The girl and her working outfit, drawn into the figure container when there is one.
    void creat_Man();
    void initClothes();
    /// Slides the figure after the last tilt of the phone, at most 70 points either side of the screen's centre.
    void gengxin(float);

    // Replies.
    void competition_callback_820();
    void all_friends_callback_806();
    void _500CallBack();
    void _600CallBack();
    void _704CallBack();
    void _504CallBack();
    void _huanzhuangCallBack();
    void social_info_callback_800();
    void all_mail_callback_700();
    void nc_signin_info_302();
    void nc_recharge_info_304();
    void nc_welfare_user_info();
    void nc_gashapon_info_306();
    void nc_fetch_mystery_info_610();
    void nc_signin_info_312();
    void nc_temp_signin_info_340();
    void _160CallBack();
    void _905CallBack();
    void _171CallBack();
    void _173CallBack();
    void linshiMethod(const Value& rewards);

    // The tutorial.
    void richangMethods();
    void isTxt_Bar();

    // Badges, checks and pop-ups.
    void update_news_status();
    void check_welfare_new();
    void check_free_gashapon();
    void check_dailysignin();
    void update_dailysignin();
    void checkVersion();
    void showTrystEntrance();
    void onBtnStartTryst();
    void after_fetch_tryst_info_620();
    void check_tryst_progress();
    void after_start_tryst_621();

    // Scrolling and what moves by itself.
    void check_begin_position(const Value& point);
    void change_position(const Value& dx);
    void setIsEffective();
    void updateLayerPosition(float dx);
    void update(float dt);
    void delayPlay(float);
    void play(Sprite* plate);
    static std::vector<Weak<Sprite>> rand_array(const std::vector<Weak<Sprite>>& plates);
    /// The plates still to pulse in this cycle.
    const std::vector<Weak<Sprite>>& getArrPlay() const { return ArrPlay; }
    void setArrPlay(std::vector<Weak<Sprite>> left) { ArrPlay = std::move(left); }

    /// The payment poll: confirms with the server a purchase that the Java part finished while no shop watched it.
    void moneyUpdateStatus(float);

    // For tests and the driver.
    Node* town_layer(TownLayer layer) const { return layers_[static_cast<int>(layer)]; }
    Menu* building(Building which) const { return buildings_[static_cast<int>(which)]; }
    Menu* side_menu() const { return side_menu_; }
    bool taps_valid() const { return tap_valid; }
    bool is_menu_shown() const { return menu_shown; }
    const std::vector<Weak<Sprite>>& pulsing_plates() const { return plates; }
    int plates_left_in_cycle() const { return static_cast<int>(ArrPlay.size()); }
    /// The hub builds no figure of its own; a container given here receives it.
    void set_figure(Node* container) { figure_ = container; }

private:
    void creat_guideBool();
    void creat_view();
    void creat_layers();
    void creat_buildings();
    void creat_decorations();
    void creat_side_menu();
    /// The bell's shine: it comes and goes for ever.
    static Action getIntervalAction();
    Button* add_building(Building which, TownLayer layer, const std::string& normal, const std::string& selected,
                         Vec2 position, void (MainScene::*handler)());
    Sprite* add_plate(Button* item, const std::string& picture, Vec2 fraction, bool pulses);
    Button* add_side_button(const std::string& picture, Button::Callback on_tap, bool scaled = true);
    void observe_replies();
    void start_arrival_sequence();
    void report_player_to_channel();
    void setStartGameData();
    void reset_daily_gacha_counts();
    void open_analytics_account();
    /// The analytics event, then whether the tap may act.
    bool tapped(const char* action);
    /// The sender takes no taps for a second.
    void afterMenuItemCalled(Button* sender);
    /// The company's road to the task hub: the stories first when they are not loaded.
    void ask_for_tasks();
    static void set_badge(Node* node, bool shown, Vec2 position, int tag);
    Scene* hub_scene();
    OutfitPlacement figure_placement() const;

    // The drag (see updateLayerPosition).
    float drag_sum = 0;
    bool touch_on_building = false;
    bool drag_confirmed = false;
    bool is_effective = true;
    bool tap_valid = true;
    // Request chains: the 500 reply leads on to 600, and the 600 reply on to 704.
    bool story_first = false;
    bool home_pending = false;

    std::array<Weak<Node>, static_cast<int>(TownLayer::Count)> layers_;
    std::array<Weak<Sprite>, 2> clouds_;
    std::array<Weak<Sprite>, 7> birds_;
    Weak<Sprite> tree_;
    std::array<Weak<Sprite>, 3> cars_;
    std::array<Weak<Menu>, static_cast<int>(Building::Count)> buildings_;
    Weak<Sprite> envelope_;
    Weak<Button> cafe_item_;
    Weak<Button> signin_button_, welfare_button_, gashapon_button_, energy_button_;
    Weak<Sprite> coffee_sign_, balloon_label_;
    Weak<ClipRect> side_clip_;
    Weak<Menu> side_menu_;
    bool menu_shown = true;
    bool pk_requested = false;
    std::vector<Weak<Sprite>> plates;
    std::vector<Weak<Sprite>> ArrPlay;
    /// Every pulsing copy carries its flower where the shop's plate has its middle, whatever its own size.
    Size shop_plate_size_;
    float accelerometer_x = 0;
    Weak<Node> figure_;
};

}  // namespace vardel
