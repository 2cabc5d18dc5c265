// The screens of this feature that nothing opens yet, or that a script opens directly.
#include "core/ConfigManager.h"
#include "core/Prelude.h"
#include "core/Shell.h"
#include "data/Components.h"
#include "data/DataManager.h"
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
#include "scenes/hub/welfare/WelfarePanel.h"
#include "ui/common/BaseScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/OVMessageBox.h"
#include "ui/common/OVMessageBox2.h"
#include "ui/common/PromptLayer.h"
#include "ui/common/RewardPanel.h"

namespace drive {

using namespace vardel;

namespace {

const Listed kTotalRechargePanel("TotalRechargePanel", []() -> Ref<Node> {
    return fetch(
        304, [] { NetManager::Inst()->purchase_achievement_info_304(true); },
        []() -> Ref<Node> { return TotalRechargePanel::create(); });
});

const Listed kWelfarePanel("WelfarePanel", []() -> Ref<Node> {
    return fetch(
        630, [] { NetManager::Inst()->welfare_info_630(); },
        []() -> Ref<Node> {
            WelfarePanel::show();
            NetManager::Inst()->achievement_info_640(true);
            return Node::create();
        });
});

const Listed kSignin7Panel("Signin7Panel", []() -> Ref<Node> {
    return fetch(
        302, [] { NetManager::Inst()->signin7_info_302(true); }, []() -> Ref<Node> { return Signin7Panel::create(); });
});

const Listed kDailySigninRewardPanel("DailySigninRewardPanel", []() -> Ref<Node> {
    return fetch(
        0, [] {}, []() -> Ref<Node> { return DailySigninRewardPanel::create(); });
});

const Listed kExchangeLayer("ExchangeLayer", []() -> Ref<Node> {
    return fetch(
        306, [] { NetManager::Inst()->gashapon_info_306(true); },
        []() -> Ref<Node> { return GashaponScene::exchange_scene(); });
});

const Listed kSalesPromotionLayer("SalesPromotionLayer", []() -> Ref<Node> {
    return fetch(
        160, [] { NetManager::Inst()->flash_sale_today_160(); },
        []() -> Ref<Node> { return SalesPromotionLayer::scene(); });
});

const Listed kTempSignin("TempSignin", []() -> Ref<Node> {
    return fetch(
        340, [] { NetManager::Inst()->temp_signin_info_340(); }, []() -> Ref<Node> { return TempSignin::create(); });
});

const Listed kNewSignin7Panel("NewSignin7Panel", []() -> Ref<Node> {
    return fetch(
        312, [] { NetManager::Inst()->signin7_info_312(true); },
        []() -> Ref<Node> { return NewSignin7Panel::create(); });
});

const Listed kIdentityPanel("IdentityPanel", []() -> Ref<Node> {
    return fetch(
        0, [] {},
        []() -> Ref<Node> {
            shell().open_identity_form({stage().size().width / 2, stage().size().height * 0.75f});
            return Node::create();
        });
});

const Listed kMailPanel("MailPanel", []() -> Ref<Node> {
    return fetch(
        700, [] { NetManager::Inst()->all_mails_700(); },
        []() -> Ref<Node> {
            auto panel = MailPanel::create();
            panel->show_from({stage().size().width * 0.93f, stage().size().height * 0.85f});
            return Node::create();
        });
});

const Listed kGashaponScene("GashaponScene", []() -> Ref<Node> {
    return fetch(
        306, [] { NetManager::Inst()->gashapon_info_306(true); }, []() -> Ref<Node> { return GashaponScene::scene(); });
});

}  // namespace
}  // namespace drive
