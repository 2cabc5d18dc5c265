// The screens that nothing in the game opens, for the `open` command.
#include "core/ConfigManager.h"
#include "core/Prelude.h"
#include "core/Shell.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "drive/Commands.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "platform/PhoneSheet.h"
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

/// Signs in with the saved account when nothing has yet, asks for a screen's data as the hub does, and opens the
/// screen when the reply comes.
class Fetch : public Node {
public:
    using Request = void (*)();
    using Screen = Ref<Node> (*)();
    Fetch(int cid, Request request, Screen screen) : cid_(cid), request_(request), screen_(screen) {}

    void on_enter() override {
        if (!DataManager::Inst()->getLogin()->obtain_sid().empty()) return ask();
        observe(reply_name(901), [] { NetManager::Inst()->login_game_server_902(); });
        observe(reply_name(902), [this] { ask(); });
        ConfigManager& config = *ConfigManager::Inst();
        NetManager::Inst()->account_login_901(config.saved_account(), config.saved_password());
    }

private:
    void ask() {
        if (cid_ == 0) return open();
        observe(reply_name(cid_), [this] { open(); });
        request_();
    }
    void open() {
        const Ref<Node> keep = this;
        remove();
        const Ref<Node> screen = screen_();
        if (auto* scene = dynamic_cast<Scene*>(screen.get())) return stage().replace_scene(scene);
        stage().running_scene()->add(screen, kPanelDepth);
    }
    static constexpr int kPanelDepth = 100;
    int cid_;
    Request request_;
    Screen screen_;
};

template <int Cid>
Ref<Node> fetch(Fetch::Request request, Fetch::Screen screen) {
    return make<Fetch>(Cid, request, screen);
}

/// A scene replaces the running one; anything else is laid over it.
const std::map<std::string, Ref<Node> (*)()> kScreens = {
    {"PhoneSheet", []() -> Ref<Node> { return make<platform::PhoneSheet>(); }},
    // Until the hub opens them.
    {"TotalRechargePanel",
     []() -> Ref<Node> {
         return fetch<304>([] { NetManager::Inst()->purchase_achievement_info_304(true); },
                           []() -> Ref<Node> { return TotalRechargePanel::create(); });
     }},
    {"WelfarePanel",
     []() -> Ref<Node> {
         return fetch<630>([] { NetManager::Inst()->welfare_info_630(); },
                           []() -> Ref<Node> {
                               WelfarePanel::show();
                               NetManager::Inst()->achievement_info_640(true);
                               return Node::create();
                           });
     }},
    {"Signin7Panel",
     []() -> Ref<Node> {
         return fetch<302>([] { NetManager::Inst()->signin7_info_302(true); },
                           []() -> Ref<Node> { return Signin7Panel::create(); });
     }},
    {"DailySigninRewardPanel",
     []() -> Ref<Node> { return fetch<0>([] {}, []() -> Ref<Node> { return DailySigninRewardPanel::create(); }); }},
    // Nothing opens these.
    {"ExchangeLayer",
     []() -> Ref<Node> {
         return fetch<306>([] { NetManager::Inst()->gashapon_info_306(true); },
                           []() -> Ref<Node> { return GashaponScene::exchange_scene(); });
     }},
    {"SalesPromotionLayer",
     []() -> Ref<Node> {
         return fetch<160>([] { NetManager::Inst()->flash_sale_today_160(); },
                           []() -> Ref<Node> { return SalesPromotionLayer::scene(); });
     }},
    {"TempSignin",
     []() -> Ref<Node> {
         return fetch<340>([] { NetManager::Inst()->temp_signin_info_340(); },
                           []() -> Ref<Node> { return TempSignin::create(); });
     }},
    {"NewSignin7Panel",
     []() -> Ref<Node> {
         return fetch<312>([] { NetManager::Inst()->signin7_info_312(true); },
                           []() -> Ref<Node> { return NewSignin7Panel::create(); });
     }},
    {"IdentityPanel",
     []() -> Ref<Node> {
         return fetch<0>([] {},
                         []() -> Ref<Node> {
                             shell().open_identity_form({stage().size().width / 2, stage().size().height * 0.75f});
                             return Node::create();
                         });
     }},
    {"MailPanel",
     []() -> Ref<Node> {
         return fetch<700>([] { NetManager::Inst()->all_mails_700(); },
                           []() -> Ref<Node> {
                               auto panel = MailPanel::create();
                               panel->show_from({stage().size().width * 0.93f, stage().size().height * 0.85f});
                               return Node::create();
                           });
     }},
    {"GashaponScene",
     []() -> Ref<Node> {
         return fetch<306>([] { NetManager::Inst()->gashapon_info_306(true); },
                           []() -> Ref<Node> { return GashaponScene::scene(); });
     }},
    {"BaseScene", []() -> Ref<Node> { return BaseScene::scene(); }},
    {"OVMessageBox",
     []() -> Ref<Node> {
         auto box = OVMessageBox::create_with_message("鑽石不足，是否前往儲值?", nullptr, OV_AVATAR_TYPE::None,
                                                      OV_BUTTON_TYPE::NeedDiamonds, false);
         box->set_position(stage().size().at(0.5f, 0.5f));
         return box;
     }},
    {"OVMessageBox2",
     []() -> Ref<Node> {
         auto box = OVMessageBox2::create_with_message2("限時特惠，是否購買?", nullptr);
         box->set_position(stage().size().at(0.5f, 0.5f));
         return box;
     }},
    {"PromptLayer",
     []() -> Ref<Node> {
         auto toast = PromptLayer::create();
         toast->show_prompt(nullptr, "成功領取 500金幣、20鑽石、10體力~!");
         return toast;
     }},
    {"RewardPanel", []() -> Ref<Node> { return RewardPanel::createWithReward("coin", 500); }},
    {"RewardPanelDiamonds", []() -> Ref<Node> { return RewardPanel::createWithReward("diam", 30); }},
    {"RewardPanelMystery", []() -> Ref<Node> { return RewardPanel::createWithMystery(); }},
    {"Loading2",
     []() -> Ref<Node> {
         Loading2::Inst()->show_loading();
         return Loading2::Inst();
     }},
};

constexpr int kPanelDepth = 100;

}  // namespace

void open_screen(const std::string& name) {
    if (!kScreens.contains(name)) fail("{} is not listed in tools/drive/Screens.cpp", name);
    const Ref<Node> screen = kScreens.at(name)();
    if (auto* scene = dynamic_cast<Scene*>(screen.get())) return stage().replace_scene(scene);
    stage().running_scene()->add(screen, kPanelDepth);
}

}  // namespace drive
