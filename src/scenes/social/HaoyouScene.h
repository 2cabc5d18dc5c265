// The social hub: the player's own dressed figure, five big buttons on the right that lead to messages, notes,
// friends, strangers and the rankings, and the world chat window beside them.
#pragma once

#include <memory>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scenes/social/ShareFlow.h"

namespace vardel {

class HaoyouScene : public Layer {
public:
    static constexpr int kToggleTag = 288119;
    static constexpr int kChatPanelTag = 4104;
    static constexpr int kChatPanelDepth = 100000;

    static Ref<Scene> scene();
    static Ref<HaoyouScene> create() { return make<HaoyouScene>(); }
    HaoyouScene();

    void backCallBack();
    void xiaoxiCallBack();
    void zhitiaoCallBack();
    void haoyouCallBack();
    void strangerCallBack();
    void paihangCallBack();
    void openChat();

    void all_message_callback_804();
    void all_paper_callback_808();
    void all_friends_callback_806();
    void strangers_callback_802();
    void competition_callback_820();
    void rank_list_callback_300();
    void _600CallBack();
    void _605CallBack();
    void _321CallBack();
    void iOS_share_finish();
    void createChatPanel();
    void displayChatItem();

    void hiddenCallback2();
    void openCallback2();
    // Further forms of the pair that nothing calls.
    void openCallback();
    void hiddenCallback();
    void shareCallBack();
    void update_news_status();

    bool is_ranking() const { return ranking_; }

    void on_enter() override;
    void on_exit_transition_start() override;
    void on_exit() override;
    void on_back() override;

private:
    void creat_view();
    void creat_Man();
    void initClothes();
    void keyBackStatus();
    void open_task_hub();
    void add_toggle(const char* picture, void (HaoyouScene::*action)());
    void show_interface(bool shown);
    Node* chat_panel() const { return child(kChatPanelTag); }

    int back_presses_ = 0;
    bool ranking_ = false;
    Menu* main_menu_;
    Sprite* share_bg_;
    Node* figure_;
    Weak<Sprite> makeup_;
    Button* messages_button_;
    Button* notes_button_;
    Button* chat_bubble_;
    std::unique_ptr<ShareFlow> share_;
};

}  // namespace vardel
