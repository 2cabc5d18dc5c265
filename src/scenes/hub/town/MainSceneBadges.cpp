// What the hub does by itself: badges, the pop-ups on arrival, the notice of a newer version, and the date.
#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "engine/Label.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/company/tryst/TrystProgress.h"
#include "scenes/company/tryst/TrystScene.h"
#include "scenes/hub/signin/DailySigninRewardPanel.h"
#include "scenes/hub/town/MainScene.h"
#include "ui/common/Loading2.h"

namespace vardel {
namespace {

constexpr auto kBadge = "res/pic/new.png";
constexpr int kTrystProgressDepth = 50;

// Each tag is the key by which set_badge() finds a badge among its node's children, so it must not
// clash with another child's tag on the same node.
enum BadgeTag {
    kMailBadge = 171,
    kSocialBadge = 173,
    kEnergyBadge = 174,
    kSigninBadge = 175,
    kGashaponBadge = 182,
    kWelfareBadge = 185
};

}  // namespace

// Safe to repeat with the same state: the lookup by tag keeps a second badge from being stacked on
// the first, and hiding removes by that tag. A badge already there keeps its old position, even if
// a new one is passed. A null node is skipped.
void MainScene::set_badge(Node* node, bool shown, Vec2 position, int tag) {
    if (!node) return;
    if (!shown) return node->remove_child(tag);
    if (!node->child(tag)) node->add_at(Sprite::create(kBadge), position, 0, tag);
}

// Brings four badges in line with the current news, removing as well as adding, so it can run
// again after any change. The mail and café badges need a count of at least 1, while the energy
// and sign-in flags must equal 1 exactly. The mail badge hangs on the envelope and therefore
// floats with it.
void MainScene::update_news_status() {
    const auto* news = DataManager::Inst()->getNews();
    set_badge(envelope_, news->I >= 1, {26, 54}, kMailBadge);
    set_badge(cafe_item_, news->M + news->P >= 1, {164, 140}, kSocialBadge);
    set_badge(energy_button_, news->EL1 == 1 || news->EL2 == 1, {24, 74}, kEnergyBadge);
    set_badge(signin_button_, news->S7 == 1, {20, 74}, kSigninBadge);
}

// One badge stands for two stores: new counts of 0 and 2 show it, and it goes when the sum falls
// to 0.
void MainScene::check_welfare_new() {
    auto* store = DataManager::Inst();
    set_badge(welfare_button_, store->getWelfare()->getNewCount() + store->getAchievement()->getNewCount() >= 1,
              {20, 74}, kWelfareBadge);
}

// Zero is the value that shows this badge; any other number takes it away.
void MainScene::check_free_gashapon() {
    set_badge(gashapon_button_, DataManager::Inst()->getOperation()->getFreePoint() == 0, {20, 74}, kGashaponBadge);
}

// Opens at most one pop-up: with S7 at 1 the daily check is not started from here. No finger has
// tapped, so tap_valid is raised by hand before the button's handler is borrowed.
void MainScene::start_arrival_sequence() {
    if (DataManager::Inst()->getNews()->S7 == 1) {
        tap_valid = true;
        return qiandaoCallBack();
    }
    check_dailysignin();
}

void MainScene::check_dailysignin() {
    after(0.1f, &MainScene::update_dailysignin);
}

// DS is read when the 0.1 second delay has run out, so a change during the wait still counts.
void MainScene::update_dailysignin() {
    if (DataManager::Inst()->getNews()->DS == 1) DailySigninRewardPanel::show(hub_scene());
}

void MainScene::checkVersion() {
    // Only a flag or a number tells of a newer version; a text of any kind is no notice.
    if (!records::reply_flag(DataManager::Inst()->getLogin()->config()["ver"])) return;
    // The null delegate means that no button answer comes back to this scene.
    auto box = OVMessageBox::create_with_message("檢測到您當前不是最新版本!\n請前往應用商店更新~!", nullptr,
                                                 OV_AVATAR_TYPE::None, OV_BUTTON_TYPE::Notice, false);
    add_at(box, DisplayManager::Inst()->center(), OVMessageBox::kLowDepth);
}

// The entrance hangs on layer Three and so scrolls with it. Every call adds another menu and
// label, so call it once for a town.
void MainScene::showTrystEntrance() {
    Node* three = town_layer(TownLayer::Three);
    auto pressed = Sprite::create("pic/tryst/tryst_entrance.png");
    pressed->set_scale(1.012f);
    auto item =
        Button::with_looks(Sprite::create("pic/tryst/tryst_entrance.png"), pressed, {}, [this] { onBtnStartTryst(); });
    const Vec2 at{0.5f * three->width() - 13, DisplayManager::Inst()->halfH() - 12};
    auto menu = Menu::at_origin({item});
    menu->set_position(at);
    item->set_position({});
    three->add(menu);
    three->add_at(Label::create("約會僅在周2.4.6.日開啟", {DisplayManager::fangzhengFont(), 13}), at + Vec2(5, -38));
}

// Asks first and sends nothing itself. The scene passes itself as the delegate, and the answer
// arrives in message_box_did_selected_button().
void MainScene::onBtnStartTryst() {
    if (!tapped("点击 - 约会")) return;
    auto box =
        OVMessageBox::create_with_message("是否開始約會?", this, OV_AVATAR_TYPE::None, OV_BUTTON_TYPE::YesNo, false);
    const auto* display = DisplayManager::Inst();
    const float y = 0.48f * box->height();
    auto cost = Label::create(fmt::format("每次消耗 {}", DataManager::Inst()->getPlayer()->tryst_c),
                              {DisplayManager::fangzhengFont(), 20});
    box->add_at(cost, {display->halfW(), y}, 3);
    auto heart = Sprite::create("res/pic/clothesScene/gj_xin.png");
    heart->set_scale(0.85f);
    // The heart follows the text's width: with a label 100 wide it sits 50 + 16 = 66 right of the
    // middle.
    box->add_at(heart, {display->halfW() + cost->width() / 2 + 16, y}, 2);
    box->show();
}

// The box leaves whichever button was pressed; a confirmed yes/no question alone goes on to the
// request. The loading cover shown here is taken down by after_start_tryst_621().
void MainScene::message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) {
    box->animation_out();
    if (type != OV_BUTTON_TYPE::YesNo || tag != OV_BUTTON_TAGS::Confirm) return;
    Loading2::Inst()->show_loading();
    NetManager::Inst()->take_tryst_task_621();
}

// The cover goes first, so it does not stay up when no scene can be created and the hub remains.
// Without user data the scene is asked for with an empty id.
void MainScene::after_start_tryst_621() {
    Loading2::Inst()->remove();
    const auto& tryst = DataManager::Inst()->getTryst()->getUserData();
    if (auto chat = TrystScene::create(tryst ? tryst->id : std::string())) stage().replace_scene(chat);
}

void MainScene::after_fetch_tryst_info_620() {
    after(1.0f, &MainScene::check_tryst_progress);
}

// Statuses other than 2 and 3 show no bar, and neither does missing user data or a failed create.
void MainScene::check_tryst_progress() {
    const auto& tryst = DataManager::Inst()->getTryst()->getUserData();
    if (!tryst || (tryst->status != 2 && tryst->status != 3)) return;
    auto bar = TrystProgress::create(tryst->seconds_span, tryst->left_time);
    if (!bar) return;
    const Size size = bar->sizeOfContent();
    // Half the height plus 2 leaves a small gap under the bar: at a height of 40 its middle is at
    // y = 22.
    add_at(bar, {DisplayManager::Inst()->W() / 2, 2 + size.height / 2}, kTrystProgressDepth);
}

}  // namespace vardel
