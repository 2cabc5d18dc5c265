// The world chat window: the latest messages, one line to type, and the buttons that send it as a chat message or,
// paid for, as a shout. Opened from the chat bar it is modal; the social hub keeps one open beside its buttons.
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/Clip.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextInput.h"

namespace vardel {

class ChatTableView;

class ChatPanel : public Layer {
public:
    static Ref<ChatPanel> create(bool modal) { return make<ChatPanel>(modal); }
    explicit ChatPanel(bool modal);

    void closeChatPanel();
    void btn_sendMessage();
    void btn_labaMessage();
    void after_result_of_831();
    void updateSendTime();
    void start_updatetime(int seconds);
    void schedule_count_down(float dt);
    void nc_on_emoticon(const Value& text);
    /// Adds the panel to the running scene. Nothing uses it.
    void show_panel();

    bool is_modal() const { return modal_; }
    bool is_keyboard_up() const { return keyboard_up_; }

    bool swallows_touches() const override { return modal_; }
    bool on_touch_began(const Touch& touch) override;
    void on_touch_ended(const Touch& touch) override;
    void on_enter() override;
    void on_exit() override;

private:
    void initChatPanel();
    bool on_insert(std::string_view typed);
    /// Keeps the end of a line of that width in view.
    void align_field(float width);
    void reset_field();
    void send_frame(const std::string& text, int channel);

    bool modal_;
    bool keyboard_up_ = false;
    Sprite* chat_bg_;
    Sprite* input_box_;
    Label* top_message_;
    Button* send_item_;
    TextField* text_field_;
    ClipStencil* clipper_;
    float seconds_left_ = 0;
    AtlasLabel* countdown_;
};

}  // namespace vardel
