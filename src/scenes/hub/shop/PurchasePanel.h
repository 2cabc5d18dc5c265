// The diamond shop: a bar for each product of the server's list, laid over any main scene. A tap pays for the
// product in the way that the channel's configuration gives, and the diamonds arrive by mail.
#pragma once

#include "core/Prelude.h"
#include "data/PurchaseComp.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scenes/hub/shop/PaymentBridge.h"
#include "ui/common/PopupLayer.h"

namespace vardel {

class PurchasePanel : public PopupLayer {
public:
    static Ref<PurchasePanel> create();
    PurchasePanel();

    /// Grows from `from` when it is shown with its animation; it appears in place, as it always does.
    void show_from(Vec2 from);

    void on_enter() override;
    void on_exit() override;
    void close() override;
    void on_back() override;

    /// Builds the bars again from the shop's list.
    void update_content();
    void on_bar_clicked(const ProductItem& product, int pay_id);

    // Replies.
    void _171CallBack();
    void nc_verify_iOS_107();
    void nc_verify_android_105();

    // Never called: a receipt-checked route of another store, and the grow and shrink animations.
    void send105();
    void sendPay(float);
    void do_enter();
    void do_exit();

    Menu* product_menu() const { return product_menu_; }
    const PaymentBridge& bridge() const { return bridge_; }

private:
    void init_content();
    static void hand_over(const ProductItem& product, int pay_id);

    Weak<Layer> content_layer_;
    Weak<Sprite> plate_;
    Vec2 from_;
    Weak<Menu> product_menu_;
    PaymentBridge bridge_{PaidGoods::Diamonds, *this};
};

}  // namespace vardel
