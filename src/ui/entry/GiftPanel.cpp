/*
 * Turns a line form into the gift-code panel: the constructor builds it and keeps its nodes, and
 * the commit button checks the typed code, sends it or refuses it, then closes the panel.
 */
#include "ui/entry/GiftPanel.h"

#include "net/NetManager.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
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
    const entry::LineForm form =
        entry::add_line_form(*this,
                             {"pic/panel/setting/nnr_panel.png", "pic/panel/setting/nnr_bar.png", "點此輸入禮包碼",
                              kCodeCharacters, 24, "pic/panel/setting/nnr_commit.png", "領取禮包"},
                             [this] { onBtnCommit(); });
    content_layer = form.content;
    panel_bg = form.panel;
    code_box = form.box;
    set_panel(panel_bg);
}

void GiftPanel::onBtnCommit() {
    const std::string code = code_box->text();
    if (code.size() >= kShortestCode) {
        // The loading cover goes up before the request leaves.
        Loading2::Inst()->show_loading();
        NetManager::Inst()->take_gift_333(kAnyChannel, code);
    } else {
        PromptLayer::show("禮包碼無效~!");
    }
    // Both branches close the panel, so after a refusal the player opens it again to retype. This
    // comes last because code_box belongs to the panel.
    remove();
}

void GiftPanel::remove() {
    back_key.reset();
    Layer::remove();
}

}  // namespace vardel
