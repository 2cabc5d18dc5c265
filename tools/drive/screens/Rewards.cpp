// The reward screens: those that nothing opens, and those that the hub opens, asked for as the hub asks.
#include "core/Shell.h"
#include "drive/Screens.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/hub/gacha/GashaponScene.h"
#include "scenes/hub/identity/IdentityPanel.h"
#include "scenes/hub/mail/MailPanel.h"
#include "scenes/hub/recharge/TotalRechargePanel.h"
#include "scenes/hub/sale/SalesPromotionLayer.h"
#include "scenes/hub/signin/DailySigninRewardPanel.h"
#include "scenes/hub/signin/NewSignin7Panel.h"
#include "scenes/hub/signin/Signin7Panel.h"
#include "scenes/hub/signin/TempSignin.h"
#include "scenes/hub/town/MainScene.h"
#include "scenes/hub/welfare/WelfarePanel.h"

namespace drive {
namespace {

using namespace vardel;

// Dereferences the singleton on each call, so the request lambdas below need no captures.
NetManager& net() {
    return *NetManager::Inst();
}

/// A hub on the stage opens the screen itself on the reply, so then the driver only asks.
template <ScreenMaker screen>
Ref<Node> unless_the_hub_opens_it() {
    // With no running scene there is no hub to answer, so control falls through to building the
    // screen. Only direct children are examined: a MainScene nested deeper would not count, and
    // the screen would be made here as well.
    if (Scene* running = stage().running_scene()) {
        for (const auto& child : running->children()) {
            if (dynamic_cast<MainScene*>(child.get())) return Node::create();
        }
    }
    // The screen is a template argument, so each instantiation is a plain function with no
    // captured state, and its address can be handed to fetch.
    return screen();
}

// Nothing opens these but the replies that the hub observes.

const Listed kExchange("ExchangeLayer", []() -> Ref<Node> {
    // Shares request 306 with GashaponScene below and differs only in the scene built. The hub
    // check is not applied, so the scene is returned even when a hub is running.
    return fetch(
        306, [] { net().gashapon_info_306(true); }, []() -> Ref<Node> { return GashaponScene::exchange_scene(); });
});

const Listed kSale("SalesPromotionLayer", []() -> Ref<Node> {
    return fetch(
        160, [] { net().flash_sale_today_160(); }, []() -> Ref<Node> { return SalesPromotionLayer::scene(); });
});

Ref<Node> tempsignin_screen() {
    return TempSignin::create();
}

const Listed kHoliday("TempSignin", []() -> Ref<Node> {
    return fetch(
        340, [] { net().temp_signin_info_340(); }, &unless_the_hub_opens_it<&tempsignin_screen>);
});

Ref<Node> newsignin7panel_screen() {
    return NewSignin7Panel::create();
}

const Listed kBrowsing("NewSignin7Panel", []() -> Ref<Node> {
    return fetch(
        312, [] { net().signin7_info_312(true); }, &unless_the_hub_opens_it<&newsignin7panel_screen>);
});

// The hub opens these too.

const Listed kGacha("GashaponScene", []() -> Ref<Node> {
    return fetch(
        306, [] { net().gashapon_info_306(true); }, []() -> Ref<Node> { return GashaponScene::scene(); });
});

Ref<Node> mail_screen() {
    // The panel shows itself, so the caller gets an empty node instead of the panel. The point
    // scales with the stage: 1000 by 600 gives (930, 510).
    MailPanel::create()->show_from({stage().size().width * 0.93f, stage().size().height * 0.85f});
    return Node::create();
}

const Listed kMail("MailPanel", []() -> Ref<Node> {
    return fetch(
        700, [] { net().all_mails_700(); }, &unless_the_hub_opens_it<&mail_screen>);
});

const Listed kIdentity("IdentityPanel", []() -> Ref<Node> {
    // The request is empty, since the form is opened through the shell without asking the server
    // first. On a 1000 by 600 stage it gets the point (500, 450).
    return fetch(
        0, [] {},
        []() -> Ref<Node> {
            shell().open_identity_form({stage().size().width / 2, stage().size().height * 0.75f});
            return Node::create();
        });
});

Ref<Node> signin7panel_screen() {
    return Signin7Panel::create();
}

const Listed kClothesCalendar("Signin7Panel", []() -> Ref<Node> {
    return fetch(
        302, [] { net().signin7_info_302(true); }, &unless_the_hub_opens_it<&signin7panel_screen>);
});

const Listed kBox("DailySigninRewardPanel", []() -> Ref<Node> {
    return fetch(
        0, [] {}, []() -> Ref<Node> { return DailySigninRewardPanel::create(); });
});

Ref<Node> totalrechargepanel_screen() {
    return TotalRechargePanel::create();
}

const Listed kRecharge("TotalRechargePanel", []() -> Ref<Node> {
    // With a hub running, this sends 304 and yields an empty node; without one, it yields the
    // panel from totalrechargepanel_screen.
    return fetch(
        304, [] { net().purchase_achievement_info_304(true); }, &unless_the_hub_opens_it<&totalrechargepanel_screen>);
});

Ref<Node> welfare_screen() {
    // Reached only when no hub is running, so the driver sends 640 only in that case. The panel is
    // shown before 640 is requested, and 630 has been asked for earlier by the entry below.
    WelfarePanel::show();
    net().achievement_info_640(true);
    return Node::create();
}

const Listed kWelfare("WelfarePanel", []() -> Ref<Node> {
    return fetch(
        630, [] { net().welfare_info_630(); }, &unless_the_hub_opens_it<&welfare_screen>);
});

}  // namespace
}  // namespace drive
