// The base of the main screens: the top bar with the nickname plate, the coin, diamond and energy counters, the refill
// countdown and the company-phase badge; the world-chat bar; the spot under every touch; and the observers through
// which any part of the game refreshes the currencies, opens the shop panels, flies rewards into the bar, schedules
// the phone's reminders and opens the chat panel without knowing which screen shows.
//
// A derived screen builds itself in its constructor after the base has built the bar, calls the base's enter and exit
// hooks first from its own, and is put on the stage inside a new scene with a 0.6 s fade; the base never navigates.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/Shell.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/common/BackKey.h"
#include "ui/common/FlashNumberLabel.h"
#include "ui/common/FlashNumberLabel2.h"
#include "ui/common/FlashNumberLabel3.h"
#include "ui/common/SpecialManager.h"

namespace vardel {

class BaseScene : public Layer,
                  public FlashNumberLabelDelegate,
                  public FlashNumberLabel2Delegate,
                  public FlashNumberLabel3Delegate {
public:
    static constexpr int kMenuDepth = 10;
    static constexpr int kChatBarDepth = 100;
    static constexpr int kChatPanelDepth = 101;
    /// The seconds that a reward takes to fly into the bar.
    static constexpr float kFlyTime = 1.2f;

    static Ref<BaseScene> create() { return make<BaseScene>(); }
    /// A new scene holding a plain base. It hides the node's own `scene()`, as every screen's static entry does: inside
    /// a screen, a bare `scene()` builds a new screen. Reach the scene that holds this one through `host_scene()`.
    static Ref<Scene> scene() { return Scene::with(create()); }
    /// The scene that this screen stands in, or none while it is off the stage.
    Scene* host_scene() { return Node::scene(); }
    /// Builds the top bar from the store as it is now.
    BaseScene();

    void on_enter() override;
    void on_exit() override;
    void on_exit_transition_start() override;
    /// Shows the spot, and leaves the touch to the screen's own controls.
    bool on_touch_began(const Touch& touch) override;
    /// Armed 0.8 s after the screen enters; the first press runs `on_back_key`, a second one nothing.
    void on_back() override;

    /// Shows the chat bar, tappable or not, and starts looking for unread shouts; called after the base's enter hook.
    void openChat(bool touchable);
    /// Hides the bar's plates and the phase badge, for full-screen screens; the chat bar stays as it is.
    void hideBaseScene();
    void openBaseScene();
    /// The plates stay but no longer react.
    void closeBaseMenu();

    void will_number_scroll() override {}
    void did_number_stoped() override {}
    void will_number_scroll2() override {}
    void did_number_stoped2() override {}
    void will_number_scroll3() override {}
    void did_number_stoped3() override {}

    // Refreshing.
    void updataMoney();
    void updatePhaseProgress();
    void updataTileTime();
    /// "%d:%02d", as the countdown shows minutes and seconds.
    static std::string countdown_text(int minutes, int seconds);

    // The plates.
    void nicknameCallBack();
    void goldCallBack();
    void coinCallBack();
    void tiliCallBack();
    void show_purchase_panel();
    void show_energybuy_panel();

    // The chat.
    void check_new_chat();
    void show_chat_bar();
    void show_chat_panel();
    void on_chat_panel_close();

    /// The gift's toast, or none when it holds neither coins, diamonds nor energy.
    static std::string gift_text(int coin, int diam, int energy);

    Button* nickname_plate() const { return item_nickname; }
    Button* energy_plate() const { return item_energy; }
    Button* coin_plate() const { return item_coin; }
    Button* gold_plate() const { return item_gold; }
    Menu* bar_menu() const { return menu_bar; }
    /// Where a reward of a kind flies to, in screen points.
    Vec2 coin_target() const;
    Vec2 gold_target() const;
    Vec2 energy_target() const;
    Vec2 piece_target() const;
    bool shows_pieces() const { return shows_pieces_; }

protected:
    /// What the back key does; nothing unless the screen says.
    virtual void on_back_key() {}
    BackKey back_key;

private:
    void init_UI();
    Button* add_plate(const char* picture, Vec2 anchor, Vec2 position, void (BaseScene::*tap)());
    void add_energy_plate(Vec2 corner);
    void add_piece_plate(Vec2 corner);
    void add_free_diamond_badge();
    void show_countdown(bool shown);
    void place_number(Node& number, Node& plate, int value);
    using FlyIn = void (SpecialManager::*)(Node*, int, Vec2, Vec2, float);
    void fly(const Value& payload, Vec2 target, FlyIn show);

    // The fly-ins: each flies its kind to its plate; an arrival refreshes the counters, but fragments have none here.
    void nc_need_coin_fly(const Value& fly_in);
    void nc_need_gold_fly(const Value& fly_in);
    void nc_need_energy_fly(const Value& fly_in);
    void nc_need_piece_fly(const Value& fly_in);
    void nc_coin_fly_completed() { updataMoney(); }
    void nc_gold_fly_completed() { updataMoney(); }
    void nc_energy_fly_completed() { updataMoney(); }
    void nc_piece_fly_completed() {}

    void on_reset_nickname(const Value& name);
    void nc_reset_nickname_907();
    void nc_take_gift_333(const Value& gift);
    void push_Android(const Value& push);
    void push_Android2(const Value& push);

    Weak<Button> item_nickname;
    Weak<Button> item_energy;
    Weak<Button> item_coin;
    Weak<Button> item_gold;
    Weak<Menu> menu_bar;
    Weak<Sprite> spr_time_box;
    int tili_minute = 0;
    int tili_second = 0;
    Weak<Label> lbl_time;
    Weak<Label> lbl_energy;
    int energy_shown = 0;
    Weak<FlashNumberLabel> lbl_coin;
    Weak<FlashNumberLabel2> lbl_gold;
    Weak<FlashNumberLabel3> lbl_piece;
    Weak<Sprite> spr_phase;
    Weak<ProgressBar> bar_phase;
    Weak<Label> lbl_nickname;
    Weak<ChatTicker> chat_bar;
    bool chat_bar_shown = false;
    bool chat_panel_open = false;
    /// The wardrobe opened from the hub shows fragments in place of energy, for the screen's whole life.
    bool shows_pieces_ = false;
};

}  // namespace vardel
