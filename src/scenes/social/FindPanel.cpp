#include "scenes/social/FindPanel.h"

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/FileManager.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "scenes/social/SocialText.h"
#include "scenes/social/SocialWidgets.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"

namespace vardel {

namespace {
constexpr int kLongestText = 30;

bool is_sensitive(std::string_view text) {
    return FileManager::Inst()->is_illegal(text);
}
}  // namespace

FindPanel::FindPanel() {
    set_touch_enabled(true);
    initView();
}

void FindPanel::initView() {
    frame_ = add_at(Sprite::create("res/pic/haoyoupaihang/find_kuang.png"), DisplayManager::Inst()->center());
    const Size frame = frame_->size();
    auto box = EditBox::create({300, 40}, "res/pic/loginScene/99.png", social::font(24));
    box->set_max_length(kLongestText);
    box->set_text_color(kWhite);
    box->set_placeholder("請輸入玩家昵稱");
    edit_box_ = frame_->add_at(box, {0.5f * frame.width, 0.54f * frame.height});
    social::add_button(*frame_, social::picture_button("res/pic/common/btn_find.png", [this] { btn_find_callback(); }),
                       {0.5f * frame.width - 90, 0.2f * frame.height});
    social::add_button(*frame_,
                       social::picture_button("res/pic/common/btn_goback1.png", [this] { btn_back_callback(); }),
                       {0.5f * frame.width + 90, 0.2f * frame.height});
}

void FindPanel::on_enter() {
    observe(reply_name(801), &FindPanel::find_callback_801);
    // Until then a press stops here, short of the screen below.
    set_holds_back(true);
    after(0.8f, "arm back", [this] { set_back_armed(true); });
}

void FindPanel::on_exit() {
    stop_observing();
}

bool FindPanel::check_nickname(const std::string& text) {
    const auto fault = social_text::check_nickname(text, is_sensitive);
    if (fault == social_text::NicknameFault::Fine) return true;
    PromptLayer::show(social_text::nickname_toast(fault));
    return false;
}

void FindPanel::btn_find_callback() {
    edit_box_->close_keyboard();
    const std::string text = edit_box_->text();
    if (!check_nickname(text)) return;
    Loading2::Inst()->show_loading();
    NetManager::Inst()->search_other_801(text);
}

void FindPanel::find_callback_801() {
    Loading2::Inst()->remove();
    PromptLayer::show("好友請求發送成功");
}

void FindPanel::on_back() {
    log_info("===== FindPanel  children_num: {}", ++back_presses_);
    if (back_presses_ == 1) {
        btn_back_callback();
    } else {
        back_presses_ = 0;
    }
}

void FindPanel::btn_back_callback() {
    AudioManager::Inst()->goback_effect();
    back_presses_ = 0;
    remove();
}

}  // namespace vardel
