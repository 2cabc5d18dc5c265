// The wait overlay and the toast.
#include "UiFixture.h"
#include "core/DisplayManager.h"
#include "core/Json.h"
#include "data/DataManager.h"
#include "engine/Label.h"
#include "net/NetManager.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
#include "ui/common/Waiting.h"

namespace vardel {
namespace {

struct BackListener : Layer {
    Texts* events = nullptr;
    void on_back() override { events->push_back("back"); }
};

class Overlay : public UiTest {
protected:
    void TearDown() override {
        Loading2::Inst()->remove();
        DataManager::purge();
        UiTest::TearDown();
    }
};

TEST_F(Overlay, ShowingTwiceAddsOnceAndOneRemoveTakesItAway) {
    Loading2::Inst()->show_loading();
    Loading2::Inst()->show_loading();
    EXPECT_EQ(Loading2::Inst()->parent(), scene.get());
    EXPECT_EQ(Loading2::Inst()->z(), Loading2::kDepth);
    Loading2::Inst()->remove();
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
    EXPECT_FALSE(holds(scene, Loading2::Inst()));
    Loading2::Inst()->remove();  // Not shown: nothing happens.
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
}

TEST_F(Overlay, KeepsTouchesFromTheScreenUntilRemovedAndTheBackKeyFromPanelsOnly) {
    auto* screen = scene->add(make<BackListener>());
    screen->events = &events;
    screen->set_back_armed(true);
    button_at({426, 568}, "tapped");

    Loading2::Inst()->show_loading();
    frames(1);
    tap({426, 568});
    stage().press_back();
    EXPECT_THAT(happened(), ElementsAre("back"));

    // Stopped, only the mask shows, and it still keeps the touches from the screen.
    Loading2::Inst()->stop_loading();
    pass(1);
    tap({426, 568});
    EXPECT_THAT(happened(), IsEmpty());

    // A panel that closed now would lose its reply: it hears the key only once the overlay has gone.
    struct Panel : BackListener {
        void on_back() override { events->push_back("panel back"); }
    };
    auto* panel = scene->add(make<Panel>(), 10);
    panel->events = &events;
    panel->set_back_armed(true);
    stage().press_back();
    EXPECT_THAT(happened(), IsEmpty());

    Loading2::Inst()->remove();
    tap({426, 568});
    stage().press_back();
    EXPECT_THAT(happened(), ElementsAre("tapped", "panel back"));
}

/// Keeps the request out until the test answers it.
struct HeldHttp : Http {
    void post(HttpRequest, std::function<void(const HttpResponse&)> done) override { answer = std::move(done); }
    std::function<void(const HttpResponse&)> answer;
};

/// A session whose requests have somewhere to go.
void log_in() {
    DataManager::purge();
    DataManager::Inst()->apply_login(
        JsonValue::parse(R"({"sid": "me", "skey": "key", "addr": "http://127.0.0.1:9/game", "main": {"guide": 1}})")
            .value());
}

TEST_F(Overlay, GoesWithTheSceneThatIsReplacedWhileItsRequestIsOut) {
    log_in();
    auto http = std::make_shared<HeldHttp>();
    host().http = http;
    const Scene* leaving = scene.get();
    Waiting::send([] { NetManager::Inst()->flash_sale_today_160(); });
    const auto next = Scene::create();
    stage().replace_scene(next, 0.6f);
    scene = nullptr;
    // While the old scene fades out, the overlay is still on it, and a show from the next scene does not move it.
    frames(2);
    EXPECT_EQ(Loading2::Inst()->parent(), leaving);
    EXPECT_TRUE(Loading2::Inst()->is_waiting());
    Loading2::Inst()->show_loading();
    EXPECT_EQ(Loading2::Inst()->parent(), leaving);
    // The overlay leaves with the scene; the next show puts it on the next scene.
    pass(0.6f);
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
    Waiting::send([] {});
    EXPECT_EQ(Loading2::Inst()->parent(), next.get());
    host().http = std::make_shared<Http>();
    if (http->answer) http->answer({.status = 200, .body = R"({"code": 0, "cid": 160, "content": {}})"});
}

TEST_F(Overlay, DoesNotFollowOnceItsRequestIsAnsweredWhileTheSceneLeaves) {
    log_in();
    auto http = std::make_shared<HeldHttp>();
    host().http = http;
    Waiting::send([] { NetManager::Inst()->flash_sale_today_160(); });
    const auto next = Scene::create();
    stage().replace_scene(next, 0.6f);
    // Nobody on the leaving scene listens for this reply any more.
    ASSERT_TRUE(http->answer);
    http->answer({.status = 200, .body = R"({"code": 0, "cid": 160, "content": {}})"});
    host().http = std::make_shared<Http>();
    scene = nullptr;
    pass(0.6f);
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
}

TEST_F(Overlay, TheNewsPollNeitherKeepsNorEndsAWait) {
    log_in();
    struct HeldRequests : Http {
        void post(HttpRequest, std::function<void(const HttpResponse&)> done) override {
            answers.push_back(std::move(done));
        }
        std::vector<std::function<void(const HttpResponse&)>> answers;
    };
    auto http = std::make_shared<HeldRequests>();
    host().http = http;
    NetManager::Inst()->update_910();
    Waiting::send([] { NetManager::Inst()->owned_clothes_400(); });
    NetManager::Inst()->update_910();
    NetManager::Inst()->update_910();
    ASSERT_EQ(http->answers.size(), 4u);
    // Polls that fail or get an unreadable reply leave the clothes request waiting.
    http->answers[2]({.status = 0, .error = "time-out"});
    http->answers[3]({.status = 200, .body = "<html>"});
    frames(1);
    EXPECT_TRUE(Loading2::Inst()->is_waiting());
    EXPECT_THAT(heard(), IsEmpty());

    // Answered while its scene leaves, it has nothing left to wait for, though the first poll is still out.
    const auto next = Scene::create();
    stage().replace_scene(next, 0.6f);
    http->answers[1]({.status = 200, .body = R"({"code": 0, "cid": 400, "content": {}})"});
    scene = nullptr;
    pass(0.6f);
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
    host().http = std::make_shared<Http>();
    http->answers[0]({.status = 200, .body = R"({"code": 0, "cid": 910, "content": {}})"});
}

TEST_F(Overlay, AReplyEndsTheWaitBeforeItsHandlerRuns) {
    Owner screen;
    bool waiting_in_handler = true;
    Value object;
    Waiting::on_reply(screen, 907, [&](const Value& reply) {
        waiting_in_handler = Loading2::Inst()->is_waiting();
        object = reply;
    });
    Waiting::send([] { Loading2::Inst()->show_loading(); });
    EXPECT_TRUE(Loading2::Inst()->is_waiting());
    post(reply_name(907), Value::dict({{"name", "小薇"}}));
    EXPECT_FALSE(waiting_in_handler);
    EXPECT_EQ(object["name"].as_string(), "小薇");
}

TEST_F(Overlay, ToastSoundsRisesAndGoesWithoutBlockingTheScreen) {
    button_at({426, 568}, "tapped");
    PromptLayer::create()->show_prompt(scene, "改名成功~!");
    EXPECT_THAT(heard(), ElementsAre(kErrorSound));
    Node* toast = scene->children().back();
    EXPECT_EQ(toast->z(), PromptLayer::kDepth);
    EXPECT_EQ(toast->child(PromptLayer::kBoxTag)->position(), DisplayManager::Inst()->center());

    tap({426, 568});
    EXPECT_THAT(happened(), ElementsAre("tapped"));
    pass(0.5f);
    EXPECT_EQ(toast->child(PromptLayer::kBoxTag)->position(), DisplayManager::Inst()->center() + Vec2(0, 44));
    pass(2.6f);
    EXPECT_TRUE(holds(scene, toast));
    pass(0.4f);
    EXPECT_FALSE(holds(scene, toast));
}

TEST_F(Overlay, ToastGoesWithTheSceneThatIsReplaced) {
    PromptLayer::show("一");
    const auto next = Scene::create();
    stage().replace_scene(next);
    frames(1);
    EXPECT_TRUE(next->children().empty());
}

TEST_F(Overlay, TheDotsStepAboutEverySixTenthsOfASecond) {
    Loading2::Inst()->show_loading();
    const auto dots_shown = [] {
        int shown = 0;
        for (const auto& layer : Loading2::Inst()->children()) {
            for (const auto& child : layer->children()) {
                if (child->shown_picture().ends_with("loading_dot.png") && child->is_visible()) ++shown;
            }
        }
        return shown;
    };
    // The first step clears the dots, which are clear already; then one, two, three, and clear again.
    std::vector<std::pair<int, int>> steps;
    for (int frame = 1, last = dots_shown(); frame <= 180; ++frame) {
        frames(1);
        if (const int now = dots_shown(); now != last) steps.emplace_back(frame, last = now);
    }
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{72, 1}, {108, 2}, {144, 3}, {180, 0}}));
}

}  // namespace
}  // namespace vardel
