#include "ui/entry/GiftPanel.h"

#include "core/DisplayManager.h"
#include "engine/Label.h"
#include "net/NetManager.h"
#include "ui/entry/EntryKit.h"

namespace vardel {
namespace {

/// Codes are longer than this.
constexpr std::size_t kShortestCode = 8;
constexpr int kCodeCharacters = 16;
/// The gift codes of every channel.
constexpr int kAnyChannel = 0;

}  // namespace

GiftPanel::GiftPanel() {
    content_layer = add(Layer::create());
    panel_bg =
        content_layer->add_at(Sprite::create("pic/panel/setting/nnr_panel.png"), DisplayManager::Inst()->center());
    touch_area = panel_bg;
    const std::string font = DisplayManager::fangzhengFont();

    auto box = EditBox::create({262, 40}, "pic/panel/setting/nnr_bar.png", Font{font, 24});
    box->set_max_length(kCodeCharacters);
    box->set_text_color(DisplayManager::defalutColor());
    box->set_placeholder("點此輸入禮包碼");
    code_box = panel_bg->add_at(box, panel_bg->at(0.38f, 0.5f));

    auto commit = entry::picture_button("pic/panel/setting/nnr_commit.png", DisplayManager::btn_scale(),
                                        [this] { onBtnCommit(); });
    commit->add_at(Label::create("領取禮包", Font{font, 20}), commit->middle());
    panel_bg->add(entry::menu_with(commit, panel_bg->at(0.83f, 0.5f)));
}

void GiftPanel::onBtnCommit() {
    const std::string code = code_box->text();
    if (code.size() >= kShortestCode) {
        entry::wait();
        NetManager::Inst()->take_gift_333(kAnyChannel, code);
    } else {
        entry::toast(this, "禮包碼無效~!");
    }
    remove();
}

void GiftPanel::remove() {
    back_count = 0;
    Layer::remove();
}

}  // namespace vardel
