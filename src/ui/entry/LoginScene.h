// The game's own login: a saved login runs by itself, or the player logs in, registers or logs in by device; a
// player without a nickname then names herself here before the hub opens.
#pragma once

#include <map>
#include <string>

#include "core/Prelude.h"
#include "engine/Menu.h"

namespace vardel {

class LoginScene : public Layer {
public:
    static Ref<Scene> scene();
    LoginScene();

    /// Builds the three views once, and an empty container to show them in.
    void create_views();
    void show_registview();
    void show_loginview();
    void show_nicknameview();
    /// Null until the views are built.
    Node* view(const std::string& key) const;
    Layer* getViewContainer() const { return view_container; }

    // Requests from the views.
    void fast_login(Button* item);
    void start_login(const Value& request);
    void start_regist(const Value& request);

    // Replies.
    void fast_login_callback_900();
    void account_login_callback_901();
    void game_login_callback_902();
    void account_regist_callback_903();
    void save_nickname_callback_904();
    void get_info_999(const Value& content);

    void on_enter() override;
    void on_exit() override;

private:
    /// True when a saved login was sent.
    bool try_auto_login();
    void show_manual_views();
    void empty_container();

    std::map<std::string, Ref<Node>> views;
    Value login_request;
    Layer* view_container = nullptr;
};

}  // namespace vardel
