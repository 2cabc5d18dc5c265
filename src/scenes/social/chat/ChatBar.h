// The bar near the top of a main screen that plays the world chat's shouts one after another, with a plate that
// counts the unread ones. A tap on it opens the chat window.
#pragma once

#include <string>

#include "core/Shell.h"
#include "engine/Label.h"
#include "engine/Menu.h"

namespace vardel {

class ChatBar : public ChatTicker {
public:
    static Ref<ChatBar> create() { return make<ChatBar>(); }
    ChatBar();

    void isTouchOpen(bool open) override;
    /// The scene base's count of shouts after the cursor.
    void update_num(int unread) override;
    /// Plays the next unread shout, or becomes idle.
    void update_display() override;

    void display_chat();
    void display_chat_content(const std::string& name, const std::string& text);
    void display_next_chat();
    void show_nmu_plate();
    void onClicked();
    void remove_bar() { remove(); }
    void do_enter() {}
    void do_exit() {}

    bool is_idle() const { return idle_; }

    // The FlashNumberLabel delegate.
    void will_number_scroll() {}
    void did_number_stoped() {}

    void on_enter() override;
    void on_exit() override;

private:
    bool idle_ = true;
    Menu* menu_;
    Button* bar_;
    Node* line_holder_;
    Weak<Node> plate_;
    Weak<AtlasLabel> plate_number_;
    Weak<Label> name_label_, text_label_;
};

}  // namespace vardel
