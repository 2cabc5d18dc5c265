// The shop's payment routes and bridge, the month cards, the exchanges and the recharge rewards.
#include "HubFixture.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "core/SettingKeys.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "scenes/hub/recharge/TotalRechargePanel.h"
#include "scenes/hub/shop/CoinExchangePanel.h"
#include "scenes/hub/shop/EnergyBuyPanel.h"
#include "scenes/hub/shop/MonthCardLayer.h"
#include "scenes/hub/shop/PaymentBridge.h"
#include "scenes/hub/shop/PurchasePanel.h"
#include "scenes/hub/town/MainScene.h"

namespace vardel {
namespace {

// Runs the shop, the month cards, the exchanges and the recharge rewards against a faked phone and
// server. A purchase moves on when a test writes the phone's status words and lets time pass for
// the next poll; the test then reads the Java calls, the requests sent, the kept order id and the
// notifications. SetUp supplies two products and a configuration under which a tap on a product
// starts with isCreatPay. Replies go through the dispatcher, so they reach whichever panels are
// open at that moment.
class Shop : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        reply(100, R"({"1": {"id": "vardel_1", "diam": 60, "money": 6}, "2": {"id": "vardel_2", "diam": 180,
                       "money": 18}})");
        ConfigManager::Inst()->can = 200;
        ConfigManager::Inst()->baiOrYijie = 1;
        ConfigManager::Inst()->openPay = 1;
    }
    // ConfigManager outlives a test, so the login that SetUp or a test body chose goes back to 0
    // here. GoogleTest runs this after a failed assertion too, which is why the tests that switch
    // the login do not restore it themselves.
    void TearDown() override {
        ConfigManager::Inst()->baiOrYijie = 0;
        HubTest::TearDown();
    }
    // Adds one more shop on each call and leaves earlier ones in place, so a test closes or
    // removes its shop before it opens the next.
    PurchasePanel* open_shop() {
        auto* shop = scene->add(PurchasePanel::create());
        frames(1);
        return shop;
    }
    // The pay id is the product's key in the reply to request 100: 1 stands for vardel_1 and 2 for
    // vardel_2. The result is null if the menu holds no button under that id.
    static Button* bar(PurchasePanel* shop, int pay_id) {
        return dynamic_cast<Button*>(shop->product_menu()->child(pay_id));
    }
    // Searches depth first, a node before its children, and compares the whole text: "30" does not
    // match a label that merely contains it. Null means no such label, which several tests expect.
    static const Label* find_label(Node* node, std::string_view text) {
        if (auto* label = dynamic_cast<Label*>(node); label && label->text() == text) return label;
        for (const auto& child : node->children()) {
            if (const Label* found = find_label(child, text)) return found;
        }
        return nullptr;
    }
};

// The route depends on the three arguments alone, so no fixture is needed. With channel 200, a
// switch at 0 gives IntentOnly for logins 0 and 2, while at 1 the login decides: 0 gives
// StoreReceipt, 3 Bridge and 4 Nothing. Channel 201 takes its own route even with the switch at 0.
TEST(PayRoutes, TheChannelTheLoginAndTheSwitchChooseTheRoute) {
    const struct {
        int can, login, open_pay;
        PayRoute route;
    } cases[] = {
        {200, 0, 0, PayRoute::IntentOnly}, {200, 0, 1, PayRoute::StoreReceipt}, {200, 2, 0, PayRoute::IntentOnly},
        {200, 3, 1, PayRoute::Bridge},     {200, 4, 1, PayRoute::Nothing},      {201, 9, 0, PayRoute::Channel},
        {100, 1, 1, PayRoute::Nothing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pay_route(c.can, c.login, c.open_pay), c.route) << c.can << " " << c.login << " " << c.open_pay;
    }
}

// Follows one purchase through its stages: order asked for, order reported, payment asked for,
// payment reported, confirmation sent, reply received. The second tap replaces the first while the
// order is pending, so everything after it must concern vardel_1.
TEST_F(Shop, APaidOrderIsConfirmedAndReportedOnce) {
    Texts charges;
    // The sink holds a reference to the local list, so it has to be taken off before the test
    // returns. The checks here are EXPECTs, which let a failing test still reach that last line.
    engine::set_log_sink([&charges](engine::LogLevel, std::string_view line) {
        if (line.starts_with("analytics: charge-success")) charges.emplace_back(line);
    });
    PurchasePanel* shop = open_shop();
    bar(shop, 2)->activate();
    EXPECT_EQ(phone->words["ProductId"].as_string(), "vardel_2");
    // While the order is asked for, a tap asks for another product's.
    bar(shop, 1)->activate();
    EXPECT_THAT(java_calls, ElementsAre("isCreatPay 2", "isCreatPay 1"));
    EXPECT_EQ(phone->words["PayId"].as_int(), 1);

    // The test plays the phone: it writes the words that the bridge reads, and the next poll finds
    // them. The order id must be there before that poll, since it is then kept in the settings.
    phone->words["CreatSmsStatus"] = PaymentBridge::kSucceeded;
    phone->words["CpOrderId"] = "order-1";
    pass(1.05f);
    EXPECT_THAT(java_calls, ElementsAre("isCreatPay 2", "isCreatPay 1", "isGamePay 1"));
    EXPECT_EQ(settings().get_string(setting::kOrderId171), "order-1");
    // Once it is paid for, a tap would pay for another product under the pay id that is confirmed.
    bar(shop, 2)->activate();
    EXPECT_EQ(phone->words["PayId"].as_int(), 1);
    EXPECT_EQ(java_calls.size(), 3u);

    phone->words["SmsStatus"] = PaymentBridge::kSucceeded;
    pass(2);
    // ElementsAre with one matcher also demands that there is just one request. sent() empties the
    // list, so the second look, 3 s later, would show a repeated confirmation by itself.
    EXPECT_THAT(sent(), ElementsAre(testing::HasSubstr(R"("id":"vardel_1")")));
    pass(3);
    EXPECT_THAT(sent(), IsEmpty());
    watch(notify::kUpdataMoney);
    reply(171, R"({"player": {"diam": 470}})");
    EXPECT_THAT(happened(), ElementsAre(notify::kUpdataMoney));
    EXPECT_THAT(charges, ElementsAre("analytics: charge-success order-1"));
    EXPECT_EQ(settings().get_string(setting::kOrderId171), "");
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
    EXPECT_FALSE(shop->bridge().is_busy());
    engine::set_log_sink({});
}

TEST_F(Shop, AClosedShopPaysNothingMoreAndTheNextHubConfirmsWhatWasPaid) {
    Texts charges;
    engine::set_log_sink([&charges](engine::LogLevel, std::string_view line) {
        if (line.starts_with("analytics: charge-success")) charges.emplace_back(line);
    });
    MainScene* hub = scene->add(MainScene::create());
    pass(1.1f);
    // Drops what the hub sent and called while opening, so that the lists compared below hold the
    // shop's traffic.
    sent();
    java_calls.clear();

    // Closed while the order is asked for: the phone is not asked to pay for it when it reports the order.
    PurchasePanel* shop = open_shop();
    bar(shop, 1)->activate();
    shop->close();
    phone->words["CreatSmsStatus"] = PaymentBridge::kSucceeded;
    pass(2);
    EXPECT_THAT(java_calls, ElementsAre("isCreatPay 1"));

    // Closed while the payment is polled: a new shop takes a tap.
    shop = open_shop();
    // CreatSmsStatus still reads success from the closed shop's order, so the poll within 1.05 s
    // goes on to isGamePay 2 without the test writing the word again.
    bar(shop, 2)->activate();
    phone->words["CpOrderId"] = "order-2";
    pass(1.05f);
    EXPECT_THAT(java_calls, ElementsAre("isCreatPay 1", "isCreatPay 2", "isGamePay 2"));
    shop->close();
    phone->words["SmsStatus"] = PaymentBridge::kSucceeded;
    pass(3);
    // The first hub is still in the scene and sends nothing for this payment either: the
    // confirmation waits for the next hub to open.
    EXPECT_THAT(sent(), IsEmpty());

    // The payment the phone finished meanwhile is not paid over by another product's.
    shop = open_shop();
    bar(shop, 1)->activate();
    EXPECT_EQ(java_calls.size(), 3u);
    // The finished payment belongs to pay id 2. Had the tap on bar 1 gone through, PayId would
    // read 1 and the next hub could not confirm vardel_2 by it.
    EXPECT_EQ(phone->words["PayId"].as_int(), 2);
    shop->close();

    hub->remove();
    scene->add(MainScene::create());
    frames(2);
    // The new hub's opening requests are thrown away after two frames, so the list read 1.1 s
    // later holds the confirmation alone.
    sent();
    pass(1.1f);
    EXPECT_THAT(sent(), ElementsAre(testing::HasSubstr(R"("id":"vardel_2")")));
    reply(171, R"({"player": {"diam": 470}})");
    EXPECT_THAT(charges, ElementsAre("analytics: charge-success order-2"));
    EXPECT_EQ(settings().get_string(setting::kOrderId171), "");

    shop = open_shop();
    bar(shop, 1)->activate();
    EXPECT_EQ(java_calls.back(), "isCreatPay 1");
    engine::set_log_sink({});
}

// No bar is tapped. The order is planted in the settings and on the phone and the waiting sign is
// raised by hand, so the reply to 171 must clear both without a purchase to lean on. With channel
// 200 and the switch on, logins 0 and 3 stand for different routes, StoreReceipt and Bridge.
TEST_F(Shop, TheOpenShopSettlesEveryConfirmationWhateverTheLogin) {
    for (int login : {0, 1, 3}) {
        SCOPED_TRACE(login);
        ConfigManager::Inst()->baiOrYijie = login;
        PurchasePanel* shop = open_shop();
        settings().set(setting::kOrderId171, "order-2");
        phone->words["CpOrderId"] = "order-2";
        Loading2::Inst()->show_loading();
        watch(notify::kUpdataMoney);
        // As the hub's poll sends it, with no purchase of the shop's under way.
        reply(171, R"({"player": {"diam": 470}})");
        EXPECT_THAT(happened(), ElementsAre(notify::kUpdataMoney));
        EXPECT_EQ(settings().get_string(setting::kOrderId171), "");
        EXPECT_FALSE(Loading2::Inst()->is_waiting());
        // Leaves a single shop to hear the next round's reply; a second one could post the
        // notification twice.
        shop->remove();
    }
}

// The first round fails while the order is being created, the second while it is being paid. The
// second must let the order succeed first, or the bridge would never come to read SmsStatus.
TEST_F(Shop, AFailedStepForgetsTheOrderAndCreditsNothing) {
    for (const char* word : {"CreatSmsStatus", "SmsStatus"}) {
        SCOPED_TRACE(word);
        const bool paying = std::string(word) == "SmsStatus";
        const char* other = paying ? "CreatSmsStatus" : "SmsStatus";
        PurchasePanel* shop = open_shop();
        bar(shop, 1)->activate();
        if (paying) {
            phone->words["CreatSmsStatus"] = PaymentBridge::kSucceeded;
            pass(1.05f);
        }
        // Both words read a failure: only the step that failed takes its own back.
        phone->words[word] = PaymentBridge::kFailed;
        phone->words[other] = PaymentBridge::kFailed;
        pass(1.05f);
        EXPECT_EQ(phone->words[word].as_int(), 0);
        EXPECT_EQ(phone->words[other].as_int(), PaymentBridge::kFailed);
        // The other step's failure was left standing on purpose, so the test clears it; otherwise
        // the next round would start with a failure already reported.
        phone->words[other] = 0;
        EXPECT_EQ(settings().get_int(setting::kProductIndex), 100);
        EXPECT_FALSE(shop->bridge().is_busy());
        EXPECT_THAT(sent(), IsEmpty());
        EXPECT_TRUE(find_label(scene, "支付失敗"));
        shop->remove();
        java_calls.clear();
        // The failure text is searched from the scene, not the shop, so a notice still showing
        // from the first round would satisfy the second round's check. The wait gives it time to
        // go.
        pass(3.5f);
    }
}

// vardel_1 is absent from the deals and keeps the look of a product not bought yet, while a count
// of 1 gives vardel_2 the other bar. The heap is made of child pictures of the bar's look: none on
// the first bar, at least one on the second.
TEST_F(Shop, BarsShowWhatWasBoughtAndGrowTheirHeaps) {
    reply(103, R"({"purchase": {"deals": {"vardel_2": 1}}})");
    PurchasePanel* shop = open_shop();
    EXPECT_EQ(bar(shop, 1)->normal_look()->shown_picture(), "pic/panel/iap/iap_bar_0x2.png");
    EXPECT_EQ(bar(shop, 2)->normal_look()->shown_picture(), "pic/panel/iap/iap_bar_1.png");
    EXPECT_TRUE(bar(shop, 1)->normal_look()->children().empty());
    EXPECT_EQ(bar(shop, 2)->normal_look()->children().front()->shown_picture(), "pic/panel/iap/diam_bit.png");
}

// The login's "product" is a number: as a text it chooses no looks of its own.
TEST_F(Shop, BarsTakeTheLooksOfAProductOnlyByANumber) {
    const struct {
        const char* main;
        const char* look;
    } cases[] = {
        {R"({"product": 1})", "pic/panel/iap/iap_bar3_0x2.png"},
        {R"({"product": "1"})", "pic/panel/iap/iap_bar_0x2.png"},
        {R"({"product": 2})", "pic/panel/iap/iap_bar_0x2.png"},
    };
    for (const auto& c : cases) {
        scene->remove_children();
        // A second login on top of the fixture's replaces the "main" part. The products from the
        // reply to 100 must survive it, since bar 1 is looked up afterwards.
        store().apply_login(
            JsonValue::parse(
                fmt::format(R"({{"sid": "me", "skey": "key", "addr": "http://game/a", "main": {}}})", c.main))
                .value());
        PurchasePanel* shop = open_shop();
        EXPECT_EQ(bar(shop, 1)->normal_look()->shown_picture(), c.look) << c.main;
    }
}

TEST_F(Shop, MonthCardsThatNeverCameBuildAndClaimNothing) {
    store().getPurchase()->setMonthlyCard1(nullptr);
    store().getPurchase()->setMonthlyCard2(nullptr);
    auto* cards = scene->add(MonthCardLayer::create());
    frames(1);
    EXPECT_FALSE(cards->claim_button(1)->is_visible());
    cards->goldLingquCallback();
    cards->moneyLingquCallback();
    EXPECT_THAT(sent(), IsEmpty());
    // The empty values stand for replies without a purchase or rewards. Nothing is checked
    // afterwards: the test passes if both callbacks return with the two cards still null.
    cards->_151Callback({});
    cards->_153Callback({});
}

// Walks card 1 through its states: status 0 shows no days, status 1 shows the days left and the
// claim button, and status 2 greys the button and turns a further claim into no request.
TEST_F(Shop, ABoughtCardShowsItsDaysAndClaimsOncePerDay) {
    reply(151, R"({"purchase": {"cards": {"1": {"left": 0, "status": 0}, "2": {"left": 0, "status": 0}}}})");
    auto* cards = scene->add(MonthCardLayer::create());
    frames(1);
    EXPECT_FALSE(find_label(cards, "30"));
    reply(151, R"({"purchase": {"cards": {"1": {"left": 30, "status": 1}, "2": {"left": 0, "status": 0}}},
                  "rewards": {"piece": 50}})");
    EXPECT_TRUE(find_label(cards, "30"));
    EXPECT_TRUE(cards->claim_button(1)->is_visible());
    // A second purchase rebuilds the tag; the card's picture keeps the rest.
    reply(151, R"({"purchase": {"cards": {"1": {"left": 60, "status": 1}, "2": {"left": 0, "status": 0}}},
                  "rewards": {"piece": 50}})");
    EXPECT_FALSE(find_label(cards, "30"));
    EXPECT_TRUE(find_label(cards, "60"));
    // One child means that the old days tag was replaced and not covered by the new one: 30 is
    // gone and 60 stands alone.
    EXPECT_EQ(cards->card_picture(1)->children().size(), 1u);

    EXPECT_TRUE(cards->claim_button(1)->has_action(MonthCardLayer::kPulseTag));
    cards->goldLingquCallback();
    EXPECT_THAT(sent_cids(), ElementsAre("153"));
    reply(153, R"({"purchase": {"cards": {"1": {"left": 60, "status": 2}, "2": {"left": 0, "status": 0}}},
                  "rewards": {"diam": 20}})");
    EXPECT_EQ(cards->claim_button(1)->color(), (Color{166, 166, 166}));
    // The reward's reply greys the button and leaves its pulse alone.
    EXPECT_TRUE(cards->claim_button(1)->has_action(MonthCardLayer::kPulseTag));
    cards->goldLingquCallback();
    EXPECT_THAT(sent_cids(), IsEmpty());
}

// The card bought with diamonds logs its reply's steps, naming the three states of the card it knows.
TEST_F(Shop, TheDiamondCardsReplyLogsItsSteps) {
    const struct {
        int status;
        Texts lines;
    } cases[] = {
        {0, {"1", "2", "2_1", "3", "4", "5"}},
        {2, {"1", "2", "2_3", "3", "4", "5"}},
        {3, {"1", "2", "3", "4", "5"}},
    };
    auto* cards = scene->add(MonthCardLayer::create());
    frames(1);
    for (const auto& c : cases) {
        Texts log;
        engine::set_log_sink([&log](engine::LogLevel, std::string_view line) {
            constexpr std::string_view kStep = "_151Callback_________";
            if (line.starts_with(kStep)) log.emplace_back(line.substr(kStep.size()));
        });
        reply(151, fmt::format(R"({{"purchase": {{"cards": {{"1": {{"left": 30, "status": {}}}}}}},
                                  "rewards": {{"piece": 50}}}})",
                               c.status));
        // The log lives for one round of the loop and the sink refers to it, so the sink comes off
        // before the round ends.
        engine::set_log_sink({});
        EXPECT_EQ(log, c.lines) << c.status;
    }
    cards->remove();
}

// The amounts of a card's rewards are numbers: one sent as a text flies in 0.
TEST_F(Shop, TheCardRepliesFlyInTheirRewardsOnlyByANumber) {
    const struct {
        int cid;
        const char* fly;
        const char* rewards;
        int num;
        float from_height;
    } cases[] = {
        {151, notify::kNeedPieceFly, R"({"piece": 50})", 50, 0.7f},
        {151, notify::kNeedPieceFly, R"({"piece": "50"})", 0, 0.7f},
        {153, notify::kNeedGoldFly, R"({"diam": 20})", 20, 0.62f},
        {153, notify::kNeedGoldFly, R"({"diam": "20"})", 0, 0.62f},
        {157, notify::kNeedGoldFly, R"({"diam": 20})", 20, 0.4f},
        {157, notify::kNeedGoldFly, R"({"diam": "20"})", 0, 0.4f},
    };
    const auto* display = DisplayManager::Inst();
    auto* cards = scene->add(MonthCardLayer::create());
    frames(1);
    watch(notify::kNeedPieceFly);
    watch(notify::kNeedGoldFly);
    for (const auto& c : cases) {
        // The payloads are collected across rounds, so they are emptied here for the size check
        // below to count this reply's alone. That check is an ASSERT because back() on an empty
        // list is undefined.
        payloads.clear();
        reply(c.cid, fmt::format(R"({{"rewards": {}}})", c.rewards));
        EXPECT_THAT(happened(), ElementsAre(c.fly)) << c.cid << c.rewards;
        ASSERT_EQ(payloads.size(), 1u) << c.cid << c.rewards;
        EXPECT_EQ(payloads.back()["num"], Value(c.num)) << c.cid << c.rewards;
        // The starting point travels as text in braces with six decimals, so a half width of 320
        // begins "{320.000000,". The height is a share of the screen's: 0.7 for reply 151, 0.62
        // for 153 and 0.4 for 157.
        EXPECT_EQ(payloads.back()["from"].as_string(),
                  fmt::format("{{{:f},{:f}}}", display->halfW(), c.from_height * display->H()))
            << c.cid;
    }
    cards->remove();
}

TEST_F(Shop, ClosedCardsPayForNoCardAndOpenedAgainTakeATap) {
    auto* cards = scene->add(MonthCardLayer::create());
    frames(1);
    cards->moneyButtonCallBack();
    cards->close();
    phone->words["CreatSmsStatus"] = PaymentBridge::kSucceeded;
    pass(2);
    EXPECT_THAT(java_calls, ElementsAre("isCreatPay 9"));

    cards = scene->add(MonthCardLayer::create());
    frames(1);
    cards->moneyButtonCallBack();
    // The order's success word is left over from the closed layer, so the payment is asked for at
    // the next poll.
    pass(1.05f);
    EXPECT_THAT(java_calls, ElementsAre("isCreatPay 9", "isCreatPay 9", "isGamePay 9"));
    cards->close();
    phone->words["SmsStatus"] = PaymentBridge::kSucceeded;
    pass(2);
    EXPECT_THAT(sent(), IsEmpty());
}

// The card bought with money, on the bridge: its own log lines, its charge reported before its order is kept, no
// "PayBool", and a confirmation that names no product, 0.8 s after the payment.
TEST_F(Shop, TheMoneyCardRunsTheWholeBridge) {
    ConfigManager::Inst()->baiOrYijie = 3;
    Texts log;
    engine::set_log_sink([&log](engine::LogLevel, std::string_view line) {
        if (line.starts_with("<>") || line.starts_with("analytics: charge")) {
            log.emplace_back(line);
            // Reads the settings at the very moment the charge is logged. The expected "kept "
            // with nothing after it therefore proves the order of the two steps; a check after the
            // poll could not tell them apart.
            if (line.starts_with("analytics: charge-request"))
                log.push_back("kept " + settings().get_string("173_OrderId"));
        }
    });
    // Set to true beforehand so that a write of false along the way would show when it is read
    // again after the payment.
    settings().set(setting::kPayBool, true);
    auto* cards = scene->add(MonthCardLayer::create());
    frames(1);
    cards->moneyButtonCallBack();
    EXPECT_EQ(phone->words["ProductId"].as_string(), "vardel_9");
    EXPECT_EQ(phone->words["GoldStatus"].as_int(), 0);
    EXPECT_THAT(java_calls, ElementsAre("isCreatPay 9"));
    EXPECT_TRUE(Loading2::Inst()->is_waiting());

    phone->words["CreatSmsStatus"] = PaymentBridge::kSucceeded;
    phone->words["CpOrderId"] = "order-9";
    phone->words["MoneyStatus"] = 30;
    pass(1.05f);
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
    EXPECT_THAT(java_calls, ElementsAre("isCreatPay 9", "isGamePay 9"));
    EXPECT_EQ(settings().get_string(setting::kOrderId173), "order-9");
    EXPECT_EQ(phone->words["CreatSmsStatus"].as_int(), 0);

    phone->words["SmsStatus"] = PaymentBridge::kSucceeded;
    pass(1);
    EXPECT_TRUE(Loading2::Inst()->is_waiting());
    EXPECT_EQ(phone->words["SmsStatus"].as_int(), 0);
    EXPECT_TRUE(settings().get_bool(setting::kPayBool));
    // The two waits bracket the delay: after 0.7 s nothing may have left, and 0.15 s more, 0.85 s
    // in all, takes it past 0.8 s.
    pass(0.7f);
    EXPECT_THAT(sent(), IsEmpty());
    pass(0.15f);
    const Texts confirmations = sent();
    ASSERT_EQ(confirmations.size(), 1u);
    EXPECT_THAT(confirmations[0], testing::StartsWith(R"(173 {"extra":)"));
    EXPECT_THAT(confirmations[0], testing::HasSubstr(R"("id":0)"));
    EXPECT_TRUE(Loading2::Inst()->is_waiting());

    reply(173, R"({"purchase": {"cards": {"1": {"left": 0, "status": 0}, "2": {"left": 30, "status": 1}}}})");
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
    EXPECT_EQ(settings().get_string(setting::kOrderId173), "");
    EXPECT_THAT(log, ElementsAre("<><><><><><> updateCreatPay",
                                 testing::StartsWith("analytics: charge-request order-9 月卡 30"), "kept ",
                                 "<><><><><><> updatePay", "analytics: charge-success order-9"));
    engine::set_log_sink({});
    cards->remove();
}

// The order id and the waiting sign are planted without a purchase, so the open layer has to
// settle a confirmation that it did not start.
TEST_F(Shop, TheOpenCardsSettleTheCardBoughtWithMoney) {
    auto* cards = scene->add(MonthCardLayer::create());
    frames(1);
    settings().set(setting::kOrderId173, "order-9");
    Loading2::Inst()->show_loading();
    watch(notify::kUpdataMoney);
    reply(173, R"({"purchase": {"cards": {"1": {"left": 0, "status": 0}, "2": {"left": 30, "status": 1}}}})");
    EXPECT_THAT(happened(), ElementsAre(notify::kUpdataMoney));
    EXPECT_EQ(settings().get_string(setting::kOrderId173), "");
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
    cards->remove();
}

// The limit is 5 and counts from equality: 4 exchanges leave both panels open, 5 and 7 close both.
// A bar of 100 closes the energy panel alone, and 99 still allows a purchase. The argument {0}
// fills both counters, so the two panels are tested at the same count.
TEST_F(Shop, AnExchangeIsRefusedAtItsLimitAndOnAFullBar) {
    const struct {
        int done, energy;
        bool coins_open, energy_open;
    } cases[] = {
        {0, 40, true, true}, {4, 99, true, true}, {5, 40, false, false}, {7, 40, false, false}, {0, 100, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.done << " " << c.energy);
        reply(103, fmt::format(R"({{"purchase": {{"ce_times": {0}, "ce_limit": 5, "eb_times": {0}, "eb_limit": 5,
                                   "coin_cost": 10, "coin_gain": 1000}}, "player": {{"energy": {1}}}}})",
                               c.done, c.energy));
        auto coins = CoinExchangePanel::create();
        auto energy = EnergyBuyPanel::create();
        EXPECT_EQ(coins->action_button()->is_enabled(), c.coins_open);
        EXPECT_EQ(energy->action_button()->is_enabled(), c.energy_open);
        EXPECT_EQ(find_label(coins, "已達今日金幣兌換次數上限~") != nullptr, !c.coins_open);
        EXPECT_TRUE(find_label(coins, fmt::format("今日已兌換{}/5次", c.done)));
        EXPECT_EQ(find_label(coins, "使用10鑽石兌換1000金幣") != nullptr, c.coins_open);
    }
}

// Matches the end of the picture's path, so a test can give the bare file name. It searches depth
// first and returns null if no node shows the picture.
const Node* find_picture(const Node* node, const std::string& name) {
    if (node->shown_picture().ends_with(name)) return node;
    for (const auto& child : node->children()) {
        if (const Node* found = find_picture(child, name)) return found;
    }
    return nullptr;
}

// A page's id and the claimed ids are texts, its goal and clothes numbers, as the replies send them: a value of another
// type is no id, a goal of 0 or no garment.
TEST_F(Shop, TheRechargeRewardsReadTheirPagesAndClaimsByTheRepliesTypes) {
    const struct {
        const char *page, *claimed;
        bool recharge, claim_enabled, icon;
    } cases[] = {
        {R"({"id": "1", "goal": 100, "clothes": [31011]})", R"(["2"])", true, false, true},
        {R"({"id": "1", "goal": 0, "clothes": [31011]})", R"(["1"])", false, false, true},
        {R"({"id": "1", "goal": 0, "clothes": [31011]})", R"([1])", false, true, true},
        {R"({"id": "1", "goal": "100", "clothes": [31011]})", R"([])", false, true, true},
        {R"({"id": "1", "goal": 100, "clothes": ["31011"]})", R"([])", true, false, false},
    };
    for (const auto& c : cases) {
        scene->remove_children();
        reply(304, fmt::format(R"({{"template": {{"1": {}}}, "pAchievement": {{"total": 50, "record": {}}}}})", c.page,
                               c.claimed));
        auto panel = TotalRechargePanel::create();
        scene->add(panel);
        frames(1);
        const std::string label = std::string(c.page) + c.claimed;
        EXPECT_EQ(find_picture(panel.get(), "chongzhi.png") != nullptr, c.recharge) << label;
        if (!c.recharge) {
            const Node* claim = find_picture(panel.get(), "lingqu.png");
            ASSERT_NE(claim, nullptr) << label;
            // The search finds the picture inside the button, so the enabled state is read from
            // its parent.
            EXPECT_EQ(dynamic_cast<const Button*>(claim->parent())->is_enabled(), c.claim_enabled) << label;
        }
        EXPECT_EQ(find_picture(panel.get(), "icon31011.png") != nullptr, c.icon) << label;
    }
}

}  // namespace
}  // namespace vardel
