// The games' catching and tapping, the house that shows when the current one is unknown, and the ways out of the
// mystery dialogue and the date's chat when their data are wrong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/Json.h"
#include "core/Notifications.h"
#include "data/ClothesComp.h"
#include "data/DataManager.h"
#include "data/HomeComp.h"
#include "data/LoginComp.h"
#include "data/MysteryComp.h"
#include "data/Outfit.h"
#include "data/PlayerComp.h"
#include "scenes/company/games/GameCheckoutPanel.h"
#include "scenes/company/games/GameFrame.h"
#include "scenes/company/games/GameJingli.h"
#include "scenes/company/games/LiveAiXin.h"
#include "scenes/company/house/HomeLayer.h"
#include "scenes/company/mystery/MysteryDialogScene.h"
#include "scenes/company/mystery/MysteryLayer.h"
#include "scenes/company/tryst/TrystProgress.h"
#include "scenes/company/tryst/TrystScene.h"
#include "scenes/hub/town/MainScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/UiFixture.h"

namespace vardel {
namespace {

class HouseScreens : public SignedInUiTest {
protected:
    static bool shows_picture(const Node* node, const std::string& name) {
        if (!node->is_visible()) return false;
        if (node->shown_picture().ends_with(name)) return true;
        for (const auto& child : node->children()) {
            if (shows_picture(child, name)) return true;
        }
        return false;
    }
    /// The house screen over this house template and home record.
    HomeLayer* open_house(const char* houses, const char* home) {
        HomeComp& store = *DataManager::Inst()->getHome();
        store.init_house_template(*JsonValue::parse(houses));
        store.replace_home_info(*JsonValue::parse(home));
        auto* house = scene->add(HomeLayer::create());
        frames(1);
        return house;
    }
    /// The first visible node below `node` that shows the picture `name`.
    static Node* find_picture(Node* node, const std::string& name) {
        if (!node->is_visible()) return nullptr;
        if (node->shown_picture().ends_with(name)) return node;
        for (const auto& child : node->children()) {
            if (Node* found = find_picture(child, name)) return found;
        }
        return nullptr;
    }
    template <class T>
    static bool running(Node* node) {
        if (dynamic_cast<T*>(node)) return true;
        for (const auto& child : node->children()) {
            if (running<T>(child)) return true;
        }
        return false;
    }
};

TEST_F(HouseScreens, TheBadPieceCostsAPointNotBelowZeroAndStunsTheBox) {
    auto* game = scene->add(LiveAiXin::create());
    frames(1);
    const Vec2 box = game->box_sprite()->position();
    game->drop(Garbage::kBadKind, box);
    game->checkForCollision();
    EXPECT_EQ(game->score(), 0);
    EXPECT_TRUE(game->is_frozen());
    game->drop(1, box);
    game->drop(2, box);
    game->checkForCollision();
    EXPECT_EQ(game->score(), 2) << "each piece caught in a frame counts";
    pass(1.1f);
    EXPECT_FALSE(game->is_frozen());
}

TEST_F(HouseScreens, AnOrdinaryPiecePastTheBottomIsOneMissAFrame) {
    auto* game = scene->add(LiveAiXin::create());
    frames(1);
    game->drop(1, {300, -100});
    game->drop(3, {400, -100});
    game->drop(Garbage::kBadKind, {200, -100});
    game->check_misses();
    EXPECT_EQ(game->misses(), 1);
    game->check_misses();
    game->check_misses();
    EXPECT_EQ(game->misses(), 2) << "the bad kind falling past counts nothing";
    EXPECT_EQ(game->falling().size(), 1u);
}

TEST_F(HouseScreens, ATiltThatCutsASquashShortLeavesTheBoxAsItIsAndSquashesNoMore) {
    auto* game = scene->add(LiveAiXin::create());
    frames(1);
    Sprite* box = game->box_sprite();
    const Vec2 at = box->position();
    game->drop(1, at);
    game->checkForCollision();
    frames(3);
    const float squashed = box->scale_y();
    EXPECT_NE(squashed, 1.0f);
    game->setplayerPositionX(4);
    frames(10);
    EXPECT_FLOAT_EQ(box->scale_y(), squashed) << "the tilt stopped the squash where it was";
    game->drop(1, box->position());
    game->checkForCollision();
    frames(10);
    EXPECT_FLOAT_EQ(box->scale_y(), squashed) << "no squash plays again";
    EXPECT_EQ(game->score(), 2);
}

TEST_F(HouseScreens, ASquashLeftToItselfEndsInShapeAndLetsTheNextCatchSquash) {
    auto* game = scene->add(LiveAiXin::create());
    frames(1);
    Sprite* box = game->box_sprite();
    game->drop(1, box->position());
    game->checkForCollision();
    frames(3);
    EXPECT_NE(box->scale_y(), 1.0f);
    pass(0.4f);
    EXPECT_FLOAT_EQ(box->scale_x(), 1);
    EXPECT_FLOAT_EQ(box->scale_y(), 1);
    game->drop(1, box->position());
    game->checkForCollision();
    frames(3);
    EXPECT_NE(box->scale_y(), 1.0f) << "the box opened again, so the next catch squashes it";
}

TEST_F(HouseScreens, ATapActsOnOneCatPreferringTheHigherKind) {
    auto cats = GhostSystem::create();
    scene->add(cats);
    const Vec2 spot{300, 500};
    cats->place_ghost(GHOSTTYPE::Plain, spot);
    cats->place_ghost(GHOSTTYPE::Big, spot);
    cats->on_hit(spot);
    EXPECT_EQ(cats->ghost_count(), 2) << "the big cat only blinks at its first tap";
    EXPECT_EQ(cats->getTotal_score(), 0);
    cats->on_hit(spot);
    EXPECT_EQ(cats->ghost_count(), 1);
    EXPECT_EQ(cats->getTotal_score(), 3);
    cats->on_hit(spot);
    EXPECT_EQ(cats->getTotal_score(), 4);
    EXPECT_EQ(cats->ghost_count(), 0);
}

TEST_F(HouseScreens, AFadingCatLetsTheTapThroughToTheNextOne) {
    auto cats = GhostSystem::create();
    scene->add(cats);
    const Vec2 spot{300, 500};
    cats->place_ghost(GHOSTTYPE::Swift, spot);
    cats->place_ghost(GHOSTTYPE::Fading, spot)->set_opacity(200);
    cats->on_hit(spot);
    EXPECT_EQ(cats->getTotal_score(), 2);
    EXPECT_EQ(cats->ghost_count(), 1);
    EXPECT_EQ(sounds.size(), 1u);
}

// The five letters move, pause, gather, jump twice and fade; the last calls back once it has faded, 1.9 s on.
TEST_F(HouseScreens, TheStartLettersCallBackWhenTheLastHasFaded) {
    auto layer = Layer::create();
    scene->add(layer);
    int frames_taken = 0;
    Node* last = nullptr;
    games::play_start_letters(*layer, [&](Node* letter) { last = letter; });
    while (!last && frames_taken < 300) {
        frames(1);
        ++frames_taken;
    }
    EXPECT_NEAR(frames_taken / 60.0, games::kLettersTime, 1.5 / 60);
}

TEST_F(HouseScreens, AnUnknownCurrentHouseShowsTheFirst) {
    auto* house = open_house(
        R"({"1": {"id": "1", "cost_type": 1, "cost_value": 0}, "2": {"id": "2", "cost_type": 2, "cost_value": 9}})",
        R"({"cur_house": "7", "houses": ["1"], "scores": {}})");
    EXPECT_EQ(DataManager::Inst()->getHouseIndex(), 0);
    EXPECT_TRUE(shows_picture(house, "house_1.png"));
    EXPECT_TRUE(find_text(house, "歐式風情"));
    EXPECT_EQ(house->selected_house()["id"].as_string(), "1");
}

TEST_F(HouseScreens, ATapInTheListShowsTheSelectedEntrysOwnHouse) {
    auto* house = open_house(
        R"({"1": {"id": "1", "cost_type": 1, "cost_value": 0}, "2": {"id": "3", "cost_type": 2, "cost_value": 9}})",
        R"({"cur_house": "1", "houses": ["1"], "scores": {}})");
    DataManager::Inst()->setHouseIndex(1);
    post(notify::kHomeUpdataBg);
    EXPECT_TRUE(shows_picture(house, "house_3.png"));
    EXPECT_FALSE(shows_picture(house, "house_2.png"));
    EXPECT_TRUE(find_text(house, "田園風光"));
}

// The template's id is a text holding a number and its prices are numbers, as the reply sends them: a value of
// another type is no id, which shows no house picture, or no price.
TEST_F(HouseScreens, TheHouseTemplateIsReadByTheReplysTypes) {
    const struct {
        const char* house;
        bool picture, price;
    } cases[] = {
        {R"({"id": "2", "cost_type": 1, "cost_value": 3000})", true, true},
        {R"({"id": 2, "cost_type": 1, "cost_value": 3000})", false, true},
        {R"({"id": "2", "cost_type": "1", "cost_value": 3000})", true, false},
        {R"({"id": "2", "cost_type": 1, "cost_value": "3000"})", true, false},
    };
    for (const auto& c : cases) {
        const ResourceOverlay log;
        scene->remove_children();
        auto* house = open_house(
            fmt::format(R"({{"1": {{"id": "1", "cost_type": 1, "cost_value": 0}}, "2": {}}})", c.house).c_str(),
            R"({"cur_house": "2", "houses": ["1"], "scores": {}})");
        // The list's tap shows the selected entry by its own id.
        DataManager::Inst()->setHouseIndex(1);
        post(notify::kHomeUpdataBg);
        EXPECT_EQ(shows_picture(house, "house/house_2.png"), c.picture) << c.house;
        EXPECT_EQ(find_text(house, "3000") != nullptr, c.price) << c.house;
        // An id that is no number names no picture, and none is missing.
        EXPECT_THAT(log.missing, IsEmpty()) << c.house;
    }
}

// The home record's best scores are numbers and its owned houses texts holding numbers: a score sent as a text shows 0,
// a house sent as a number is not owned, so it shows its price and is not moved into.
TEST_F(HouseScreens, TheHomeRecordIsReadByTheReplysTypes) {
    const struct {
        const char* home;
        bool score, owned;
    } cases[] = {
        {R"({"cur_house": "2", "houses": ["1", "2"], "scores": {"1": 450}})", true, true},
        {R"({"cur_house": "2", "houses": ["1", "2"], "scores": {"1": "450"}})", false, true},
        {R"({"cur_house": "2", "houses": ["1", 2], "scores": {"1": 450}})", true, false},
    };
    for (const auto& c : cases) {
        scene->remove_children();
        auto* house = open_house(
            R"({"1": {"id": "1", "cost_type": 1, "cost_value": 0}, "2": {"id": "2", "cost_type": 1, "cost_value": 3000}})",
            c.home);
        EXPECT_EQ(find_text(house, "450") != nullptr, c.score) << c.home;
        EXPECT_EQ(find_text(house, "3000") != nullptr, !c.owned) << c.home;
        house->saveCallBack();
        EXPECT_EQ(Loading2::Inst()->is_waiting(), c.owned) << c.home;
        Loading2::Inst()->remove();
    }
}

// The best score of a game is a number: sent as a text it is 0.
TEST_F(HouseScreens, AGameShowsItsBestScoreOnlyByANumber) {
    const struct {
        const char* scores;
        bool shown;
    } cases[] = {
        {R"({"1": 450})", true},
        {R"({"1": "450"})", false},
    };
    for (const auto& c : cases) {
        scene->remove_children();
        DataManager::Inst()->getHome()->replace_home_info(
            *JsonValue::parse(fmt::format(R"({{"cur_house": "1", "houses": ["1"], "scores": {}}})", c.scores)));
        auto* game = scene->add(LiveAiXin::create());
        frames(1);
        EXPECT_EQ(find_text(game, "450") != nullptr, c.shown) << c.scores;
    }
}

// The achievements' ids and kinds and the lock's text are texts, their goals, amounts and the lock's state numbers:
// a value of another type is empty or 0, and a state that is not a number locks the row.
TEST_F(HouseScreens, TheMysteryListReadsItsTemplateAndLockByTheReplysTypes) {
    const struct {
        const char *id, *goal, *num, *precondition;
        bool goal_shown, num_shown, ready, lock_shown;
    } cases[] = {
        {R"("1001")", "13", "517", R"({"status": 0, "desc": "未開"})", true, true, true, true},
        {"1001", "13", "517", R"({"status": 1, "desc": "未開"})", true, true, false, false},
        {R"("1001")", R"("13")", R"("517")", R"({"status": 1, "desc": "未開"})", false, false, true, false},
        {R"("1001")", "13", "517", R"({"status": "1", "desc": "未開"})", true, true, true, true},
        {R"("1001")", "13", "517", R"({"status": 0, "desc": 42})", true, true, true, false},
    };
    DataManager& store = *DataManager::Inst();
    store.getPlayer()->mystery_c = 7;
    for (const auto& c : cases) {
        const std::string entry =
            fmt::format(R"({{"category": "1", "id": {}, "goal": {}, "type": "coin", "num": {}}})", c.id, c.goal, c.num);
        store.getMystery()->init_template(*JsonValue::parse(fmt::format("[{0}, {0}, {0}, {0}]", entry)));
        store.getMystery()->init_precondition(*JsonValue::parse(fmt::format(R"({{"1": {}}})", c.precondition)));
        store.getMystery()->update_user_data(*JsonValue::parse(R"({"1": {"rating": 2, "achv": {"1001": 1}}})"));
        scene->remove_children();
        MysteryLayer::show(scene.get());
        frames(1);
        const std::string label = std::string(c.id) + c.goal + c.num + c.precondition;
        EXPECT_EQ(find_text(scene.get(), "13") != nullptr, c.goal_shown) << label;
        EXPECT_EQ(find_text(scene.get(), "517") != nullptr, c.num_shown) << label;
        EXPECT_EQ(shows_picture(scene.get(), "my_plate_1.png"), c.ready) << label;
        EXPECT_EQ(find_text(scene.get(), "未開") != nullptr || find_text(scene.get(), "42") != nullptr, c.lock_shown)
            << label;
    }
}

TEST_F(HouseScreens, TheHouseFigureWearsTheWholeBagAndBlinksWithHerOwnMakeup) {
    ConfigManager::Inst()->config();
    OutfitDictionary& worn = DataManager::Inst()->getClothes()->MyClothesTemp();
    worn = outfit::bare();
    worn.set(8, 81005);
    worn.set(9, 90002);
    // Another figure, a stranger's say, set the number last.
    DisplayManager::Inst()->setCurZRId(90001);
    auto* house = scene->add(HomeLayer::create());
    frames(1);
    EXPECT_TRUE(shows_picture(house, "8bao/810054.png"));
    EXPECT_EQ(DisplayManager::Inst()->getCurZRId(), 90002);
}

// The mystery screens look for a category's background and a reward's picture; one that is not there takes the
// fallback (the task background, no icon) and is no missing picture.
TEST_F(HouseScreens, AMysteryPictureThatIsNotThereTakesItsFallbackQuietly) {
    const Value lines = Value::array({Value::dict({{"said", "你好"}, {"states", "1"}, {"next", "-1"}})});
    const struct {
        const char* category;
        const char* background;
    } cases[] = {{"1", "my_bg_1.png"}, {"", "task_bg.png"}, {"7", "task_bg.png"}};
    for (const auto& c : cases) {
        ResourceOverlay overlay;
        scene->remove_children();
        auto* dialogue = scene->add(MysteryDialogScene::create(c.category, lines));
        frames(1);
        EXPECT_TRUE(shows_picture(dialogue, c.background)) << c.category;
        EXPECT_THAT(overlay.missing, IsEmpty()) << c.category;
    }

    ResourceOverlay overlay;
    DataManager& store = *DataManager::Inst();
    const std::string entry = R"({"category": "1", "id": "1001", "goal": 13, "type": "clothes", "num": 999})";
    store.getMystery()->init_template(*JsonValue::parse(fmt::format("[{0}, {0}, {0}, {0}]", entry)));
    store.getMystery()->init_precondition(*JsonValue::parse(R"({"1": {"status": 1, "desc": ""}})"));
    scene->remove_children();
    MysteryLayer::show(scene.get());
    frames(1);
    EXPECT_TRUE(shows_picture(scene.get(), "my_plate_0.png"));
    EXPECT_FALSE(shows_picture(scene.get(), "my_999.png"));
    EXPECT_THAT(overlay.missing, IsEmpty());
}

TEST_F(HouseScreens, AMysteryLineNamingNoLineIsTheLast) {
    const Value lines = Value::array({Value::dict({{"said", "你好"}, {"states", "1"}, {"next", "9"}})});
    auto* dialogue = scene->add(MysteryDialogScene::create("1", lines));
    pass(1.2f);
    tap({320, 600});
    pass(1);
    EXPECT_TRUE(shows_picture(dialogue, "btn_start.png"));
}

TEST_F(HouseScreens, AMysteryLineValueThatIsNotATextReadsAsEmpty) {
    // A numeric "said" is no text, and a numeric "next" is no line number: 0 names the first line again.
    const Value lines = Value::array({Value::dict({{"said", 42}, {"name", 7}, {"states", "1"}, {"next", -1}})});
    auto* dialogue = scene->add(MysteryDialogScene::create("1", lines));
    EXPECT_EQ(dialogue->getContentLength(), 0);
    pass(1.2f);
    EXPECT_FALSE(find_text(dialogue, "42"));
    EXPECT_FALSE(find_text(dialogue, "7"));
    tap({320, 600});
    pass(1);
    EXPECT_FALSE(shows_picture(dialogue, "btn_start.png")) << "the line leads back to itself";
}

TEST_F(HouseScreens, TheMysteryFigureRegistersNothingForTheBlink) {
    DisplayManager::Inst()->stopBlink();
    const Value lines = Value::array({Value::dict({{"said", "你好"}, {"states", "1"}, {"next", "-1"}}),
                                      Value::dict({{"said", "再見"}, {"states", "2"}, {"next", "-1"}})});
    scene->add(MysteryDialogScene::create("1", lines));
    pass(1.2f);
    EXPECT_EQ(DisplayManager::Inst()->getZRSpr(), nullptr);
    tap({320, 600});
    pass(7);
    EXPECT_EQ(DisplayManager::Inst()->getZRSpr(), nullptr);
}

// The office dialogues share one line flow: staged 0.8 s after the entrance, a character a tick of 0.1 s, the whole
// line at tick n, and the start button at tick n + 2; a tap while typing shows the rest at the next tick.
TEST_F(HouseScreens, TheOfficeDialogueTypesItsLastLineThenOffersTheStart) {
    const Value lines = Value::array({Value::dict({{"said", "早安你好"}, {"states", "1"}, {"next", "-1"}})});
    auto* dialogue = scene->add(MysteryDialogScene::create("1", lines));
    pass(0.8f + 0.25f);
    EXPECT_TRUE(find_text(dialogue, "早安"));
    EXPECT_FALSE(find_text(dialogue, "早安你好"));
    pass(0.2f);
    EXPECT_TRUE(find_text(dialogue, "早安你好"));
    EXPECT_FALSE(shows_picture(dialogue, "btn_start.png")) << "the line has only just completed";
    pass(0.2f);
    EXPECT_TRUE(shows_picture(dialogue, "btn_start.png"));

    auto* again = scene->add(MysteryDialogScene::create("1", lines));
    dialogue->remove();
    pass(0.8f + 0.15f);
    tap({320, 600});
    pass(0.1f);
    EXPECT_TRUE(find_text(again, "早安你好"));
}

TEST_F(HouseScreens, BackLeavesTheMysteryDialogueWhateverTheStaging) {
    const Value lines = Value::array({Value::dict({{"said", "你好"}, {"states", "7"}, {"next", "-1"}})});
    auto* dialogue = scene->add(MysteryDialogScene::create("1", lines));
    frames(2);
    dialogue->backCallBack();
    dialogue->backCallBack();
    pass(1);
    EXPECT_TRUE(running<MainScene>(stage().running_scene()));
}

TEST_F(HouseScreens, ADateWithoutAChatReturnsToTheHub) {
    stage().replace_scene(TrystScene::create("no such date"));
    pass(1.5f);
    EXPECT_TRUE(running<MainScene>(stage().running_scene()));
}

// The chat reads a date's values only as text: a speaker written as the number 101 is not the player, so the line is
// the partner's and shows at once on the left, and a line written as a number shows no text.
TEST_F(HouseScreens, ADateLineTypedAsANumberIsThePartnersWithoutItsDigits) {
    std::string folder = (std::filesystem::temp_directory_path() / "date_lines_XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::filesystem::create_directories(folder + "/conf");
    std::ofstream(folder + "/conf/tryst_dialog") << R"({"numbers": [{"nameID": 101, "said": 4242, "next": "-1"}]})";
    // In front of the sample resources, which hold a table of their own.
    const char* samples = std::getenv("VARDEL_RES_DIR");
    if (samples) files().remove_search_folder(samples);
    files().add_search_folder(folder);
    if (samples) files().add_search_folder(samples);
    // The tables are read once a process: this test reads its own, and leaves the others as they were.
    const ConfigManager kept = *ConfigManager::Inst();
    *ConfigManager::Inst() = ConfigManager();

    stage().replace_scene(TrystScene::create("numbers"));
    pass(1);
    Node* chat = stage().running_scene();
    EXPECT_TRUE(shows_picture(chat, "tryst_avatar_left.png"));
    EXPECT_FALSE(shows_picture(chat, "tryst_avatar_right.png"));
    EXPECT_FALSE(find_text(chat, "4242"));

    stage().clear();
    *ConfigManager::Inst() = kept;
    files().remove_search_folder(folder);
    std::filesystem::remove_all(folder);
}

TEST_F(HouseScreens, TheDatesHeartTravelsFromTheBackgroundsEdgeByTheShareOfTheBarGone) {
    auto* bar = scene->add(TrystProgress::create(100, 50));
    frames(1);
    Node* heart = find_picture(bar, "tryst_progress_heart.png");
    Node* track = find_picture(bar, "tryst_progress_bar1.png");
    ASSERT_TRUE(heart && track);
    EXPECT_FLOAT_EQ(heart->x(), 0.5f * track->width());
    EXPECT_FLOAT_EQ(heart->position().y, track->position().y);
}

TEST_F(HouseScreens, TheDatesRewardReplyReadsItsAmountOnlyAsANumber) {
    for (const Value& num : {Value(25), Value("25")}) {
        scene->remove_children();
        scene->add(TrystProgress::create(100, 50));
        frames(1);
        post(reply_name(625), Value::dict({{"type", "coin"}, {"num", num}}));
        pass(4);
        EXPECT_EQ(find_text(scene, "25") != nullptr, num.is_int()) << num.as_string();
    }
}

TEST_F(HouseScreens, TheResultPanelClosesOutsideOnlyOnceItsBarHasFilled) {
    constexpr auto kBack = "audio/wav/audio_button_back.wav";
    DataManager* store = DataManager::Inst();
    store->setTaskGameBool2(true);
    store->setTaskGameBool5(true);
    auto panel = GameCheckoutPanel::createWithScore("3", 20, 10, Value::dict({{"name", "甲"}, {"score", 40}}));
    // The game's screen, under the panel.
    scene->add(Layer::create());
    scene->add(panel);
    pass(1.5f);
    heard();
    tap({320, 40});
    EXPECT_THAT(heard(), IsEmpty()) << "the bar is still filling";
    pass(0.6f);
    ASSERT_TRUE(panel->anim_done());
    tap({320, 568});
    EXPECT_THAT(heard(), IsEmpty()) << "a tap on the panel keeps it";
    tap({320, 40});
    EXPECT_THAT(heard(), ElementsAre(kBack));
    ASSERT_TRUE(Loading2::Inst()->parent()) << "the report waits for its reply";
    tap({320, 40});
    stage().press_back();
    EXPECT_THAT(heard(), IsEmpty()) << "the wait overlay keeps every close from the panel";
    // The flags stay until the task is taken as done, so that a refused report can be made again.
    EXPECT_TRUE(store->getTaskGameBool2());
    Loading2::Inst()->remove();
    EXPECT_TRUE(panel->parent()) << "a refused report leaves the panel up";
    tap({320, 40});
    EXPECT_THAT(heard(), ElementsAre(kBack));
    EXPECT_TRUE(Loading2::Inst()->parent());
    Loading2::Inst()->remove();
}

// The bar fills to 100 × r per cent in a second, shown no further than full: a score twice the record fills it in
// half a second.
TEST_F(HouseScreens, TheResultBarFillsAtTheRateOfTheScoreAgainstTheRecord) {
    const struct {
        int score;
        float seconds, percent;
    } cases[] = {{100, 0.5f, 25}, {100, 1, 50}, {400, 0.25f, 50}, {400, 0.5f, 100}, {400, 1, 100}};
    for (const auto& c : cases) {
        scene->remove_children();
        auto panel =
            GameCheckoutPanel::createWithScore("3", c.score, 10, Value::dict({{"name", "甲"}, {"score", 200}}));
        scene->add(panel);
        std::function<ProgressBar*(Node&)> bar_of = [&](Node& node) -> ProgressBar* {
            if (auto* bar = dynamic_cast<ProgressBar*>(&node)) return bar;
            for (const auto& child : node.children()) {
                if (ProgressBar* bar = bar_of(*child)) return bar;
            }
            return nullptr;
        };
        ProgressBar* bar = bar_of(*panel);
        ASSERT_NE(bar, nullptr);
        frames(static_cast<int>(c.seconds * 60));
        EXPECT_NEAR(bar->percent(), c.percent, 0.5f) << c.score << " after " << c.seconds << " s";
    }
}

// The list opens on a reply, within a frame; its back key counts 0.8 s from the frame after.
TEST_F(HouseScreens, TheMysteryListOpenedByAReplyArmsItsBackKeyAfterFortyEightFrames) {
    stage().deliver([this] { MysteryLayer::show(scene.get()); });
    frames(1);
    Node* list = nullptr;
    for (const auto& child : scene->children()) {
        if (dynamic_cast<MysteryLayer*>(child.get())) list = child.get();
    }
    ASSERT_NE(list, nullptr);
    frames(47);
    EXPECT_FALSE(list->is_back_armed());
    frames(1);
    EXPECT_TRUE(list->is_back_armed());
}

TEST_F(HouseScreens, TheHouseArmsItsBackKeyAfterFortyEightFrames) {
    HomeLayer* house = nullptr;
    stage().deliver([this, &house] { house = scene->add(HomeLayer::create()); });
    frames(1);
    ASSERT_NE(house, nullptr);
    frames(47);
    EXPECT_FALSE(house->is_back_armed());
    frames(1);
    EXPECT_TRUE(house->is_back_armed());
}

TEST_F(HouseScreens, TheResultPanelShowsTheRecordHoldersNameOnlyAsText) {
    for (const Value& name : {Value("甲"), Value(7)}) {
        auto panel = GameCheckoutPanel::createWithScore("3", 20, 10, Value::dict({{"name", name}, {"score", 40}}));
        EXPECT_EQ(find_text(panel.get(), "甲") != nullptr, name.is_string());
        EXPECT_EQ(find_text(panel.get(), "7"), nullptr);
    }
}

TEST_F(HouseScreens, TheResultPanelReadsTheRecordScoreOnlyAsANumber) {
    struct Case {
        Value record_score;
        const char* title;
    };
    for (const Case& c : {Case{300, "超越自己"}, Case{"300", "人生巔峰"}}) {
        auto panel =
            GameCheckoutPanel::createWithScore("3", 200, 150, Value::dict({{"name", "甲"}, {"score", c.record_score}}));
        EXPECT_NE(find_text(panel.get(), c.title), nullptr) << c.record_score.as_string();
    }
}

}  // namespace
}  // namespace vardel
