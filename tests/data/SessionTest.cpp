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

TEST_F(SessionTest, AnotherPlayerKeepsTheTemplatesThatEveryPlayerShares) {
    store->getSignin()->init_signin7_template(json(R"({"1": {"id": "1", "uri": "10005"}})"));
    store->getSignin()->update_signin7_info(json(R"({"1": 2})"));
    store->getNewSignin()->init_newsignin7_template(json(R"({"1": {"type": "wealth", "rewards": {"coin": 5}}})"));
    store->getNewSignin()->update_newsignin7_info(json(R"({"1": 1})"));
    store->getCoffers()->init_company_template(json(R"({"a": {"phase": 1, "id": "a", "goal": 3}})"));
    store->getCoffers()->replace_user_data(json(R"({"profit": 40, "top": 90, "record": ["a"]})"));
    store->getOperation()->init_purchase_achievement_template(json(R"({"1": {"id": "1", "clothes": [10005]}})"));
    store->getOperation()->replace_purchase_achievement(json(R"({"total": 6, "record": ["1"]})"));
    store->getOperation()->init_gashapon_template(json(R"({"10006": {"id": "10006", "group": 1, "part": 1}})"));
    store->getOperation()->replace_gashapon_user(json(R"({"piece": 7, "owned": [10006]})"));
    store->getHome()->init_house_template(json(R"({"1": {"id": "1"}})"));
    store->getHome()->replace_home_info(json(R"({"cur_house": "1", "houses": ["1"]})"));
    store->getMystery()->init_template(json(R"([{"category": "1", "id": "m", "goal": 2}])"));
    store->getMystery()->update_user_data(json(R"({"1": {"rating": 3}})"));
    store->getTryst()->init_template(json(R"([{"category": "1", "id": "t"}])"));
    store->getTryst()->update_user_data(json(R"({"status": 1})"));

    store->apply_login(json(R"({"sid": "other"})"));
    EXPECT_TRUE(store->getSignin()->has_init_signin7_template());
    EXPECT_EQ(store->getSignin()->fetch_signin7_state("1"), 0);
    EXPECT_TRUE(store->getNewSignin()->has_init_newsignin7_template());
    EXPECT_EQ(store->getNewSignin()->fetch_newsignin7_state("1"), 0);
    EXPECT_TRUE(store->getCoffers()->getHasInitTemplate());
    EXPECT_EQ(store->getCoffers()->phase_goals(1).size(), 1);
    EXPECT_FALSE(store->getCoffers()->has_taken_reward("a"));
    EXPECT_EQ(store->getCoffers()->profit, 0);
    const OperationComp& shop = *store->getOperation();
    EXPECT_TRUE(shop.has_init_purchase_achievement_template());
    EXPECT_EQ(shop.getPASuits().size(), 1u);
    EXPECT_FALSE(shop.has_taken_pAchievement("1"));
    EXPECT_EQ(shop.getPurchasedTotal(), 0);
    EXPECT_TRUE(shop.has_init_gashapon_template());
    EXPECT_EQ(shop.getSuits().size(), 1u);
    EXPECT_FALSE(shop.has_owned_gashapon("10006"));
    EXPECT_EQ(shop.getPiece(), 0);
    EXPECT_TRUE(store->getHome()->has_init_house_template());
    EXPECT_EQ(store->getHome()->getCurHouse(), "");
    EXPECT_TRUE(store->getHome()->getHouseUser().empty());
    EXPECT_TRUE(store->getMystery()->hasInitAchvTemplate());
    EXPECT_EQ(store->getMystery()->userRatingOfCategory("1"), 0);
    EXPECT_TRUE(store->getTryst()->hasInitAchvTemplate());
    EXPECT_EQ(store->getTryst()->getUserData(), nullptr);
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

    // A record raised past the cap while the tick runs comes down to it when the point falls due.
    count_down(50, 2);
    player->energy = 120;
    wait(2);
    EXPECT_EQ(player->energy, 100);
    player->energy = 50;
    wait(400);
    EXPECT_EQ(player->energy, 50);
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
    // A record's id is read as an integer, as the figure reads it: "010007" is the id 10007.
    EXPECT_EQ(store->clothes_name_with_id(10007), "捲髮");
    EXPECT_EQ(store->clothes_name_with_id(10008), "");
}

}  // namespace
}  // namespace vardel
