// A small panel over the strangers screen in which the player types a nickname and sends that player a friend request.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Sprite.h"
#include "engine/TextInput.h"

namespace vardel {

class FindPanel : public Layer {
public:
    static constexpr int kDepth = 20000;

    static Ref<FindPanel> create() { return make<FindPanel>(); }
    FindPanel();

    void btn_find_callback();
    void btn_back_callback();
    void find_callback_801();
    /// Shows its own toast when the nickname may not be searched for.
    static bool check_nickname(const std::string& text);

    EditBox* edit_box() const { return edit_box_; }

    bool on_touch_began(const Touch&) override { return true; }
    void on_back() override;
    void on_enter() override;
    void on_exit() override;

private:
    void initView();

    Sprite* frame_;
    int back_presses_ = 0;
    EditBox* edit_box_;
};

}  // namespace vardel
