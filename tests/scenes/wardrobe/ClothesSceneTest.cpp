// The wardrobe on a stage over the sample resources, with the requests that it sends kept instead of sent.
#include "scenes/wardrobe/ClothesScene.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "core/Shell.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Files.h"
#include "engine/Host.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Pictures.h"
#include "engine/Stage.h"
#include "engine/TableView.h"
#include "scenes/company/TaskSettlementLayer2.h"
#include "scenes/wardrobe/ClothesTableView.h"

namespace vardel {
namespace {

// The text must be valid JSON, because value() takes the parse result without a check.
JsonValue json(std::string_view text) {
    return JsonValue::parse(text).value();
}

// One request as the assertions need it: the command number from its address, and the body as it
// would have gone out.
struct Request {
    int cid;
    std::string body;
};

// Stands in for the network. The reply callback is dropped, so no answer comes by itself: a test
// plays the server by changing the store and then posting reply_name(cid).
struct KeptHttp : Http {
    void post(HttpRequest request, std::function<void(const HttpResponse&)>) override {
        const auto at = request.url.find("cid=");
        // "cid=" is four characters long, and atoi stops at the first character that is no digit,
        // so an address with "cid=403&..." is kept as 403.
        sent.push_back({std::atoi(request.url.c_str() + at + 4), request.body});
    }
    std::vector<Request> sent;
};

// Leaving for the hub only raises a counter, which lets a test check both that the scene left and
// that it did so just once.
struct CountingShell : Shell {
    void go_to_hub() override { ++hubs; }
    int hubs = 0;
};

// The outfit worn at the start, keyed by part, with the accessories by slot under "ornaments". An
// id divided by 10000 gives its part, as 31021 gives 3. Ids such as 20000, 80000 and 70000 stand
// for a part or slot with nothing on.
constexpr auto kDressed = R"({"ondress": {"1": 11001, "2": 20000, "3": 31021, "4": 41001, "5": 51001, "6": 61072,
    "8": 80000, "9": 90000}, "ornaments": {"11": 70000, "12": 70000, "13": 70000, "14": 70000, "15": 70000,
    "16": 70000, "17": 70000, "18": 70000, "19": 70000, "20": 70000}})";

// Each test gets a fresh fixture, with a logged-in player, a small set of owned clothes and a host
// whose requests are recorded. The scene under test is opened by the test itself, so that it can
// change the store first and have the wardrobe read those values.
class Wardrobe : public testing::Test {
protected:
    // Runs once for the suite, before its first test. The screen size is set here because the
    // expected positions are computed from it.
    static void SetUpTestSuite() { set_up_at({852, 1136}); }
    static void set_up_at(Size screen) {
        stage().set_size(screen);
        if (const char* tree = std::getenv("VARDEL_RES_DIR")) files().add_search_folder(tree);
        ConfigManager::Inst()->config();
    }
    void SetUp() override {
        host().http = http;
        set_shell(shell);
        store->apply_login(json(R"({"sid": "me", "skey": "key", "addr": "http://127.0.0.1:1/game",
                                    "main": {"guide": 1}})"));
        // These are the garments that kDressed wears, so the outfit at the start costs nothing. A
        // price or a buying count can then come only from what a test puts on.
        store->getClothes()->init_with_json(
            json(R"({"1": [11001], "3": [31021], "4": [41001], "5": [51001], "6": [61072]})"));
        store->getClothes()->init_dressed(json(kDressed));
        store->getShow()->init_with_json(json(kDressed));
        // Phase 1 is below that of the higher company's clothes, while the coins and diamonds are
        // enough for the purchases below. Tests about a shortage lower these values themselves.
        store->getPlayer()->phase = 1;
        store->getPlayer()->coin = 1000;
        store->getPlayer()->diam = 100;
    }
    // The order matters: the scene leaves the stage and one frame runs while the store still holds
    // its data, and only then is the store purged. The host and the shell are reset last, so that
    // the next test does not send into this fixture's recorder.
    void TearDown() override {
        stage().clear();
        frames(1);
        DataManager::purge();
        host().http = std::make_shared<Http>();
        set_shell(nullptr);
    }

    // Two frames run before the scene is handed out. The reference is kept alive by the wardrobe
    // member, so it is good only until the next open() or a new assignment to that member.
    ClothesScene& open(int mode) {
        wardrobe = ClothesScene::create_with_type(mode, 0, 0);
        stage().replace_scene(Scene::with(wardrobe));
        frames(2);
        return *wardrobe;
    }
    // Time passes only here, in steps of a sixtieth of a second: frames(60) is one second for the
    // actions on the stage, whatever the real clock says.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) stage().tick(1.f / 60);
    }
    // The numbers stand in the order of sending, so one comparison checks which requests went out,
    // their order, and that there were no others.
    std::vector<int> cids() const {
        std::vector<int> all;
        for (const Request& request : http->sent) all.push_back(request.cid);
        return all;
    }
    /// Puts the first card of the list on, as the tutorial's tap does.
    static void try_first_card() { post(notify::kClothesCallback); }
    // The outfit being tried on, as a reference into the store: a later call sees what taps have
    // changed since. A test that wants its own version copies it into an OutfitDictionary first.
    const Value& working() const { return store->getClothes()->MyClothesTemp(); }
    /// Whether the card of this item shows the worn badge.
    bool badge_on(int id) const {
        // The table is addressed by position and not by id, so the item is first looked up in the
        // data source that the list shows.
        const Value& items = store->getDataSource();
        for (int index = 0; index < items.size(); ++index) {
            if (items[index]["id"].as_int() != id) continue;
            // The table may have no cell for this position, and that counts as no badge. Inside
            // the cell, the card is the child that carries the same index.
            Node* cell = wardrobe->list()->table()->cell(index);
            if (!cell) return false;
            for (const auto& child : cell->child(index)->children()) {
                if (child->shown_picture().ends_with("gj_yichuan1.png")) return true;
            }
        }
        return false;
    }

    std::shared_ptr<KeptHttp> http = std::make_shared<KeptHttp>();
    std::shared_ptr<CountingShell> shell = std::make_shared<CountingShell>();
    // Fetched anew for each test, since the fixture is built again after TearDown has purged the
    // store.
    DataManager* store = DataManager::Inst();
    Ref<ClothesScene> wardrobe;
};

// The duel outfit differs from the normal one in the top alone, 31072 in place of 31021. It has to
// be in the competition data before the scene opens in mode 5, which makes it the working outfit
// and moves the badge to its card.
TEST_F(Wardrobe, ShowsTheDuelOutfitAsWorn) {
    auto self = std::make_shared<CompetitionItem>();
    OutfitDictionary duel = working();
    duel.set(3, 31072);
    self->setOndress(duel);
    store->getCompetition()->setSelf(self);

    open(5);
    EXPECT_EQ(working()[3].as_int(), 31072);
    EXPECT_TRUE(badge_on(31072));
    EXPECT_FALSE(badge_on(31021));
}

// Checks the outfit and the drawn figure separately: the working data could say 30000 while the
// figure still showed the duel's top.
TEST_F(Wardrobe, TakingEverythingOffInADuelDoesNotBringTheDuelOutfitBack) {
    auto self = std::make_shared<CompetitionItem>();
    OutfitDictionary duel = working();
    duel.set(3, 31072);
    self->setOndress(duel);
    store->getCompetition()->setSelf(self);

    ClothesScene& scene = open(5);
    scene.tuoguangConfirmCallBack();
    EXPECT_EQ(working()[3].as_int(), 30000);
    // The check inside the loop would also pass for a figure without layers, so the bare top's
    // picture must be found as well.
    bool bare_top = false;
    for (const auto& layer : scene.figure()->children()) {
        EXPECT_FALSE(layer->shown_picture().ends_with("31072.png"));
        bare_top |= layer->shown_picture().ends_with("3shangyi/30000.png");
    }
    EXPECT_TRUE(bare_top);
}

// On the 852 by 1136 stage the zoomed figure rests at x = -0.15 * 852 = -127.8 and y = -0.5 * 1136
// = -568, at scale 1.5. The flag changes at once, but the movement needs frames, hence the half
// second before each measurement.
TEST_F(Wardrobe, TheMakeUpTabZoomsOnTheFaceOnceAndBack) {
    ClothesScene& scene = open(2);
    scene.buttonCallBack(9);
    EXPECT_TRUE(scene.is_face_zoomed());
    frames(30);
    EXPECT_NEAR(scene.figure()->scale(), 1.5f, 1e-3f);
    EXPECT_NEAR(scene.figure()->position().x, -0.15f * 852, 0.5f);
    EXPECT_NEAR(scene.figure()->position().y, -0.5f * 1136, 0.5f);
    // A second press on the same tab must not add to the zoom, which would show as a scale or an
    // offset beyond the first.
    scene.buttonCallBack(9);
    frames(30);
    EXPECT_NEAR(scene.figure()->scale(), 1.5f, 1e-3f) << "it zooms once";

    scene.buttonCallBack(3);
    EXPECT_FALSE(scene.is_face_zoomed());
    frames(30);
    EXPECT_NEAR(scene.figure()->scale(), 1.f, 1e-3f);
    EXPECT_NEAR(scene.figure()->position().x, 0.f, 0.5f);
    EXPECT_NEAR(scene.figure()->position().y, 0.f, 0.5f);
}

TEST_F(Wardrobe, EveryTakingOfTheDiamondAndFragmentSumsCountsForTheBuyingTask) {
    // The task state is set before the scene opens, so that sums taken while it is being built
    // would already show in the count.
    store->setTaskGameBool6(true);
    store->setTaskTempID(7);
    ClothesScene& scene = open(2);
    EXPECT_EQ(store->getTaskGameIndex6(), 0) << "she wears only her own clothes";
    try_first_card();  // A diamond top that she does not own.
    ASSERT_EQ(working()[3].as_int(), 31011);
    EXPECT_EQ(store->getTaskGameIndex6(), 1) << "the price display took the diamond sum once";

    // Trying it on and going back is enough.
    scene.backCallBack();
    // No 403 was sent, so nothing was bought, and still the task's request reports flag 1: the
    // count came from the price display alone.
    ASSERT_EQ(cids(), std::vector{605});
    EXPECT_NE(http->sent.back().body.find(R"("flag":1)"), std::string::npos) << http->sent.back().body;
    post(reply_name(605));
    EXPECT_TRUE(store->getTaskGameBool6()) << "the next task dialogue clears it";
}

TEST_F(Wardrobe, TheClothesBoughtCountRisesPerItemFoundUpToFiveAndNotForCoins) {
    ClothesScene& scene = open(2);
    // A reference to the store's own working outfit. Setting parts here bypasses the taps and the
    // redraw of the prices that follows them, so the count moves only when the test itself asks
    // for a sum.
    OutfitDictionary& suit = store->getClothes()->MyClothesTemp();
    suit.set(2, 21002);  // For coins.
    EXPECT_EQ(scene.haveEnoughCoin(), 240);
    EXPECT_EQ(store->getTaskGameIndex6(), 0);

    suit.set(2, 21008);  // For fragments, beside a top for diamonds.
    suit.set(3, 31011);
    EXPECT_EQ(scene.haveEnoughGold(), 10);
    EXPECT_EQ(store->getTaskGameIndex6(), 1);
    EXPECT_EQ(scene.haveEnoughDebris(), 40);
    EXPECT_EQ(store->getTaskGameIndex6(), 2);
    EXPECT_EQ(scene.haveEnoughCoin(), 0);
    EXPECT_EQ(store->getTaskGameIndex6(), 2);
    // A redraw takes both the diamond and the fragment sum, and each finds one unowned item: 2 + 1
    // + 1 = 4.
    scene.creat_money();
    EXPECT_EQ(store->getTaskGameIndex6(), 4) << "every redraw of the prices";
    EXPECT_EQ(scene.haveEnoughGold(), 10);
    EXPECT_EQ(store->getTaskGameIndex6(), 5);
    // Another redraw would bring the count to 7 without the limit; it stays at 5.
    scene.creat_money();
    EXPECT_EQ(store->getTaskGameIndex6(), 5);
}

TEST_F(Wardrobe, ASavePressStaysOffUntilTheNextTapInTheList) {
    // With no diamonds the first save has to stop before it sends anything, which is the case
    // where the button could be left in the wrong state.
    store->getPlayer()->diam = 0;
    ClothesScene& scene = open(2);
    try_first_card();
    scene.saveCallBack();
    EXPECT_TRUE(cids().empty()) << "diamonds are short";
    EXPECT_FALSE(scene.save_button()->is_enabled()) << "a save that stops leaves the button off";
    scene.tuoguangConfirmCallBack();
    EXPECT_FALSE(scene.save_button()->is_enabled()) << "taking everything off is not a tap in the list";

    // Stripping has put part 3 back to 30000, so this tap puts the top on again, and it is the tap
    // that turns the button on.
    try_first_card();
    EXPECT_TRUE(scene.save_button()->is_enabled());
    store->getPlayer()->diam = 100;
    scene.saveCallBack();
    ASSERT_EQ(cids(), std::vector{403});
    EXPECT_FALSE(scene.save_button()->is_enabled());
    // The server's part is played by hand. The top is entered as owned before the reply is
    // announced, so that whatever handles the reply finds the purchase already in place.
    store->getClothes()->update_clothes(json("[31011]"));
    post(reply_name(403));
    EXPECT_FALSE(scene.save_button()->is_enabled()) << "saved as it is";
}

TEST_F(Wardrobe, TheTutorialLeavesOnceAndStaysOnTheBackKeyWhileTryingOn) {
    // At this guide step the back key drops the try-on: the top returns from 31011 to the worn
    // 31021, and no hub visit is counted.
    store->getPlayer()->setGuide(4);
    ClothesScene& scene = open(2);
    try_first_card();
    try_first_card();
    EXPECT_EQ(working()[3].as_int(), 31011) << "the tutorial's tap only puts on";
    scene.on_back();
    EXPECT_EQ(working()[3].as_int(), 31021) << "the try-on is dropped, and the scene stays";
    EXPECT_EQ(shell->hubs, 0);
    // The first scene leaves the stage, with a frame to finish, before the guide step changes;
    // otherwise it would still be there to react to the new step.
    stage().clear();
    frames(1);

    store->getPlayer()->setGuide(7);
    ClothesScene& next = open(2);
    next.backCallBack();
    ASSERT_EQ(cids(), std::vector{905});
    EXPECT_EQ(store->getPlayer()->getGuide(), 8);
    // The reply and the guide's own notice both follow the request, and together they may lead to
    // the hub only once.
    post(reply_name(905));
    post(notify::kGuideBackCallBack);
    EXPECT_EQ(shell->hubs, 1);
}

// A start first saves the outfit with 403 and goes on to the task with 603 when the reply comes.
// Energy 8 stops it in between and 9 is enough. The stopped start is not forgotten: the reply to a
// later purchase carries it on, with the id of the same task.
TEST_F(Wardrobe, AStartStopsAtTheEnergyBoxAndALaterBuyGoesOnWithTheTask) {
    const Value& tasks = ConfigManager::Inst()->mission();
    ASSERT_FALSE(tasks.empty());
    store->setTaskSource(Value::array({tasks[0]}));
    // The mission table holds its ids as texts, while the request body is expected to carry the id
    // as a bare number.
    const int task = std::atoi(tasks[0]["id"].as_string().c_str());
    store->getPlayer()->energy = 8;
    wardrobe = ClothesScene::create_with_type(1, 1, 1);
    stage().replace_scene(Scene::with(wardrobe));
    frames(2);

    wardrobe->startCallBack();
    ASSERT_EQ(cids(), std::vector{403});
    post(reply_name(403));
    EXPECT_EQ(cids(), std::vector{403}) << "energy is short";

    store->getPlayer()->energy = 9;
    try_first_card();  // A diamond top that she does not own.
    wardrobe->buyCallBack();
    ASSERT_EQ(cids(), (std::vector{403, 403}));
    store->getClothes()->update_clothes(json("[31011]"));
    post(reply_name(403));
    ASSERT_EQ(cids(), (std::vector{403, 403, 603}));
    EXPECT_NE(http->sent.back().body.find(fmt::format(R"("id":{})", task)), std::string::npos)
        << http->sent.back().body;
}

// Buying alone, without a press on start, is enough here: in a wardrobe made for a tryst the reply
// to 403 leads straight to 623.
TEST_F(Wardrobe, EverySaveOfATrystGoesOnToTheTryst) {
    wardrobe = ClothesScene::create_with_tryst("hint");
    stage().replace_scene(Scene::with(wardrobe));
    frames(2);
    try_first_card();
    wardrobe->buyCallBack();
    ASSERT_EQ(cids(), std::vector{403});
    store->getClothes()->update_clothes(json("[31011]"));
    post(reply_name(403));
    EXPECT_EQ(cids(), (std::vector{403, 623}));
}

TEST_F(Wardrobe, ALockedGarmentIsGreyOnlyOnceTriedOn) {
    // A higher company's top, owned and worn when the wardrobe opens.
    store->getClothes()->update_clothes(json("[31076]"));
    // The garment is written into the working outfit without a tap, so that the figure draws it as
    // part of the opening and not as something tried on.
    OutfitDictionary suit = working();
    suit.set(3, 31076);
    store->getClothes()->copy_clothesTemp(suit);
    ClothesScene& scene = open(2);
    // Greying gives the sprite another texture while the frame keeps its name, so comparing it
    // with the plain picture of that name tells the two apart. The lambda returns a value and
    // therefore cannot use ASSERT, so the null case is guarded again in the return.
    const auto greyed = [&] {
        auto* top = scene.figure()->child<Sprite>(32);
        EXPECT_NE(top, nullptr);
        return top && top->frame().texture != pictures().picture(top->frame().name).texture;
    };
    EXPECT_FALSE(greyed());
    scene.ChangeClothes(31076);
    EXPECT_TRUE(greyed());
}

TEST_F(Wardrobe, TheListStopsAtItsEndsFromSixCardsOnAndBouncesBelow) {
    ClothesScene& scene = open(2);
    // Five and six are the two sides of the limit: with five cards an offset beyond the end is
    // kept, and with six it is pulled back.
    for (const int count : {5, 6}) {
        SCOPED_TRACE(count);
        Value items = Value::array();
        for (int i = 0; i < count; ++i) items.push(ConfigManager::Inst()->clothes()[3][i]);
        // The list reads the store's data source when it is updated, so the new items have to be
        // there before updateTableView.
        store->setDataSource(std::move(items));
        scene.list()->updateTableView(3);
        TableView& table = *scene.list()->table();
        // Both ends are tried, 120 beyond the smallest and the largest offset. The comparison is
        // true only if the table kept the offset exactly as given.
        for (const Vec2 past : {table.min_offset() - Vec2(0, 120), table.max_offset() + Vec2(0, 120)}) {
            table.set_offset(past);
            EXPECT_EQ(table.offset() == past, count < 6);
        }
    }
}

// Two different failures have to end in the same picture: a file that exists but cannot be
// decoded, 39998, and one that does not exist, 39999. The first card keeps the sample's own id and
// shows that normal icons still load.
TEST_F(Wardrobe, ACardWhoseIconDoesNotLoadShowsTheUnknownIcon) {
    std::string folder = testing::TempDir() + "iconsXXXXXX";
    // mkdtemp replaces the six X characters in place, so it needs the string's writable buffer,
    // and afterwards folder holds the real name.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::filesystem::create_directories(folder + "/pic/clothesScene/icon/3shangyi");
    std::ofstream(folder + "/pic/clothesScene/icon/3shangyi/icon39998.png") << "no picture";
    files().add_search_folder(folder);

    ClothesScene& scene = open(2);
    const Value sample = ConfigManager::Inst()->clothes()[3][0];
    Value items = Value::array();
    for (const char* id : {"", "39998", "39999"}) {
        Value item = sample;
        if (*id) item.set("id", id);
        items.push(std::move(item));
    }
    store->setDataSource(std::move(items));
    scene.list()->updateTableView(3);
    const auto icon = [&](int index) {
        // The card is stored in the cell, and the icon in the card, under the item's index, hence
        // the same number twice.
        Node* cell = scene.list()->table()->cell(index);
        return cell ? cell->child(index)->child(index)->shown_picture() : std::string();
    };
    EXPECT_EQ(icon(0), fmt::format("pic/clothesScene/icon/3shangyi/icon{}.png", sample["id"].as_string()));
    EXPECT_EQ(icon(1), "pic/unknown.png") << "the file is there but is no picture";
    EXPECT_EQ(icon(2), "pic/unknown.png") << "there is no file";
    // The folder leaves the search path before it is deleted, so that no later lookup goes to a
    // directory that is gone.
    files().remove_search_folder(folder);
    std::filesystem::remove_all(folder);
}

TEST_F(Wardrobe, AMakeUpThatCannotBeDrawnLeavesTheBlinkToTheNextMakeUp) {
    ClothesScene& scene = open(2);
    ASSERT_NE(DisplayManager::Inst()->getZRSpr(), nullptr);
    // No make-up can be drawn for this id, which leaves the figure without a child 38, the place
    // where the make-up is drawn.
    scene.ChangeClothes(99999);
    EXPECT_EQ(scene.figure()->child(38), nullptr);
    // Taking everything off draws the bare make-up, which goes on blinking without being asked again.
    scene.tuoguangConfirmCallBack();
    // Looked up again after the strip, because the layer is a new node and the earlier lookup gave
    // null.
    Node* eyes = scene.figure()->child(38);
    ASSERT_NE(eyes, nullptr);
    std::string shown;
    // Nine seconds of frames, with the picture noted before each one. A blink lasts only a short
    // time, so looking at the end alone could miss it.
    for (int i = 0; i < 60 * 9; ++i, frames(1)) shown += eyes->shown_picture() + " ";
    EXPECT_THAT(shown, testing::HasSubstr("90000_1.png"));
}

/// The node that shows this text, searched from the given node down.
const Node* shown_text(const Node& from, const std::string& text) {
    // The text must match as a whole. A node is tested before its children, and the first match in
    // that order is returned, or null if the tree has none.
    if (const auto* label = dynamic_cast<const Label*>(&from); label && label->text() == text) return label;
    for (const auto& child : from.children()) {
        if (const Node* found = shown_text(*child, text)) return found;
    }
    return nullptr;
}

TEST_F(Wardrobe, TheStripHintFadesWithItsText) {
    ClothesScene& scene = open(2);
    scene.randomHint(0);
    // The line break is part of the label's text, and the search would fail without it.
    const Node* text = shown_text(scene, "想一鍵脫光光麽?\n點我吧.");
    ASSERT_NE(text, nullptr);
    frames(60);
    EXPECT_EQ(text->opacity(), 255) << "it waits before it fades";
    frames(5 * 60);
    EXPECT_EQ(text->opacity(), 0);
    // Opacity is held by each node, so a faded text does not prove that the bubble behind it has
    // faded too.
    EXPECT_EQ(text->parent()->opacity(), 0);
}

// The task reply's garment is a text: a number there is no garment.
TEST_F(Wardrobe, TheTaskReplysGarmentIsReadOnlyAsText) {
    struct Case {
        Value clothes;
        int garment;
    };
    // Only the text "35001" yields a garment. The number 35001, the flag and the missing value all
    // give 0, so a reply of the wrong type shows no reward instead of a wrong one.
    for (const Case& c : {Case{"35001", 35001}, Case{35001, 0}, Case{true, 0}, Case{Value(), 0}}) {
        // The reply is handed straight to its handler, on a newly opened scene each time, so a
        // result from the round before cannot be mistaken for this one. The layer appears later,
        // hence the second of frames.
        open(1).Http_Finished_603(Value::dict({{"rating", 5}, {"coin", 100}, {"energy", 9}, {"clothes", c.clothes}}));
        frames(60);
        const TaskSettlementLayer2* result = nullptr;
        for (const auto& node : stage().running_scene()->children()) {
            if (const auto* shown = dynamic_cast<const TaskSettlementLayer2*>(node.get())) result = shown;
        }
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->clothes_reward(), c.garment) << c.clothes.as_string();
    }
}

// The result replies' numbers are integers and "levelup" a flag, read as the reply's own members: a text there counts
// for nothing.
TEST_F(Wardrobe, TheResultRepliesReadTheirNumbersOnlyAsNumbers) {
    std::vector<std::string> lines;
    // The log is the place where the values that were read can be seen. The sink refers to the
    // local list, so it has to be removed before the test ends.
    set_log_sink([&](LogLevel, std::string_view line) {
        if (line.find("rated") != std::string_view::npos) lines.emplace_back(line);
    });
    const auto reply = [](Value rating, Value coin, Value energy, Value levelup) {
        return Value::dict({{"rating", std::move(rating)},
                            {"coin", std::move(coin)},
                            {"energy", std::move(energy)},
                            {"levelup", std::move(levelup)}});
    };
    open(1).Http_Finished_603(reply(5, 100, 9, true));
    frames(60);
    // The same reply with texts: "5" is read as 0 and "true" as false. Neither is converted, and
    // the result is still logged.
    open(1).Http_Finished_603(reply("5", "100", "9", "true"));
    frames(60);
    open(3).after_commit_mystery_613(reply(4, 30, 2, Value()));
    frames(60);
    open(3).after_commit_mystery_613(reply("4", "30", "2", Value()));
    frames(60);
    set_log_sink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "task rated 5 stars: 100 coins, 9 energy, clothes , level up true",
                         "task rated 0 stars: 0 coins, 0 energy, clothes , level up false",
                         "mystery rated 4 stars: 30 coins, 2 energy",
                         "mystery rated 0 stars: 0 coins, 0 energy",
                     }));
}

/// The strip-all bubble, shown now.
const Node* strip_hint(ClothesScene& scene) {
    // Returns the node around the text, which is the bubble itself, or null if the hint did not
    // appear.
    scene.randomHint(0);
    const Node* text = shown_text(scene, "想一鍵脫光光麽?\n點我吧.");
    return text ? text->parent() : nullptr;
}

/// It stands at its place on every width, over the part tabs and the item panel, which it covers while it shows.
void expect_hint_at_its_place(ClothesScene& scene, Size screen) {
    // The place is a share of the screen: on 852 by 1136 the centre is at 511.2 and 852, and on a
    // width of 640 it is at 384. The height stays 70 on both.
    const Node* bubble = strip_hint(scene);
    ASSERT_NE(bubble, nullptr);
    EXPECT_NEAR(bubble->stage_bounds().centre().x, 0.6f * screen.width, 0.5f);
    EXPECT_NEAR(bubble->stage_bounds().centre().y, 0.75f * screen.height, 0.5f);
    EXPECT_NEAR(bubble->stage_bounds().height, 70, 0.5f);
    EXPECT_EQ(bubble->parent(), &scene);
    EXPECT_EQ(bubble->z(), 99);
}

TEST_F(Wardrobe, TheStripHintStandsAtItsPlace) {
    expect_hint_at_its_place(open(2), {852, 1136});
}

// Runs as a suite of its own, with a SetUpTestSuite that hides the inherited one, so the narrow
// size is set before its tests. The rest of the fixture is shared.
class NarrowWardrobe : public Wardrobe {
protected:
    static void SetUpTestSuite() { set_up_at({640, 1136}); }
};

TEST_F(NarrowWardrobe, TheStripHintStandsAtItsPlaceToo) {
    expect_hint_at_its_place(open(2), {640, 1136});
}

}  // namespace
}  // namespace vardel
