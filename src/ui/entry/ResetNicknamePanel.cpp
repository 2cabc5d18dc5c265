/*
 * Takes a new nickname, rejects illegal text and posts the rest as a notification. The panel
 * closes at once without waiting for an answer, so the observer handles the renaming and its
 * outcome.
 */
#include "ui/entry/ResetNicknamePanel.h"

#include "core/FileManager.h"
#include "core/Notifications.h"
#include "ui/common/PromptLayer.h"
#include "ui/entry/EntryKit.h"

namespace vardel {
namespace {

constexpr int kNameCharacters = 12;

}  // namespace

// The caller gets null if init() fails, though this init() always succeeds.
Ref<ResetNicknamePanel> ResetNicknamePanel::create(const std::string& cost_text) {
    auto panel = make<ResetNicknamePanel>();
    return panel->init(cost_text) ? panel : nullptr;
}

bool ResetNicknamePanel::init(const std::string& cost_text) {
    back_key.reset();
    const entry::LineForm form = entry::add_line_form(
        *this,
        {"pic/panel/nickname_reset/nnr_panel.png", "pic/panel/nickname_reset/nnr_bar.png", "點此輸入昵稱",
         kNameCharacters, 22, "pic/panel/nickname_reset/nnr_commit.png", cost_text},
        [this] { onBtnCommit(); });
    content_layer = form.content;
    panel_bg = form.panel;
    rename_box = form.box;
    set_panel(panel_bg);
    return true;
}

void ResetNicknamePanel::onBtnCommit() {
    const std::string name = rename_box->text();
    // An illegal name returns before the post, so the panel stays open with the text still there
    // to correct.
    if (FileManager::Inst()->is_illegal(name)) return PromptLayer::show("名稱中包含非法字符~!");
    post(notify::kOnResetNickname, name);
    remove();
}

void ResetNicknamePanel::remove() {
    back_key.reset();
    Layer::remove();
}

}  // namespace vardel
