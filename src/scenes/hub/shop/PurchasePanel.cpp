/*
 * Lays a bar for each product over the running scene and turns a tap on a bar into the way of
 * paying that pay_route picks. Entering registers the reply handlers and then builds the plate and
 * the bars; leaving drops the handlers and stops the bridge. On the bridge and channel routes the
 * product travels through values kept by JNIController, which hand_over fills before the payment
 * starts and which later steps read back. The replies report the charge as successful and post the
 * money notification.
 */
#include "scenes/hub/shop/PurchasePanel.h"

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/JNIController.h"
#include "core/Notifications.h"
#include "core/SettingKeys.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "engine/Host.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
#include "ui/common/Waiting.h"

namespace vardel {
namespace {

constexpr auto kBought = "鑽石購買成功~!";
constexpr int kOwnChannel = 201;

struct Pile {
    const char* picture;
    float rotation;
};

/// The larger the product, the larger the heap of diamonds on its bar; the first has none.
Pile pile_for(int index) {
    // Index 0 has no heap, 1 and 2 share the small one, 3 and 4 the large one, and 5 onwards the
    // huge one, so a longer list needs no new case.
    if (index <= 0) return {nullptr, 0};
    if (index <= 2) return {"res/pic/panel/iap/diam_bit.png", -22};
    if (index <= 4) return {"res/pic/panel/iap/diam_large.png", -14};
    return {"res/pic/panel/iap/diam_huge.png", -10};
}

/// The pictures of bought and never-bought bars; a channel may have looks of its own.
std::pair<const char*, const char*> bar_looks() {
    // Both strings are patterns whose {} takes the product's index: index 2 with the default look
    // gives iap_bar_2.png once bought and iap_bar_2x2.png before. A channel's own look applies
    // only when the configuration also says product 1.
    if (records::reply_int(DataManager::Inst()->getLogin()->config()["product"]) == 1) {
        if (ConfigManager::Inst()->can == kOwnChannel) {
            return {"pic/panel/iap/iap_bar4_{}.png", "pic/panel/iap/iap_bar4_{}x2.png"};
        }
        return {"pic/panel/iap/iap_bar3_{}.png", "pic/panel/iap/iap_bar3_{}x2.png"};
    }
    return {"pic/panel/iap/iap_bar_{}.png", "pic/panel/iap/iap_bar_{}x2.png"};
}

// Builds a new sprite at each call, since a button's normal and pressed looks each need their own
// bar and heap.
Ref<Sprite> bar_sprite(const std::string& picture, const Pile& pile, float scale) {
    auto bar = Sprite::create(picture);
    bar->set_scale(scale);
    if (pile.picture) {
        auto heap = Sprite::create(pile.picture);
        heap->set_rotation(pile.rotation);
        bar->add_at(heap, {63.96f, 54.5f});
    }
    return bar;
}

}  // namespace

Ref<PurchasePanel> PurchasePanel::create() {
    return make<PurchasePanel>();
}

PurchasePanel::PurchasePanel() {
    content_layer_ = add(Layer::create());
}

void PurchasePanel::show_from(Vec2 from) {
    from_ = from;
    if (Scene* running = stage().running_scene()) running->add(this);
}

void PurchasePanel::on_enter() {
    PopupLayer::on_enter();
    // The login kind decides which receipt reply is listened for: 107 for kind 0, matching the
    // StoreReceipt route, and 105 for kinds 1 and 2. Other kinds get just the 171 confirmation
    // registered below.
    switch (ConfigManager::Inst()->baiOrYijie) {
        case 0:
            Waiting::on_reply(*this, 107, [this] { nc_verify_iOS_107(); });
            break;
        case 1:
        case 2:
            Waiting::on_reply(*this, 105, [this] { nc_verify_android_105(); });
            break;
        default:
            break;
    }
    // Whoever sent it: the bridge, or the hub's poll while the shop is open over it.
    Waiting::on_reply(*this, 171, [this] { _171CallBack(); });
    init_content();
}

void PurchasePanel::on_exit() {
    stop_observing();
    bridge_.stop();
    PopupLayer::on_exit();
}

void PurchasePanel::init_content() {
    Layer* content = content_layer_;
    // A panel that enters again keeps its plate; only the bars are rebuilt.
    if (plate_) return update_content();
    const auto* display = DisplayManager::Inst();
    auto plate = Sprite::create("res/pic/panel/iap/iap_plane.png");
    plate_ = content->add_at(plate, display->center());
    set_panel(plate_);
    auto caption = Label::create("購買的鑽石會通過郵件發放!", {DisplayManager::fangzhengFont(), 20},
                                 DisplayManager::defalutColor());
    plate->add_at(caption, plate->at(0.5f, 0.93f));
    content->add_at(Sprite::create("res/pic/txt_close.png"), {display->halfW(), 0.14f * display->H()});
    update_content();
}

void PurchasePanel::update_content() {
    if (Menu* old = product_menu_) old->remove();
    const auto [bought, fresh] = bar_looks();
    auto* shop = DataManager::Inst()->getPurchase();
    auto menu = Menu::create();
    const auto& products = shop->products();
    for (int i = 0; i < static_cast<int>(products.size()); ++i) {
        // A copy, because the tap handler outlives this loop and must not depend on the shop's
        // list staying unchanged.
        const ProductItem product = products[i];
        const std::string picture = fmt::format(fmt::runtime(shop->has_purchased(product.id) ? bought : fresh), i);
        const Pile pile = pile_for(i);
        // Pay ids count from 1 in list order: the bar at index 2 pays under 3, which the bridge
        // later confirms as vardel_3. Reordering the list therefore changes what a bar is
        // confirmed as.
        const int pay_id = i + 1;
        auto item =
            Button::with_looks(bar_sprite(picture, pile, 1), bar_sprite(picture, pile, DisplayManager::btn_scale()), {},
                               [this, product, pay_id] { on_bar_clicked(product, pay_id); });
        item->set_tag(pay_id);
        item->user_value = product.id;
        menu->add(item);
    }
    menu->align_in_column(9);
    menu->set_position(menu->position() + Vec2(-8, -18));
    product_menu_ = content_layer_->add(menu);
}

// Must run before the payment is started. The bridge reads the pay id for the order, the payment
// and the confirmation, and the gold amount for the charge report, so a call in between would
// change a purchase already under way.
void PurchasePanel::hand_over(const ProductItem& product, int pay_id) {
    JNIController::setChannelId(ConfigManager::Inst()->can);
    JNIController::setGoldStatus(product.diam);
    JNIController::setPlayerName(DataManager::Inst()->getShow()->nickname());
    JNIController::setProductId(product.id);
    JNIController::setSidId(DataManager::Inst()->getLogin()->obtain_sid());
    JNIController::setPayId(pay_id);
}

void PurchasePanel::on_bar_clicked(const ProductItem& product, int pay_id) {
    const auto* config = ConfigManager::Inst();
    auto* store = DataManager::Inst();
    switch (pay_route(config->can, config->baiOrYijie, config->openPay)) {
        case PayRoute::Nothing:
            break;
        case PayRoute::IntentOnly:
            store->onEvent("支付意向", "支付界面", "点击购买钻石");
            break;
        case PayRoute::StoreReceipt:
            Loading2::Inst()->show_loading();
            store->onChargeRequest(store->getLogin()->obtain_UUID(), fmt::format("{}鑽石", product.diam), product.money,
                                   product.diam);
            NetManager::Inst()->verify_order_iOS_107("", product.id);
            break;
        case PayRoute::Bridge:
            // Tested before hand_over, which overwrites the pay id: with product 2 being paid, a
            // tap on product 3 would otherwise make the confirmation say vardel_3.
            if (!bridge_.takes_taps()) break;
            hand_over(product, pay_id);
            bridge_.start();
            break;
        case PayRoute::Channel:
            // Refused until the hub confirms the last payment: a second one would take its pay id, and the one
            // confirmation would credit only one of the two.
            if (bridge_.is_busy() || JNIController::getSmsStatus() != 0) break;
            hand_over(product, pay_id);
            // This route asks for no order and starts no poll, so bridge_ stays idle and the
            // status word is what holds back the next tap.
            JNIController::isGamePay(pay_id);
            break;
    }
}

void PurchasePanel::_171CallBack() {
    // Clears the order id that the bridge stored when the order was created, and flushes at once
    // so that a settled order does not linger in the saved settings.
    settings().set(setting::kOrderId171, "");
    settings().flush();
    DataManager::Inst()->onChargeSuccess(JNIController::getCpOrderId());
    post(notify::kUpdataMoney);
}

void PurchasePanel::nc_verify_iOS_107() {
    DataManager::Inst()->onChargeSuccess(DataManager::Inst()->getLogin()->obtain_UUID());
    update_content();
    post(notify::kUpdataMoney);
    PromptLayer::show(kBought);
}

void PurchasePanel::nc_verify_android_105() {
    update_content();
    DataManager::Inst()->onChargeSuccess(JNIController::getCpOrderId());
    post(notify::kUpdataMoney);
    PromptLayer::show(kBought);
}

void PurchasePanel::send105() {
    const std::string order = JNIController::getCpOrderId();
    DataManager::Inst()->onChargeRequest(order, fmt::format("{}鑽石", JNIController::getGoldStatus()),
                                         JNIController::getMoneyStatus() / 100, JNIController::getGoldStatus());
    NetManager::Inst()->verify_order_android_105(order, JNIController::getProductId());
}

void PurchasePanel::sendPay(float) {
    Loading2::Inst()->remove();
    update_content();
    DataManager::Inst()->onChargeSuccess(JNIController::getCpOrderId());
    post(notify::kUpdataMoney);
    PromptLayer::show("購買結果請去郵件確認.");
}

void PurchasePanel::do_enter() {
    Layer* content = content_layer_;
    // The layer rests at {0, 0}, so its position is an offset, and subtracting the centre turns
    // the screen point from_ into one. With the centre at (400, 300), a from_ of (100, 200) starts
    // it at (-300, -100).
    content->set_position(from_ - DisplayManager::Inst()->center());
    content->set_scale(0.1f);
    content->run(act::ease(Ease::ElasticOut, act::together({act::move_to(0.8f, {0, 0}), act::scale_to(0.8f, 1)})));
}

void PurchasePanel::do_exit() {
    Layer* content = content_layer_;
    content->run(act::sequence(
        {act::ease(Ease::ElasticIn, act::together({act::move_to(0.6f, from_ - DisplayManager::Inst()->center()),
                                                   act::scale_to(0.6f, 0.1f)})),
         act::call([this] { close(); })}));
}

void PurchasePanel::close() {
    AudioManager::Inst()->goback_effect();
    back_key.reset();
    remove();
}

}  // namespace vardel

namespace vardel {

void PurchasePanel::on_back() {
    // Closes only when back_key accepts the press; close then resets it before removing the panel.
    const bool acts = back_key.press("PurchasePanel");
    if (acts) close();
}

}  // namespace vardel
