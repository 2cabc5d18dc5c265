// The top bar: its counters, countdown, plates, fly-ins and chat bar.
#include "UiFixture.h"
#include "core/Notifications.h"
#include "core/Shell.h"
#include "data/ChatComp.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Label.h"
#include "ui/common/BaseScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/PopupLayer.h"
#include "ui/common/SpecialManager.h"

namespace vardel {
namespace {

// Stands in for the chat bar and logs each call, so a test can read what the top bar told it and
// in which order.
struct Ticker : ChatTicker {
    Texts* events = nullptr;
    bool on_touch_began(const Touch&) override {
        events->push_back("bar touched");
        return true;
    }
    void isTouchOpen(bool open) override { events->push_back(open ? "tappable" : "untappable"); }
    void update_display() override { events->push_back("display"); }
    void update_num(int unread) override { events->push_back("unread " + std::to_string(unread)); }
};

// Logs the panels that the top bar asks for in place of opening them. It keeps a reference to the
// fixture's log, so it must be let go before the fixture ends.
struct PanelShell : Shell {
    explicit PanelShell(Texts& into) : events(into) {}
    void open_diamond_shop(Vec2 from) override { events.push_back("shop " + to_text(from)); }
    void open_coin_exchange() override { events.push_back("coin exchange"); }
    void open_energy_purchase() override { events.push_back("energy purchase"); }
    Ref<ChatTicker> make_chat_bar() override {
        auto bar = make<Ticker>();
        bar->events = &events;
        bar->set_size({640, 80});
        bar->set_touch_enabled(true);
        return bar;
    }
    Ref<Node> make_chat_panel(bool from_bar) override {
        events.push_back(from_bar ? "panel from bar" : "panel");
        return Node::create();
    }
    Texts& events;
};

// Gives a test a shell that logs, and takes down the state that would outlast it: the overlay, the
// shell and the shared data.
class TopBar : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The bar gets its panels and chat bar from the shell, so this comes before a test opens
        // one.
        set_shell(std::make_shared<PanelShell>(events));
        SpecialManager::Inst()->init();
    }
    void TearDown() override {
        Loading2::Inst()->remove();
        UiTest::TearDown();
        set_shell(nullptr);
        DataManager::purge();
    }
    PlayerComp& player() { return *DataManager::Inst()->getPlayer(); }
    // Runs one frame for the bar to set itself up and empties the log, so a test sees what happens
    // after opening and nothing before.
    BaseScene* open() {
        auto* bar = scene->add(BaseScene::create());
        frames(1);
        happened();
        return bar;
    }
    // Searches depth first, the node itself before its children, for a label with exactly this
    // text. Hidden labels are found too, which is why callers ask is_shown() on their own; null
    // means that no label has the text.
    static const Label* find_label(Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<Label*>(node); label && label->text() == text) return label;
        for (const auto& child : node->children()) {
            if (const Label* found = find_label(child, text)) return found;
        }
        return nullptr;
    }
};

TEST_F(TopBar, EnergyAndItsCountdown) {
    const struct {
        int energy, minutes, seconds;
        const char* countdown;  // Null when hidden.
    } cases[] = {{100, 0, 0, nullptr}, {99, 5, 7, "5:07"}, {99, 5, 0, "5:00"}, {40, 5, 12, "5:12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.energy);
        player().energy = c.energy;
        DataManager::Inst()->setTiliMinute(c.minutes);
        DataManager::Inst()->setTiliSecond(c.seconds);
        auto* bar = open();
        const std::string energy = std::to_string(c.energy) + "/100";
        EXPECT_NE(find_label(bar->energy_plate(), energy), nullptr);
        const Label* countdown = c.countdown ? find_label(bar->energy_plate(), c.countdown) : nullptr;
        if (c.countdown) {
            ASSERT_NE(countdown, nullptr);
            EXPECT_TRUE(countdown->is_shown());
        }
        // The tick is scheduled just when there is a countdown: at 100 of 100 it is not, at 99 it
        // is.
        EXPECT_EQ(bar->is_pending(&BaseScene::updataTileTime), c.countdown != nullptr);
        bar->remove();
    }
}

// Opens at 99 with one second left, then fills the energy without telling the bar. The first tick
// writes 100/100 and the new 6:00 with the countdown still up; the second hides it and ends the
// schedule. The label is read again after that tick, so it has to be hidden and not removed.
TEST_F(TopBar, TheTickThatReadsFullEnergyShowsItOnceThenHidesTheCountdown) {
    player().energy = 99;
    DataManager::Inst()->setTiliMinute(0);
    DataManager::Inst()->setTiliSecond(1);
    auto* bar = open();
    player().energy = 100;
    DataManager::Inst()->setTiliMinute(6);
    DataManager::Inst()->setTiliSecond(0);
    pass(1);
    EXPECT_NE(find_label(bar->energy_plate(), "100/100"), nullptr);
    const Label* countdown = find_label(bar->energy_plate(), "6:00");
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->is_shown());
    pass(1);
    EXPECT_FALSE(countdown->is_shown());
    EXPECT_FALSE(bar->is_pending(&BaseScene::updataTileTime));
}

// Seven digits stay centred on their plate; eight, at 10,000,000, are anchored by their left end
// at 0.13 of the plate's width, so the number grows rightwards.
TEST_F(TopBar, LongNumbersAreLeftAligned) {
    player().diam = 9'999'999;
    player().coin = 10'000'000;
    auto* bar = open();
    Node* gold = nullptr;
    Node* coin = nullptr;
    for (const auto& child : bar->gold_plate()->children()) {
        if (dynamic_cast<FlashNumberLabel2*>(child.get())) gold = child;
    }
    for (const auto& child : bar->coin_plate()->children()) {
        if (dynamic_cast<FlashNumberLabel*>(child.get())) coin = child;
    }
    ASSERT_TRUE(gold && coin);
    EXPECT_EQ(gold->anchor(), anchor::kCentre);
    EXPECT_EQ(gold->position(), bar->gold_plate()->at(0.48f, 0.51f));
    EXPECT_EQ(coin->anchor(), anchor::kLeft);
    EXPECT_EQ(coin->position(), bar->coin_plate()->at(0.13f, 0.51f));
}

TEST_F(TopBar, RewardsFlyToTheirPlatesAndRefreshTheCounters) {
    auto* bar = open();
    // Fragments land 58 px left of the screen's edge and 55 px below its top, by the nickname plate's corner.
    EXPECT_EQ(bar->piece_target(), Vec2(-58, 1136 - 55));
    EXPECT_EQ(bar->energy_target(), Vec2(852 - 2 - 60, 1136 - 55));

    watch(notify::kCoinFlyCompleted);
    player().coin = 500;
    post(notify::kNeedCoinFly, Value::dict({{"num", 500}, {"from", to_text(Vec2(426, 568))}}));
    post(notify::kNeedGoldFly, Value{});  // No dictionary: nothing flies.
    pass(1.2f + 0.4f + 0.1f);
    EXPECT_THAT(happened(), ElementsAre(notify::kCoinFlyCompleted));
    pass(1);
    const FlashNumberLabel* coin = nullptr;
    for (const auto& child : bar->coin_plate()->children()) {
        if (auto* found = dynamic_cast<FlashNumberLabel*>(child.get())) coin = found;
    }
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->text(), "500");
}

TEST_F(TopBar, AWardrobeBarShowsFragmentsForItsWholeLife) {
    // The flag counts as the bar is created, so it is set before open().
    DataManager::Inst()->setClothesBool(true);
    DataManager::Inst()->getOperation()->setPiece(12);
    player().energy = 50;
    auto* bar = open();
    EXPECT_TRUE(bar->shows_pieces());
    EXPECT_EQ(find_label(bar->energy_plate(), "50/100"), nullptr);

    // The flag changes under it: the bar still counts fragments and builds no energy text.
    DataManager::Inst()->setClothesBool(false);
    DataManager::Inst()->getOperation()->setPiece(15);
    post(notify::kUpdataMoney);
    pass(1);
    EXPECT_EQ(find_label(bar->energy_plate(), "50/100"), nullptr);
    FlashNumberLabel3* pieces = nullptr;
    for (const auto& child : bar->energy_plate()->children()) {
        if (auto* found = dynamic_cast<FlashNumberLabel3*>(child.get())) pieces = found;
    }
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(pieces->text(), "15");
}

TEST_F(TopBar, PlatesOpenTheirPanels) {
    auto* bar = open();
    DataManager::Inst()->getPurchase()->init_products(JsonValue::parse("{}").value());
    post(notify::kNeedShowCoinExchange);
    post(notify::kNeedShowBuyEnergy);
    bar->coin_plate()->activate();
    EXPECT_THAT(happened(), ElementsAre("coin exchange", "energy purchase", "coin exchange"));
}

// No product list has been loaded here, so the tap opens nothing and waits. Reply 100 both lifts
// the overlay and opens the shop, without a second tap.
TEST_F(TopBar, UnknownProductsAreAskedForUnderTheOverlayFirst) {
    auto* bar = open();
    bar->gold_plate()->activate();
    EXPECT_TRUE(Loading2::Inst()->is_waiting());
    EXPECT_THAT(happened(), IsEmpty());
    post(reply_name(100));
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
    EXPECT_THAT(happened(), ElementsAre("shop " + to_text({511.2f, 1079.2f})));
}

TEST_F(TopBar, UnreadShoutsShowTheChatBarAndOneTapOpensOnePanel) {
    auto* bar = open();
    bar->openChat(true);
    EXPECT_THAT(happened(), ElementsAre("tappable"));
    pass(0.5f);
    // Half a second on, the bar is told its count even with no shouts, but has no line to display.
    EXPECT_THAT(happened(), ElementsAre("unread 0"));

    ChatComp& chat = *DataManager::Inst()->getChat();
    chat.addShoutItem({.name = "小美", .chat = "大家好", .channel = ChatItem::kShout});
    chat.addShoutItem({.name = "小美", .chat = "再見", .channel = ChatItem::kShout});
    // Two shouts less a cursor at 1 leave one unread.
    chat.setShoutCursor(1);
    pass(0.5f);
    EXPECT_THAT(happened(), ElementsAre("display", "unread 1"));

    post(notify::kOnChatBarClicked);
    // The second click finds the panel already open and adds no other.
    post(notify::kOnChatBarClicked);
    EXPECT_THAT(happened(), ElementsAre("panel from bar"));
    chat.setNewChatCount(3);
    post(notify::kOnChatPanelClose);
    EXPECT_EQ(chat.getNewChatCount(), 0);
}

TEST_F(TopBar, APopupPutOnTheScreenWithoutADepthTakesTapsBeforeTheChatBar) {
    auto* bar = open();
    bar->openChat(true);
    DataManager::Inst()->getChat()->addShoutItem({.name = "小美", .chat = "大家好", .channel = ChatItem::kShout});
    pass(0.5f);
    tap({320, 40});
    // Proves that the bar gets this tap while nothing covers it; without that, the check below
    // could pass on a tap that never landed. The log also holds the bar's earlier updates, hence
    // Contains.
    ASSERT_THAT(happened(), testing::Contains("bar touched"));

    // Its close() logs and leaves the pop-up in place, so its depth can be read afterwards.
    struct Popup : PopupLayer {
        Texts* events = nullptr;
        void close() override { events->push_back("closed"); }
    };
    // Added with no depth given: the pop-up has to end up above the chat bar by itself.
    auto* popup = bar->add(make<Popup>());
    popup->events = &events;
    frames(1);
    happened();
    tap({320, 40});
    EXPECT_THAT(happened(), testing::Not(testing::Contains("bar touched")));
    EXPECT_LT(popup->z(), 500);  // Under the tutorial's overlay.
}

// A bar on the stage reports that scene, the static entry makes a scene with a child of its own,
// and a bar not yet added has no host.
TEST_F(TopBar, TheHostSceneIsTheOneOnTheStageWhileTheStaticEntryBuildsAnother) {
    auto* bar = open();
    EXPECT_EQ(bar->host_scene(), scene);
    const Ref<Scene> built = BaseScene::scene();
    EXPECT_NE(built.get(), scene);
    ASSERT_EQ(built->children().size(), 1u);
    EXPECT_NE(built->children().front(), bar);
    EXPECT_EQ(BaseScene::create()->host_scene(), nullptr);
}

// Coins come first, then diamonds, then energy. Coins without diamonds are named alone, so 10, 0
// and 5 leave the energy out, and nothing won gives an empty text.
TEST_F(TopBar, GiftTexts) {
    const struct {
        int coin, diam, energy;
        const char* text;
    } cases[] = {
        {10, 5, 3, "成功領取 10金幣、5鑽石、3體力~!"},
        {10, 5, 0, "成功領取 10金幣、5鑽石~!"},
        {10, 0, 5, "成功領取 10金幣~!"},
        {0, 5, 3, "成功領取 5鑽石、3體力~!"},
        {0, 5, 0, "成功領取 5鑽石~!"},
        {0, 0, 3, "成功領取 3體力~!"},
        {0, 0, 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BaseScene::gift_text(c.coin, c.diam, c.energy), c.text);
}

TEST_F(TopBar, AGiftReplyEndsTheWaitAndToasts) {
    open();
    Loading2::Inst()->show_loading();
    watch(notify::kUpdataMoney);
    post(reply_name(333), Value::dict({{"coin", 10}, {"diam", 0}, {"energy", 5}}));
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
    EXPECT_THAT(happened(), ElementsAre(notify::kUpdataMoney));
    EXPECT_NE(find_label(scene, "成功領取 10金幣~!"), nullptr);

    // Amounts are numbers: one sent as a text is nothing won.
    post(reply_name(333), Value::dict({{"coin", "10"}, {"diam", "5"}, {"energy", 5}}));
    // Coins and diamonds came as texts and count as 0, so the energy stands alone and is named, as
    // in the 0, 0, 3 case above.
    EXPECT_NE(find_label(scene, "成功領取 5體力~!"), nullptr);
}

TEST_F(TopBar, ATouchShowsASpotAndStillReachesTheScreen) {
    open();
    // Behind the base, as the screen's own controls are not: the base claims nothing, so the touch goes on.
    button_at({426, 568}, "tapped", -1);
    const auto before = scene->children().size();
    tap({426, 568});
    EXPECT_THAT(happened(), ElementsAre("tapped"));
    ASSERT_EQ(scene->children().size(), before + 1);
    const Node* spot = scene->children().back();
    EXPECT_EQ(spot->shown_picture(), "spot_1.png");
    EXPECT_EQ(spot->position(), Vec2(426, 568));
    EXPECT_EQ(spot->z(), 1);
    // The spot takes itself away within half a second, so its pointer is not used after this.
    pass(0.5f);
    EXPECT_EQ(scene->children().size(), before);
}

// The bar has not been taken out of the scene here, so the silence comes from its observers having
// ended and not from its removal.
TEST_F(TopBar, ObserversEndAsTheSceneStartsToLeave) {
    auto* bar = open();
    bar->on_exit_transition_start();
    post(notify::kNeedShowCoinExchange);
    EXPECT_THAT(happened(), IsEmpty());
}

}  // namespace
}  // namespace vardel
