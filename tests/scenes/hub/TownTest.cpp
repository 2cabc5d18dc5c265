// The hub: dragging its town, the request chains of its buildings, its badges and its payment poll.
#include "HubFixture.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "core/SettingKeys.h"
#include "scenes/hub/shop/MonthCardLayer.h"
#include "scenes/hub/shop/PaymentBridge.h"
#include "scenes/hub/town/MainScene.h"

namespace vardel {
namespace {

// Drives the hub through its callbacks, posted touch notices and faked replies, and reads the
// result from layer positions, requests, notices and the node tree. Most tests begin with open(),
// which throws away what the hub sends while starting, so later checks see only what the test
// caused. Loops that open a hub per case remove it again or clear the scene, so that one round's
// nodes do not answer for the next. The store, settings, phone words and configuration outlive a
// hub, so values that matter at opening are set beforehand.
class Town : public HubTest {
protected:
    MainScene* open() {
        auto* hub = scene->add(MainScene::create());
        frames(2);
        sent();
        return hub;
    }
    /// A touch that begins at `from` and moves sideways by each step in turn, then lifts.
    static void drag(Vec2 from, std::initializer_list<float> steps) {
        // Only the beginning and the moves are posted here; a test that needs the lift posts
        // kEffective itself.
        post(notify::kTouchBegin, to_text(from));
        for (float dx : steps) post(notify::kDraging, dx);
    }
    // Measures the menu's first child rather than the menu, so the menu must have one.
    static Vec2 centre_of(Menu* building) { return building->children().front()->stage_bounds().centre(); }
};

TEST_F(Town, ADragFromABuildingScrollsOnlyAfterItsRunUp) {
    // On a building the signed sum of the steps must reach 30 either way before anything scrolls:
    // 29 moves nothing, and at 30 only the step that got there counts. For -20, 15, -25, -10 the
    // sums are -20, -5 and -30, so the layer moves by -25 and then -10, which is -35. Off a
    // building the first step already scrolls.
    const struct {
        bool on_building;
        std::initializer_list<float> steps;
        float moved;  // By the near layer.
    } cases[] = {
        {true, {-10, -10, -9}, 0}, {true, {-10, -10, -10}, -10}, {true, {-20, 15, -25, -10}, -35},
        {false, {-4}, -4},         {false, {-10, -10}, -20},
    };
    for (const auto& c : cases) {
        MainScene* hub = open();
        Node* near = hub->town_layer(TownLayer::Near);
        const float start = near->x();
        drag(c.on_building ? centre_of(hub->building(Building::Mailbox)) : Vec2(320, 440), c.steps);
        EXPECT_FLOAT_EQ(near->x() - start, c.moved);
        // Taps stay valid as long as the drag has not scrolled, so a slightly shaky press on a
        // building still opens it.
        EXPECT_EQ(hub->taps_valid(), c.moved == 0);
        post(notify::kEffective);
        hub->remove();
    }
}

TEST_F(Town, LayersMoveByTheirDepthAndStopAtTheEnds) {
    MainScene* hub = open();
    const auto x = [hub](TownLayer layer) { return hub->town_layer(layer)->x(); };
    const float far = x(TownLayer::Far), home = x(TownLayer::Home), road = x(TownLayer::Road);
    // A step of 1 makes each layer's change equal to its depth factor.
    drag({320, 440}, {1});
    EXPECT_NEAR(x(TownLayer::Far) - far, 0.15f, 1e-3);
    EXPECT_NEAR(x(TownLayer::Home) - home, 0.8f, 1e-3);
    EXPECT_NEAR(x(TownLayer::Road) - road, 1, 1e-3);
    post(notify::kEffective);

    Node* near = hub->town_layer(TownLayer::Near);
    const float left_end = near->width() / 2 - 5;
    // Up to 2000 in total, meant to be more than the town can travel, so the last drags push
    // against the end.
    for (int i = 0; i < 100; ++i) drag({320, 440}, {20});
    EXPECT_LT(near->x(), left_end);
    const float stopped = near->x();
    const float stopped_far = x(TownLayer::Far);
    drag({320, 440}, {20});
    EXPECT_FLOAT_EQ(near->x(), stopped);
    // The far layer covers less ground per step, yet it must stop together with the near one, or
    // the depths would drift apart at the end.
    EXPECT_FLOAT_EQ(x(TownLayer::Far), stopped_far);
    drag({320, 440}, {-20});
    // Pushing against the end stores nothing up: the first step back moves the layer by its full
    // 20.
    EXPECT_FLOAT_EQ(near->x(), stopped - 20);
}

TEST_F(Town, TapsActAgainAFrameAfterTheFingerLifts) {
    MainScene* hub = open();
    drag({320, 440}, {-40});
    hub->youjianCallBack();
    // The lift alone does not bring taps back, so a button that fires on that same lift cannot
    // open its building at the end of a drag.
    post(notify::kEffective);
    hub->youjianCallBack();
    EXPECT_THAT(sent_cids(), IsEmpty());
    frames(1);
    hub->youjianCallBack();
    EXPECT_THAT(sent_cids(), ElementsAre("700"));
}

TEST_F(Town, TheCompanyAndTheHomeChainTheirRequests) {
    MainScene* hub = open();
    hub->richangCallBack();
    EXPECT_THAT(sent_cids(), ElementsAre("500"));
    reply(500, R"({"story": {"1": 0}})");
    EXPECT_THAT(sent_cids(), ElementsAre("600"));

    // With the stories loaded the home asks for the tasks first, then the houses.
    hub->homeCallBack();
    EXPECT_THAT(sent_cids(), ElementsAre("600"));
    // Both the company's and the home's 600 are open here, and this one reply follows the later
    // tap: it goes on to 704, the houses.
    reply(600, "{}");
    EXPECT_THAT(sent_cids(), ElementsAre("704"));
}

TEST_F(Town, ARefusedRequestLeavesNoWrongTurnBehind) {
    MainScene* hub = open();
    // Loads the stories without a tap, so the home can start with 600 at once.
    reply(500, R"({"story": {"1": 0}})");
    hub->homeCallBack();
    EXPECT_THAT(sent_cids(), ElementsAre("600"));
    // Handed to the dispatcher as raw text because the refusal lies in its code, 5, outside the
    // content.
    ReplyDispatcher::http_response_handle(200, R"({"code":5,"cid":600,"content":"no"})");
    // The company's own 600 reply must open the task hub, not go on to the houses.
    hub->richangCallBack();
    EXPECT_THAT(sent_cids(), ElementsAre("600"));
    reply(600, "{}");
    EXPECT_THAT(sent_cids(), IsEmpty());
}

TEST_F(Town, TheWaitGoesWithTheHubToTheStoriesAndTheWardrobe) {
    const struct {
        void (MainScene::*tap)();
        int cid;
        const char* content;
    } cases[] = {
        {&MainScene::juqingCallBack, 500, R"({"story": {"1": 0}})"},
        {&MainScene::huanzhuangCallBack, 400, R"({"clothes": {}})"},
    };
    for (const auto& c : cases) {
        MainScene* hub = open();
        (hub->*c.tap)();
        EXPECT_THAT(sent_cids(), ElementsAre(std::to_string(c.cid)));
        reply(c.cid, c.content);
        // Up through the fade: it leaves with the hub's scene.
        EXPECT_TRUE(Loading2::Inst()->is_waiting()) << c.cid;
        // No frame runs after the reply, so the hub's scene is never left and the wait has to be
        // taken down by hand.
        Loading2::Inst()->remove();
        hub->remove();
    }
}

TEST_F(Town, BadgesFollowTheNews) {
    MainScene* hub = open();
    auto* news = store().getNews();
    const auto badges = [hub] {
        int count = 0;
        // A std::function, because the lambda calls itself through its own name.
        const std::function<void(Node*)> walk = [&](Node* node) {
            for (const auto& child : node->children()) {
                if (auto* sprite = dynamic_cast<Sprite*>(child.get());
                    sprite && sprite->shown_picture() == "pic/new.png") {
                    ++count;
                }
                walk(child);
            }
        };
        walk(hub);
        return count;
    };
    *news = NewsComp();
    post(notify::kUpdateNewsStatus);
    // Badges that stay up with empty news are counted first, so the checks below measure only the
    // difference.
    const int base = badges();
    news->I = 2;
    post(notify::kUpdateNewsStatus);
    // Posted twice on purpose: a repeated update must not lay a second badge over the first.
    post(notify::kUpdateNewsStatus);
    EXPECT_EQ(badges(), base + 1);
    news->I = 0;
    news->EL2 = 1;
    news->P = 1;
    post(notify::kUpdateNewsStatus);
    EXPECT_EQ(badges(), base + 2);
    news->EL2 = news->P = 0;
    post(notify::kUpdateNewsStatus);
    EXPECT_EQ(badges(), base);
}

TEST_F(Town, TheVersionNoticeShowsForATrueFlagOrANonZeroNumberOnly) {
    constexpr auto kNotice = "檢測到您當前不是最新版本!\n請前往應用商店更新~!";
    const struct {
        const char* ver;
        bool notice;
    } cases[] = {{"true", true}, {"1", true}, {"0", false}, {"false", false}, {R"("1.2")", false}, {R"("1")", false}};
    for (const auto& each : cases) {
        scene->remove_children();
        // The login comes before the hub opens, since the notice is looked for right after opening
        // with no further update.
        store().apply_login(JsonValue::parse(fmt::format(R"({{"sid": "me", "skey": "key", "addr": "http://game/a",
                                                               "main": {{"ver": {}}}}})",
                                                         each.ver))
                                .value());
        MainScene* hub = open();
        EXPECT_EQ(find_text(hub, kNotice) != nullptr, each.notice) << each.ver;
    }
}

TEST_F(Town, ThePaymentPollConfirmsWhatTheJavaPartFinished) {
    // `can` and the status decide together: status 2 confirms with 171 under 201 but sends nothing
    // under 200. Of these rows only status 8 keeps the poll running.
    const struct {
        int can, status;
        const char* request;  // Empty for none.
        bool polls_on;
    } cases[] = {
        {200, 0, "", false}, {200, 3, "171", false}, {201, 2, "171", false},
        {200, 2, "", false}, {201, 9, "173", false}, {201, 8, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.can << " " << c.status);
        ConfigManager::Inst()->can = c.can;
        phone->words["SmsStatus"] = c.status;
        phone->words["PayId"] = 3;
        // Not through open(), which would throw away the requests this test searches.
        MainScene* hub = scene->add(MainScene::create());
        pass(1.1f);
        const Texts requests = sent();
        // Every text starts with an empty one, so the size is tested first; otherwise a row
        // without a request would count as confirmed. The search runs over all requests because
        // those of the opening are among them.
        const bool confirmed = std::ranges::any_of(
            requests, [&](const std::string& r) { return std::string(c.request).size() && r.starts_with(c.request); });
        EXPECT_EQ(confirmed, std::string(c.request).size() > 0);
        if (std::string(c.request) == "171") {
            // The order's name ends in the PayId set above, 3.
            EXPECT_TRUE(
                std::ranges::any_of(requests, [](const std::string& r) { return r.find("vardel_3") != r.npos; }));
        }
        EXPECT_EQ(hub->is_pending(&MainScene::moneyUpdateStatus), c.polls_on);
        // A poll that ends puts the status back to 0, so the same payment is not met again; one
        // that goes on leaves it alone.
        EXPECT_EQ(phone->words["SmsStatus"].as_int(), c.polls_on ? c.status : 0);
        hub->remove();
    }
    // The configuration is shared by all tests, so the value 201 of the last rows must not stay
    // behind.
    ConfigManager::Inst()->can = 200;
}

TEST_F(Town, AConfirmationSettlesOnlyAnOrderThatWasStored) {
    MainScene* hub = open();
    watch(notify::kUpdataMoney);
    // "x" stands for no order and is left as it is, while a real order is cleared. The money
    // update is announced in all three cases.
    const struct {
        const char* stored;
        const char* left;
    } cases[] = {{"x", "x"}, {"order-7", ""}, {"", ""}};
    for (const auto& c : cases) {
        settings().set(setting::kOrderId171, c.stored);
        hub->_171CallBack();
        EXPECT_EQ(settings().get_string(setting::kOrderId171), c.left);
        EXPECT_THAT(happened(), ElementsAre(notify::kUpdataMoney));
    }
}

TEST_F(Town, ABirdFlapsToItsLastFrameAndBackHoldingTheTurnForTwoFrames) {
    MainScene* hub = open();
    // The far layer holds the two clouds, then the birds; the fifth bird shows each frame for 0.1 s.
    const auto& far = hub->town_layer(TownLayer::Far)->children();
    ASSERT_GE(far.size(), 7u);
    const Node* bird = far[6].get();
    // The lengths of the runs of one picture, in ticks, over two whole flaps.
    std::vector<std::pair<std::string, int>> runs;
    for (int tick = 0; tick < 240; ++tick) {
        const std::string shown = bird->shown_picture();
        // A new run starts only when the picture changes, so a frame held at the turn becomes one
        // long run instead of two.
        if (runs.empty() || runs.back().first != shown) runs.emplace_back(shown, 0);
        ++runs.back().second;
        frames(1);
    }
    const auto held = [&runs](int frame) {
        const std::string picture = fmt::format("pic/mainScene/bird_{}.png", frame);
        // The first and last runs are skipped because the watched stretch may cut them short.
        // Writing i + 1 < size also keeps an empty list from wrapping below zero. A frame never
        // seen whole gives 0, which fails the checks.
        for (size_t i = 1; i + 1 < runs.size(); ++i) {
            if (runs[i].first.ends_with(picture)) return runs[i].second;
        }
        return 0;
    };
    // Six ticks a frame, give or take the tick on which a frame's time runs out.
    EXPECT_NEAR(held(4), 6, 1);
    EXPECT_NEAR(held(5), 12, 1);
}

TEST_F(Town, TheSideMenuStartsHiddenAtTheWardrobeStepAndTheBellBringsItDown) {
    store().apply_login(JsonValue::parse(R"({"sid": "me", "skey": "key", "main": {"guide": 1}})").value());
    // Set after the login, whose data carries a guide of its own, and before the hub opens, as the
    // menu's starting place depends on it.
    store().getPlayer()->setGuide(6);
    MainScene* hub = open();
    EXPECT_FALSE(hub->is_menu_shown());
    EXPECT_GT(hub->side_menu()->y(), 0);
    watch(notify::kCloseSwallowEnabled);
    hub->lingdang_callback();
    // Gives the menu time to slide down to 0, its place when shown.
    pass(0.4f);
    EXPECT_TRUE(hub->is_menu_shown());
    EXPECT_FLOAT_EQ(hub->side_menu()->y(), 0);
    EXPECT_THAT(happened(), ElementsAre(notify::kCloseSwallowEnabled));

    // The wardrobe's button answers the tutorial at once, also while its list is still being asked for.
    store().getClothes()->initialised = false;
    hub->huanzhuangCallBack();
    EXPECT_THAT(happened(), ElementsAre(notify::kCloseSwallowEnabled));
}

TEST_F(Town, TheMonthCardsKeepTheDepthTheHubGivesThemAndTakeTheTapsOverTheChatBar) {
    MainScene* hub = open();
    hub->monthCallBack();
    frames(1);
    // Looked up afresh on each call, since a pointer kept from before the tap would dangle once
    // the cards have closed.
    const auto cards_of = [hub]() -> MonthCardLayer* {
        for (const auto& child : hub->children()) {
            if (auto* cards = dynamic_cast<MonthCardLayer*>(child.get())) return cards;
        }
        return nullptr;
    };
    ASSERT_TRUE(cards_of());
    EXPECT_EQ(cards_of()->z(), MainScene::kMonthCardDepth);
    // Where the chat bar lies, outside the cards' frame: the cards close.
    tap({320, 40});
    EXPECT_FALSE(cards_of());
}

TEST_F(Town, TheFigureIsDrawnOnlyIntoAContainerAndFollowsTheTiltWithinReach) {
    MainScene* hub = open();
    const size_t before = hub->children().size();
    // Without a container all three calls must do nothing, and in particular must not fall back to
    // drawing into the hub.
    hub->creat_Man();
    hub->initClothes();
    hub->gengxin(0);
    EXPECT_EQ(hub->children().size(), before);

    auto* figure = scene->add(Layer::create());
    hub->set_figure(figure);
    hub->creat_Man();
    ASSERT_FALSE(figure->children().empty());
    const Node* body = figure->children().front().get();
    const auto* display = DisplayManager::Inst();
    EXPECT_FLOAT_EQ(body->x(), 0.65f * display->W());
    EXPECT_FLOAT_EQ(body->y(), 0.5f * display->H());
    // Counted after the body is drawn, so that any growth comes from the clothes.
    const size_t bare = figure->children().size();
    hub->initClothes();
    EXPECT_GT(figure->children().size(), bare);

    // The offset is 50 for each unit of tilt, held within 70 either way: 0.5 gives 25, while 3
    // would give 150 and stops at 70.
    const struct {
        float tilt;
        float offset;
    } cases[] = {{0.5f, 25}, {-0.5f, -25}, {3, 70}, {-3, -70}};
    for (const auto& c : cases) {
        hub->on_tilt({c.tilt, 0});
        hub->gengxin(0);
        pass(0.2f);
        // Offsets are measured from the middle of the screen and do not add up: going from 25 to
        // -25 ends at -25, not at 0.
        EXPECT_FLOAT_EQ(figure->x(), display->halfW() + c.offset) << c.tilt;
        EXPECT_FLOAT_EQ(figure->y(), display->halfH()) << c.tilt;
    }
}

}  // namespace
}  // namespace vardel
