#include "ui/entry/ResetNicknamePanel.h"

#include "core/DisplayManager.h"
#include "core/FileManager.h"
#include "core/Notifications.h"
#include "engine/Label.h"
#include "ui/entry/EntryKit.h"

namespace vardel {

Ref<ResetNicknamePanel> ResetNicknamePanel::create(const std::string& cost_text) {
    auto panel = make<ResetNicknamePanel>();
    return panel->init(cost_text) ? panel : nullptr;
}

bool ResetNicknamePanel::init(const std::string& cost_text) {
    back_count = 0;
    const std::string font = DisplayManager::fangzhengFont();
    content_layer = add(Layer::create());
    panel_bg = content_layer->add_at(Sprite::create("pic/panel/nickname_reset/nnr_panel.png"),
                                     DisplayManager::Inst()->center());
    touch_area = panel_bg;

    auto box = EditBox::create({262, 40}, "pic/panel/nickname_reset/nnr_bar.png", Font{font, 22});
    box->set_max_length(12);
    box->set_text_color(DisplayManager::defalutColor());
    box->set_placeholder("點此輸入昵稱");
    rename_box = panel_bg->add_at(box, panel_bg->at(0.38f, 0.5f));

    auto commit = entry::picture_button("pic/panel/nickname_reset/nnr_commit.png", DisplayManager::btn_scale(),
                                        [this] { onBtnCommit(); });
    commit->add_at(Label::create(cost_text, Font{font, 20}), commit->middle());
    panel_bg->add(entry::menu_with(commit, panel_bg->at(0.83f, 0.5f)));
    return true;
}

void ResetNicknamePanel::onBtnCommit() {
    const std::string name = rename_box->text();
    if (FileManager::Inst()->is_illegal(name)) return entry::toast(this, "名稱中包含非法字符~!");
    post(notify::kOnResetNickname, name);
    remove();
}

void ResetNicknamePanel::remove() {
    back_count = 0;
    Layer::remove();
}

}  // namespace vardel
