// The player's house: the girl in her working outfit in front of the chosen house, the ways to the daily tasks, the
// wardrobe and the friends, a slide-in list for looking at, buying and moving into houses, and the three mini-games,
// each open once the company has come far enough.
#pragma once

#include "ui/common/BaseScene.h"
#include "ui/common/OVMessageBox.h"

namespace vardel {

class HomeTableView;

class HomeLayer : public BaseScene, public OVMessageBoxDelegate {
public:
    static constexpr int kBackgroundTag = 559240;
    static constexpr int kTableTag = 489335;
    static constexpr int kFigureDepth = 10;
    static constexpr int kButtonDepth = 20;
    static constexpr int kBoxDepth = 4000;

    static Ref<Scene> scene();
    static Ref<HomeLayer> create();
    HomeLayer() = default;

    void on_enter() override;
    void on_exit_transition_start() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) override;

    void gongsiCallBack();
    void huanzhuangCallBack();
    void haoyouCallBack();
    void backCallBack();
    void saveCallBack();
    void qiehuanCallBack();
    void gameCallBack(int tag);
    void gameCallBack2();

    bool is_list_open() const { return list_open; }
    /// The selected house's entry in the template, or null.
    Value selected_house() const;
    /// The "id" of the selected house in the template.
    int selected_id() const;

protected:
    void on_back() override;

private:
    bool init();
    void creat_View();
    void creat_game_buttons();
    void creat_Man();
    void initClothes();
    void show_house_picture(int id);
    void updataBg();
    void _huanzhuangCallBack();
    void _500CallBack();
    void _600CallBack();
    void _705CallBack();
    void _800CallBack();
    void keyBackStatus(float = 0);
    void openButton(float = 0);
    void openTouch(float = 0);
    void play_music(float = 0);
    void manAction1();
    void manAction2();
    void go_wardrobe();
    Vec2 panel_closed() const;
    Vec2 panel_open() const;

    bool list_open = false;
    Weak<Sprite> figure_node;
    Weak<Sprite> face_sprite;
    Weak<Sprite> list_panel;
    Weak<Sprite> makeup_;
    Weak<Label> title_label;
    Weak<HomeTableView> house_table;
    int back_count = 0;
    Weak<Button> back_item;
    Weak<Sprite> switch_frame;
    Weak<Button> switch_item;
    bool touchOn = false;
};

}  // namespace vardel
