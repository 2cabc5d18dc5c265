#include "core/Shell.h"
#include "data/StoreFixture.h"
#include "engine/Host.h"

namespace vardel {
namespace {

struct FakeApp : JavaBridge {
    Value call(const std::string&, const std::string& method, const std::vector<Value>& arguments) override {
        if (method == "setRestartApplication") restart = arguments[0].as_int();
        return method == "getOpenId" ? Value("device") : Value(restart);
    }
    int restart = 0;
};

struct LoginRecorder : Shell {
    void show_login(LoginScreen screen, const std::string&) override { shown.push_back(screen); }
    std::vector<LoginScreen> shown;
};

class SessionTest : public StoreTest {
protected:
    SessionTest() {
        host().java = app;
        set_shell(screens);
    }
    ~SessionTest() override {
        host().java = std::make_shared<JavaBridge>();
        set_shell(nullptr);
    }

    void count_down(int energy, int left) {
        player->energy = energy;
        player->left = left;
        store->creat_Energy_Time();
    }
    static void wait(int seconds) {
        while (seconds-- > 0) run_timers(1);
    }

    std::shared_ptr<FakeApp> app = std::make_shared<FakeApp>();
    std::shared_ptr<LoginRecorder> screens = std::make_shared<LoginRecorder>();
    PlayerComp* player = store->getPlayer();
};

TEST_F(SessionTest, AnotherPlayerStartsAfreshAndTheSameOneDoesNot) {
    store->getLogin()->setUUid("device");
    store->getStory()->init_with_json(json(R"({"0": ["-1"]})"));
    store->getStory()->replace_story2_user(json(R"({"0": 1})"));
    store->getSocial()->init_friends(json(R"({"ann": {}})"));
    store->getChat()->receive({.name = "ann"});
    store->guideBool[72] = true;
    store->setYuwanBool(true);
    store->setAutoLogin(0);
    count_down(50, 1);

    store->apply_login(json(R"({"sid": "me", "skey": "new key"})"));
    EXPECT_TRUE(store->getStory()->has_passed(0));

    store->apply_login(json(R"({"sid": "other"})"));
    wait(60);
    EXPECT_FALSE(store->getStory()->has_init_story());
    EXPECT_FALSE(store->getStory()->has_init_story2());
    EXPECT_FALSE(store->getSocial()->getHasInitFriends());
    EXPECT_FALSE(store->getSocial()->is_friend("ann"));
    EXPECT_FALSE(store->guideBool[72]);
    EXPECT_FALSE(store->getYuwanBool());
    EXPECT_EQ(player, store->getPlayer());
    EXPECT_EQ(player->energy, 0);
    EXPECT_EQ(store->getLogin()->obtain_sid(), "other");
    EXPECT_EQ(store->getLogin()->obtain_UUID(), "device");
    EXPECT_EQ(store->getChat()->getItems().size(), 1u);
    EXPECT_EQ(store->getAutoLogin(), 0);
}

TEST_F(SessionTest, TheDeviceIdIsTakenOnlyWhenWantedAndMissing) {
    LoginComp* login = store->getLogin();
    ConfigManager::Inst()->baiOrYijie = 1;
    login->config_UUID();
    EXPECT_EQ(login->obtain_UUID(), "");
    ConfigManager::Inst()->baiOrYijie = 3;
    login->config_UUID();
    EXPECT_EQ(login->obtain_UUID(), "device");
    login->setUUid("aggregator");
    login->config_UUID();
    EXPECT_EQ(login->obtain_UUID(), "aggregator");
}

TEST_F(SessionTest, TheTutorialNeedsTheLoginSwitch) {
    player->setGuide(4);
    EXPECT_EQ(store->current_guide_step(), 0);
    store->apply_login(json(R"({"sid": "me", "main": {"guide": "1"}})"));
    EXPECT_EQ(store->current_guide_step(), 0);
    store->apply_login(json(R"({"sid": "me", "main": {"guide": 1}})"));
    EXPECT_EQ(store->current_guide_step(), 4);
}

TEST_F(SessionTest, EnergyComesWhenTheCountdownEndsAndThenEverySixMinutes) {
    for (const auto& [left, due] : {std::pair{360, 360}, {61, 61}, {0, 60}}) {
        SCOPED_TRACE(left);
        count_down(50, left);
        wait(due - 1);
        EXPECT_EQ(player->energy, 50);
        wait(360);
        EXPECT_EQ(player->energy, 51);
        wait(1);
        EXPECT_EQ(player->energy, 52);
    }
}

TEST_F(SessionTest, EnergyStopsWhenFull) {
    count_down(99, 2);
    wait(10);
    EXPECT_EQ(player->energy, 100);
    EXPECT_EQ(store->getTiliMinute(), 6);
    EXPECT_EQ(store->getTiliSecond(), 0);

    count_down(120, 2);
    wait(10);
    EXPECT_EQ(player->energy, 120);
}

TEST_F(SessionTest, OneRestartRequestCausesOneLogin) {
    store->setHasLogin(true);
    app->restart = 2;
    wait(4);
    EXPECT_TRUE(screens->shown.empty());
    app->restart = 1;
    wait(6);
    EXPECT_THAT(screens->shown, ElementsAre(LoginScreen::Aggregator));
    EXPECT_FALSE(store->getHasLogin());
}

TEST_F(SessionTest, ClothesIdsGiveIconsAndNames) {
    EXPECT_EQ(store->clothes_icon_path_with_id(10000), "pic/clothesScene/icon/1toufa/icon10000.png");
    EXPECT_EQ(store->clothes_icon_path_with_uri("100002"), "pic/clothesScene/icon/10texiao/icon100002.png");
    for (const int id : {-20000, 9999, 110000}) EXPECT_EQ(store->clothes_icon_path_with_id(id), "pic/unknown.png");
    EXPECT_EQ(store->clothes_name_with_id(10006), "長髮");
    // A record is found by its id text: "010007" is not the id 10007.
    EXPECT_EQ(store->clothes_name_with_id(10007), "");
}

}  // namespace
}  // namespace vardel
