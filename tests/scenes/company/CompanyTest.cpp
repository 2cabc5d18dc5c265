// The company's screens on a stage over the sample resources, with the requests that they send kept instead of sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AppUtil.h"
#include "core/ConfigManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Clip.h"
#include "engine/Files.h"
#include "engine/Host.h"
#include "engine/Stage.h"
#include "scenes/company/BuildingLayer.h"
#include "scenes/company/BuildingView.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/company/FloorCell.h"
#include "scenes/company/PhoneLayer2.h"
#include "scenes/company/TaskScene.h"
#include "scenes/company/TaskSettlementLayer2.h"
#include "scenes/company/TaskStoryScene.h"
#include "scenes/company/TaskTableView.h"
#include "scenes/company/TopFloorCell.h"
#include "scenes/company/UpgradeLayer.h"
#include "ui/common/RewardPanel.h"
#include "ui/common/SpecialManager.h"
#include "ui/common/UiFixture.h"

namespace vardel {
namespace {

struct KeptHttp : Http {
    void post(HttpRequest request, std::function<void(const HttpResponse&)>) override {
        const auto at = request.url.find("cid=");
        sent.push_back(std::atoi(request.url.c_str() + at + 4));
    }
    std::vector<int> sent;
};

class Company : public testing::Test {
protected:
    static void SetUpTestSuite() {
        stage().set_size({640, 1136});
        if (const char* tree = std::getenv("VARDEL_RES_DIR")) files().add_search_folder(tree);
        ConfigManager::Inst()->config();
    }
    void SetUp() override { host().http = http; }
    void TearDown() override {
        stage().clear();
        frames(1);
        DataManager::purge();
        host().http = std::make_shared<Http>();
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) stage().tick(1.f / 60);
    }
    /// A phase of `count` tasks, of which the player has reached the `reached`th.
    TaskTableView& list_of(int count, int reached) {
        Value tasks = Value::array();
        for (int id = 1; id <= count; ++id) {
            tasks.push(Value::dict({{"id", std::to_string(id)},
                                    {"icon", std::to_string((id - 1) % 5 + 1)},
                                    {"name", "任務"},
                                    {"phase", "1"},
                                    {"clothes", "0"}}));
        }
        DataManager::Inst()->setTaskSource(tasks);
        DataManager::Inst()->getPlayer()->mission = reached;
        list = TaskTableView::create();
        auto scene = Scene::create();
        scene->add(list);
        stage().replace_scene(scene);
        frames(2);
        return *list;
    }
    /// The touch spots standing on the scene now; the first call loads their pictures.
    static int spots() {
        SpecialManager::Inst()->init();
        int count = 0;
        for (const auto& child : stage().running_scene()->children()) {
            if (child->shown_picture().starts_with("spot_")) ++count;
        }
        return count;
    }
    static void tap(Vec2 point) {
        stage().touch_began(point);
        stage().touch_ended(point);
    }
    /// The first task of the first phase, its first line being typed.
    static TaskStoryScene& typing_first_task() {
        DataManager::Inst()->setTaskPhase(1);
        DataManager::Inst()->setTaskNumber(0);
        auto dialogue = TaskStoryScene::create();
        stage().replace_scene(Scene::with(dialogue));
        frames(72);
        return *dialogue;
    }
    std::string button_picture(int row) const {
        Node* cell = list->table()->cell(row);
        return cell && cell->child<Node>(row) ? cell->child<Node>(row)->shown_picture() : "";
    }

    /// A signed-in player of the first phase with 9 stars, whose one goal of 3 stars waits to be taken.
    static void one_goal_waiting() {
        DataManager* store = DataManager::Inst();
        store->apply_login(*JsonValue::parse(R"({"sid": "me", "skey": "key", "addr": "http://127.0.0.1:1/game"})"));
        store->getPlayer()->phase = 1;
        store->getPlayer()->rating = Value::dict({{"1", 9}});
        store->getCoffers()->init_company_template(JsonValue(Value::dict(
            {{"1",
              Value::dict({{"phase", 1}, {"id", "7"}, {"goal", 3}, {"reward_type", "coin"}, {"reward_value", 50}})}})));
        store->getCoffers()->replace_user_data(JsonValue(Value::dict({{"profit", 0}, {"top", 100}})));
    }

    std::shared_ptr<KeptHttp> http = std::make_shared<KeptHttp>();
    Ref<TaskTableView> list;
};

/// How many visible nodes in the tree of `node` show the picture.
int count_shown(const Node& node, std::string_view ending) {
    if (!node.is_visible()) return 0;
    int count = node.shown_picture().ends_with(ending) ? 1 : 0;
    for (const auto& child : node.children()) count += count_shown(*child, ending);
    return count;
}

template <class T>
T* find_node(Node& node) {
    if (auto* found = dynamic_cast<T*>(&node)) return found;
    for (const auto& child : node.children()) {
        if (T* found = find_node<T>(*child)) return found;
    }
    return nullptr;
}

TEST(CompanyText, CountsCharactersAsTheTypewritersDo) {
    struct Case {
        std::string text;
        int count;
        int first;
        std::string shown;
    };
    const Case cases[] = {
        {"", 0, 3, ""},
        {"abc", 3, 2, "ab"},
        {"體力不夠", 4, 2, "體力"},
        {"晴嵐,去吧!", 6, 3, "晴嵐,"},
        {"ok好", 3, 9, "ok好"},
        // A cut last character is never read past the end.
        {std::string("a") + "\xE9\xAB", 2, 2, std::string("a") + "\xE9\xAB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(company::character_count(c.text), c.count) << c.text;
        EXPECT_EQ(company::first_characters(c.text, c.first), c.shown) << c.text;
    }
}

// The tables of tasks, dialogues and dates hold every value as text. A date's speaker written as the number 101 is
// therefore not the player, and a line's "next" written as a number is 0.
TEST(CompanyText, ATableValueIsReadOnlyAsText) {
    const Value line = Value::dict({{"nameID", 101},
                                    {"said", 4.5},
                                    {"tishi", true},
                                    {"next", "-1"},
                                    {"name", "101"},
                                    {"tag1", "7x"},
                                    {"tag2", "x7"},
                                    {"id", "99999999999"},
                                    {"list", Value::array()}});
    struct Case {
        const char* key;
        std::string text;
        int number;
    };
    for (const Case& c : {Case{"nameID", "", 0}, Case{"said", "", 0}, Case{"tishi", "", 0}, Case{"next", "-1", -1},
                          Case{"name", "101", 101}, Case{"tag1", "7x", 7}, Case{"tag2", "x7", 0},
                          Case{"id", "99999999999", INT_MAX}, Case{"list", "", 0}, Case{"absent", "", 0}}) {
        EXPECT_EQ(company::table_text(line, c.key), c.text) << c.key;
        EXPECT_EQ(company::table_number(line, c.key), c.number) << c.key;
    }
}

// The hub and the task dialogue store the same phase's tasks; a phase written as a number belongs to no phase.
TEST(CompanyText, APhasesTasksAreTheRecordsWhosePhaseReadsAsItsText) {
    const Value catalogue =
        Value::array({Value::dict({{"id", "1"}, {"phase", "1"}}), Value::dict({{"id", "2"}, {"phase", 1}}),
                      Value::dict({{"id", "3"}, {"phase", "2"}}), Value::dict({{"id", "4"}, {"phase", "1"}}),
                      Value::dict({{"id", "5"}})});
    struct Case {
        int phase;
        std::vector<std::string> ids;
    };
    for (const Case& c : {Case{1, {"1", "4"}}, Case{2, {"3"}}, Case{0, {"2", "5"}}, Case{3, {}}}) {
        std::vector<std::string> ids;
        const Value tasks = AppUtil::records_where(catalogue, "phase", c.phase);
        for (const Value& task : tasks.items()) ids.push_back(task["id"].as_string());
        EXPECT_EQ(ids, c.ids) << c.phase;
    }
}

TEST_F(Company, AnAnimationFrameIsNeverLargerThanItsPicture) {
    constexpr auto kRing = "res/pic/qingjingScene/storyscene/qj_act1.png";
    const Size whole = pictures().picture(kRing).size;
    struct Case {
        Size asked, taken;
    };
    const Case cases[] = {
        {{50, 40}, {50, 40}},
        {whole, whole},
        {{whole.width + 60, 30}, {whole.width, 30}},
    };
    for (const Case& c : cases) {
        const Frame frame = company::frame_piece(kRing, c.asked);
        EXPECT_EQ(frame.rect, Rect({0, 0}, c.taken));
        EXPECT_EQ(frame.size, c.taken);
    }
    EXPECT_FALSE(company::frame_piece("res/pic/no/such.png", {10, 10}));
}

TEST_F(Company, LocksTheTasksBeyondTheMissionAndOpensTheSelectedOne) {
    TaskTableView& tasks = list_of(20, 8);
    EXPECT_EQ(tasks.last_unlocked_row(), 7);
    int exits = 0;
    auto counter = Node::create();
    stage().running_scene()->add(counter);
    counter->observe(notify::kTaskExitView, [&] { ++exits; });

    tasks.touch_row(9);  // Locked.
    EXPECT_EQ(tasks.selected_row(), -1);
    tasks.touch_row(0);
    EXPECT_EQ(tasks.selected_row(), 0);
    EXPECT_EQ(DataManager::Inst()->getTaskNumber(), 0);
    tasks.touch_row(2);
    EXPECT_EQ(tasks.selected_row(), 2);
    EXPECT_EQ(DataManager::Inst()->getTaskNumber(), 2);
    EXPECT_EQ(exits, 0);
    tasks.touch_row(2);
    tasks.touch_row(2);
    tasks.touch_row(1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(DataManager::Inst()->getTaskTempID(), 3);
    EXPECT_EQ(tasks.selected_row(), 2);
}

TEST_F(Company, ASelectedRowThatScrolledAwayIsFoundAgainByItsIndex) {
    TaskTableView& tasks = list_of(20, 20);
    tasks.table()->scroll_to_start();
    frames(1);
    tasks.touch_row(0);
    EXPECT_TRUE(button_picture(0).ends_with("task_button_1_2.png"));
    tasks.table()->scroll_to_end();
    frames(1);
    EXPECT_EQ(tasks.table()->cell(0), nullptr);
    tasks.touch_row(18);
    tasks.table()->scroll_to_start();
    frames(1);
    EXPECT_TRUE(button_picture(0).ends_with("task_button_1_1.png"));
    EXPECT_EQ(tasks.selected_row(), 18);
}

TEST_F(Company, AShortListShowsItsStartAndALongOneItsReachedRows) {
    TaskTableView& few = list_of(10, 3);
    EXPECT_EQ(few.table()->offset().y, few.table()->min_offset().y);
    TaskTableView& many = list_of(20, 8);
    // Row 11 stands at the bottom edge: eight rows lie below it.
    EXPECT_FLOAT_EQ(many.table()->offset().y, -TaskTableView::kRowHeight * 8);
}

TEST(CompanyFloors, StaffAnOfficeByItsFloorAndThePhase) {
    using Staff = std::vector<int>;
    EXPECT_EQ(FloorCell::office_staff(1, 1), Staff({1}));
    EXPECT_EQ(FloorCell::office_staff(1, 4), Staff({1, 2}));
    EXPECT_EQ(FloorCell::office_staff(2, 4), Staff({2}));
    EXPECT_EQ(FloorCell::office_staff(3, 4), Staff({3}));
    EXPECT_EQ(FloorCell::office_staff(2, 5), Staff({2, 1}));
    EXPECT_EQ(FloorCell::office_staff(5, 9), Staff({1, 2, 3}));
    EXPECT_EQ(FloorCell::office_staff(6, 1), Staff({1, 2, 3}));
}

// The interior that a coffers reply opens belongs to the building the layer shows, whatever the player's phase.
TEST_F(Company, TheInteriorOpensForTheLayersOwnPhase) {
    DataManager::Inst()->getPlayer()->phase = 2;
    auto scene = Scene::create();
    scene->add(BuildingLayer::create(1, false));
    stage().replace_scene(scene);
    frames(2);
    post(reply_name(200));
    frames(1);
    BuildingView* interior = nullptr;
    for (const Ref<Node>& node : stage().running_scene()->children()) {
        if (auto* view = dynamic_cast<BuildingView*>(node.get())) interior = view;
    }
    ASSERT_NE(interior, nullptr);
    EXPECT_EQ(interior->row_count(), 4) << "the first phase's three floors and its roof";
}

// The company reward's kind is a text: a number there names no kind, and the pop-up shows its frame alone.
TEST_F(Company, TheRewardReplysKindIsReadOnlyAsText) {
    struct Case {
        Value type;
        std::string kind;
    };
    for (const Case& c : {Case{"coin", "coin"}, Case{1, ""}, Case{true, ""}, Case{Value(), ""}}) {
        auto roof = TopFloorCell::create(1, 0);
        auto scene = Scene::create();
        scene->add(roof);
        stage().replace_scene(scene);
        frames(1);
        post(reply_name(205), Value::dict({{"type", c.type}, {"num", 50}}));
        const RewardPanel* panel = nullptr;
        for (const auto& node : scene->children()) {
            if (const auto* shown = dynamic_cast<const RewardPanel*>(node.get())) panel = shown;
        }
        ASSERT_NE(panel, nullptr) << c.type.as_string();
        EXPECT_EQ(panel->kind(), c.kind) << c.type.as_string();
    }
}

/// Whether a visible node under this one shows the picture.
bool shows(const Node& node, std::string_view ending) {
    if (!node.is_visible()) return false;
    if (node.shown_picture().ends_with(ending)) return true;
    return std::ranges::any_of(node.children(), [&](const Ref<Node>& child) { return shows(*child, ending); });
}

// The roof's packs, the building's reward icon and the building's opening by itself take a pack as taken by one
// rule: an id written as a number names no reward taken.
TEST_F(Company, APackIsTakenOnlyByTheRuleThatOpensTheBuilding) {
    for (const Value& id : {Value("10"), Value(10)}) {
        DataManager::purge();
        http->sent.clear();
        DataManager* store = DataManager::Inst();
        store->apply_login(*JsonValue::parse(R"({"sid": "me", "skey": "key", "addr": "http://127.0.0.1:1/game"})"));
        store->getPlayer()->phase = 1;
        store->getPlayer()->rating = Value::dict({{"1", 10}});
        Value goal = Value::dict({{"phase", 1}, {"goal", 3}, {"reward_type", "coin"}, {"reward_value", 50}});
        goal.set("id", id);
        store->getCoffers()->init_company_template(JsonValue(Value::dict({{"1", goal}})));
        store->getCoffers()->replace_user_data(
            JsonValue(Value::dict({{"profit", 0}, {"top", 100}, {"record", Value::array({"10"})}})));
        const bool taken = id.is_string();

        auto roof = TopFloorCell::create(1, 0);
        auto scene = Scene::create();
        scene->add(roof);
        scene->add(BuildingLayer::create(1, false));
        stage().replace_scene(scene);
        frames(2);
        ASSERT_EQ(roof->getBoxes().size(), 1u);
        EXPECT_EQ(roof->getBoxes()[0]->shown_picture().ends_with("pack_0_taken.png"), taken) << id.as_string();
        EXPECT_EQ(shows(*scene, "available_light_0.png"), !taken) << "the building's reward icon";
        EXPECT_EQ(std::ranges::count(http->sent, 200), taken ? 0 : 1) << "the building opens by itself";
    }
}

TEST_F(Company, TheRewardReplysAmountIsReadOnlyAsANumber) {
    for (const Value& num : {Value(50), Value("50")}) {
        auto roof = TopFloorCell::create(1, 0);
        auto scene = Scene::create();
        scene->add(roof);
        stage().replace_scene(scene);
        frames(1);
        post(reply_name(205), Value::dict({{"type", "coin"}, {"num", num}}));
        const RewardPanel* panel = nullptr;
        for (const auto& node : scene->children()) {
            if (const auto* shown = dynamic_cast<const RewardPanel*>(node.get())) panel = shown;
        }
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->number(), num.is_int() ? 50 : 0) << num.as_string();
    }
}

// A pack reaches below the roof's row, over the manager's floor; the roof takes every touch, so that part claims it
// as well. A claim draws the packs again and adds a marker to the bar, which keeps the one it had.
TEST_F(Company, TheRoofClaimsAPackWhereverItIsTouchedAndAddsAMarker) {
    one_goal_waiting();
    auto scene = Scene::create();
    auto* view = scene->add(BuildingView::create(1));
    stage().replace_scene(scene);
    frames(2);
    TopFloorCell* roof = view->roof();
    ASSERT_TRUE(roof && roof->getBoxes().size() == 1);
    const Rect pack = roof->getBoxes()[0]->stage_bounds();
    const Rect row = roof->stage_bounds();
    ASSERT_LT(pack.y, row.y) << "the pack reaches below its row";
    tap({pack.x + pack.width / 2, (pack.y + row.y) / 2});
    EXPECT_EQ(std::ranges::count(http->sent, 205), 1);

    EXPECT_EQ(count_shown(*roof, "progress/star.png"), 1);
    post(reply_name(205), Value::dict({{"type", "coin"}, {"num", 50}}));
    EXPECT_EQ(count_shown(*roof, "progress/star.png"), 2);
    EXPECT_EQ(roof->getBoxes().size(), 1u) << "the packs are drawn afresh";
}

// A touch on a floor shows the touch spot, and the building under the panel, which shows a spot of its own on every
// touch and would open the building again, hears nothing of it.
TEST_F(Company, ATouchOnAFloorShowsTheSpotAndGoesNoFurther) {
    one_goal_waiting();
    DataManager::Inst()->getPlayer()->rating = Value::dict({{"1", 0}});
    auto scene = Scene::create();
    scene->add(BuildingLayer::create(1, false));
    auto* view = scene->add(BuildingView::create(1));
    stage().replace_scene(scene);
    frames(30);
    http->sent.clear();
    ASSERT_EQ(spots(), 0);
    FloorCell* office = view->floor(1);
    ASSERT_NE(office, nullptr);
    const Rect floor = office->stage_bounds();
    tap({floor.x + floor.width / 2, floor.y + floor.height / 2});
    EXPECT_EQ(spots(), 1);
    frames(30);
    EXPECT_EQ(std::ranges::count(http->sent, 200), 0);
}

// Each figure draws once for both its walk's length and its start's distance from the end it starts at, and the
// figures of a floor stand on it in a random order.
TEST_F(Company, AFiguresWalkAndStartShareOneDrawAndTheFiguresComeInRandomOrder) {
    std::vector<std::string> fronts;
    for (int built = 0; built < 12; ++built) {
        auto floor = FloorCell::create(FloorCellType::Office, 9, 5);
        Node* picture = floor->children().front();
        std::vector<Vec2> starts;
        for (const auto& role : picture->children()) starts.push_back(role->position());
        ASSERT_EQ(starts.size(), 3u);
        fronts.push_back(picture->children().back()->shown_picture());
        auto scene = Scene::create();
        scene->add(floor);
        stage().replace_scene(scene);
        frames(1);
        std::vector<float> before;
        for (const auto& role : picture->children()) before.push_back(role->x());
        frames(60);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const float moved = picture->children()[i]->x() - before[i];
            const float walk = 279 / std::abs(moved);
            const float from_end = moved > 0 ? starts[i].x - 167.4f : starts[i].x - 390.6f;
            EXPECT_NEAR(from_end / 30, (walk - 10) / 1.2f, 2e-3f) << built << " " << i;
        }
    }
    std::ranges::sort(fronts);
    EXPECT_GT(std::ranges::unique(fronts).begin() - fronts.begin(), 1) << "always the same figure in front";
}

TEST_F(Company, ACoinIsPickedUpOnce) {
    auto floor = FloorCell::create(FloorCellType::Office, 1, 1);
    auto scene = Scene::create();
    scene->add(floor);
    stage().replace_scene(scene);
    frames(1);
    floor->show_coin_at({100, 90});
    EXPECT_EQ(floor->coin_count(), 1);
    EXPECT_TRUE(floor->collected_coin());
    EXPECT_FALSE(floor->collected_coin());
    EXPECT_EQ(floor->coin_count(), 0);
}

TEST_F(Company, TheResultReadsItsGarmentAndScoresWithinItsRating) {
    struct Case {
        std::string clothes;
        int id;
    };
    for (const Case& c : {Case{"", 0}, Case{"0", 0}, Case{"abc", 0}, Case{"35001", 35001}, Case{"12x", 0}}) {
        EXPECT_EQ(TaskSettlementLayer2::create(3, 120, 6, c.clothes, false)->clothes_reward(), c.id) << c.clothes;
    }
    for (int run = 0; run < 20; ++run) {
        auto result = TaskSettlementLayer2::create(3, 120, 6, "", false);
        for (int score : result->sub_scores()) {
            EXPECT_GE(score, 40);
            EXPECT_LE(score, 59);
        }
    }
    EXPECT_EQ(TaskSettlementLayer2::create(5, 0, 0)->comment(), "不錯不錯.很是大方得體.");
    EXPECT_EQ(TaskSettlementLayer2::create(7, 0, 0)->sub_scores()[0], 0);
}

// The front frame is its own picture at the centre, however narrow the screen; the screen cuts its sides.
TEST_F(Company, TheResultsFrontFrameIsAPlainPictureAtTheCentre) {
    auto result = TaskSettlementLayer2::create(3, 120, 6, "", false);
    const Node* frame = nullptr;
    for (const auto& child : result->children()) {
        if (child->shown_picture().ends_with("taskSettlement/ts_bg2.png")) frame = child.get();
    }
    ASSERT_TRUE(frame);
    EXPECT_NE(dynamic_cast<const Sprite*>(frame), nullptr);
    EXPECT_EQ(frame->size(), pictures().picture("res/pic/taskSettlement/ts_bg2.png").size);
    EXPECT_EQ(frame->position(), Vec2(320, 568));
    EXPECT_EQ(frame->z(), 20);
}

// A task's garment whose icon cannot be read shows its box and name without the icon, and no picture is missing.
TEST_F(Company, AGarmentWithoutAnIconIsLeftOutQuietly) {
    auto overlay = std::make_unique<ResourceOverlay>();
    // The third task of the first phase can win garment 11007; its icon here is no picture.
    overlay->write("pic/clothesScene/icon/1toufa/icon11007.png", "not a picture");
    DataManager::Inst()->setTaskPhase(1);
    DataManager::Inst()->setTaskNumber(2);
    auto dialogue = TaskStoryScene::create();
    stage().replace_scene(Scene::with(dialogue));
    frames(2);
    const Node* box = nullptr;
    for (const auto& child : dialogue->children()) {
        if (child->shown_picture().ends_with("gj_renwukuang2.png")) box = child.get();
    }
    ASSERT_TRUE(box);
    for (const auto& inside : box->children()) EXPECT_FALSE(inside->shown_picture().ends_with("icon11007.png"));
    EXPECT_THAT(overlay->missing, testing::IsEmpty());
    stage().clear();
    frames(1);
    overlay.reset();
}

TEST_F(Company, TheDialogueClearsTheExtraTaskFlagsWhenBuiltOnly) {
    DataManager& store = *DataManager::Inst();
    store.setTaskPhase(1);
    store.setTaskNumber(7);
    store.setTaskGameBool2(true);
    store.setTaskGameBool5(true);
    auto dialogue = TaskStoryScene::create();
    stage().replace_scene(Scene::with(dialogue));
    frames(2);
    EXPECT_FALSE(store.getTaskGameBool2());
    EXPECT_FALSE(store.getTaskGameBool5());

    // A flag that the last line set stays when the player leaves by the back button.
    store.setTaskGameBool6(true);
    dialogue->backCallBack();
    EXPECT_TRUE(store.getTaskGameBool6());
    store.setTaskGameBool6(false);
    for (int i = 0; i < 120 && !dynamic_cast<TaskScene*>(stage().running_scene()->children().front().get()); ++i) {
        frames(1);
    }
    EXPECT_NE(dynamic_cast<TaskScene*>(stage().running_scene()->children().front().get()), nullptr);
}

TEST_F(Company, ATapWhileTheDialoguesTouchIsOffShowsNoSpot) {
    TaskStoryScene& dialogue = typing_first_task();
    ASSERT_LT(dialogue.shown_length(), dialogue.getContentLength());
    ASSERT_EQ(spots(), 0);
    tap({320, 700});
    EXPECT_EQ(spots(), 1);
    // The first tap completes the line and turns touch off until the next tick.
    tap({320, 700});
    EXPECT_EQ(spots(), 1);
}

TEST_F(Company, ATapWhileTheCallsTouchIsOffShowsNoSpot) {
    auto scene = Scene::create();
    scene->add(PhoneLayer2::create());
    stage().replace_scene(scene);
    frames(30);
    ASSERT_EQ(spots(), 0);
    tap({320, 300});
    EXPECT_EQ(spots(), 1);
    tap({320, 300});
    EXPECT_EQ(spots(), 1);
}

TEST_F(Company, BackAfterATapOnATypedLineStillShowsTheWholeLine) {
    TaskStoryScene& dialogue = typing_first_task();
    const std::string line = "第一次代表公司接受專訪,該穿什麼好呢?";
    tap({320, 700});
    dialogue.backCallBack();
    frames(12);
    EXPECT_EQ(dialogue.shown_text(), line);
}

// The back key's first press leaves, the second is the one that the count lets pass, and the third leaves again,
// with its sound, while the first one's way out still runs.
TEST_F(Company, TheThirdBackPressOfTheDialogueLeavesAgain) {
    struct NotingAudio : Audio {
        void play_effect(const std::string& file) override {
            if (file.ends_with("audio_button_back.wav")) ++backs;
        }
        int backs = 0;
    };
    auto audio = std::make_shared<NotingAudio>();
    host().audio = audio;
    typing_first_task();
    for (int press = 0; press < 3; ++press) stage().press_back();
    host().audio = std::make_shared<Audio>();
    EXPECT_EQ(audio->backs, 2);
    frames(60);
    EXPECT_NE(find_node<TaskScene>(*stage().running_scene()), nullptr);
}

// The crane's load rises out of a window whose middle is at its mark on the crane.
TEST_F(Company, TheCraneLoadsWindowStandsByItsMiddle) {
    auto overlay = UpgradeLayer::create_with_index(1);
    Sprite* crane = nullptr;
    std::function<void(Node&)> look = [&](Node& node) {
        if (node.shown_picture().ends_with("upgrade_diaoche1.png")) crane = dynamic_cast<Sprite*>(&node);
        for (const auto& child : node.children()) look(*child);
    };
    look(*overlay);
    ASSERT_NE(crane, nullptr);
    const ClipRect* window = find_node<ClipRect>(*crane);
    ASSERT_NE(window, nullptr);
    const Rect box = window->bounds();
    const Vec2 mark = crane->at(0.326f, 0.655f);
    EXPECT_NEAR(box.x + box.width / 2, mark.x, 1e-3f);
    EXPECT_NEAR(box.y + box.height / 2, mark.y, 1e-3f);
}

// The flower rises in three pictures and rests 0.3 s: one second, sixty frames, a round.
TEST_F(Company, TheCelebrationsFlowerComesRoundEverySecond) {
    auto scene = Scene::create();
    scene->add(UpgradeLayer::create_with_index(2));
    stage().replace_scene(scene);
    std::vector<int> rounds;
    bool shown = false;
    // Counted in frames run: the first flower is there before the first frame.
    for (int frame = 0; frame <= 400; ++frame) {
        const bool now = count_shown(*scene, "upgrade_hua1.png") > 0;
        if (now && !shown) rounds.push_back(frame);
        shown = now;
        frames(1);
    }
    ASSERT_GE(rounds.size(), 5u);
    for (std::size_t i = 1; i < rounds.size(); ++i) EXPECT_EQ(rounds[i] - rounds[i - 1], 60) << i;
}

// The building's birds flap to the fifth picture and back, as the town's do: the wings rest on it for two frames' time
// of the ten, as long as on the third, which they pass on the way up and again on the way down.
TEST_F(Company, TheBuildingsBirdsRestOnTheirLastPictureForTwoFrames) {
    auto scene = Scene::create();
    scene->add(BuildingLayer::create(1, false));
    stage().replace_scene(scene);
    frames(1);
    Node* bird = nullptr;
    for (const auto& child : scene->children().front()->children()) {
        if (!bird && child->shown_picture().ends_with("bird_1.png")) bird = child.get();
    }
    ASSERT_NE(bird, nullptr);
    // The first bird takes 0.22 s a picture, 2.2 s a flap: over five flaps each of the two pictures shows for 132
    // frames, give or take the frames that a change of picture falls between.
    int third = 0, last = 0;
    for (int frame = 0; frame < 132 * 5; ++frame) {
        frames(1);
        if (bird->shown_picture().ends_with("bird_3.png")) ++third;
        if (bird->shown_picture().ends_with("bird_5.png")) ++last;
    }
    EXPECT_NEAR(last, third, 10);
    EXPECT_NEAR(last, 132, 10);
}

TEST_F(Company, ATaskWithoutLinesReturnsToTheHub) {
    DataManager::Inst()->setTaskPhase(1);
    DataManager::Inst()->setTaskNumber(60);
    stage().replace_scene(TaskStoryScene::scene());
    frames(3);
    EXPECT_NE(dynamic_cast<TaskScene*>(stage().running_scene()->children().front().get()), nullptr);
}

TEST_F(Company, TheHubsMenusAndPanelLieOverTheRequirementBar) {
    DataManager& store = *DataManager::Inst();
    store.setTaskPhase(5);
    store.getPlayer()->phase = 5;
    auto hub = TaskScene::create(false);
    stage().replace_scene(Scene::with(hub));
    frames(2);
    const Node* bubbles = hub->child<Node>(TaskScene::kBubbleRowTag);
    const Node* panel = hub->child<Node>(TaskScene::kPanelTag);
    ASSERT_TRUE(bubbles && panel);
    const Node* back = nullptr;
    for (const auto& child : hub->children()) {
        if (!dynamic_cast<Menu*>(child.get()) || child->children().empty()) continue;
        if (child->children().front()->position() == Vec2(0.08f * 640, 0.04f * 1136)) back = child.get();
    }
    ASSERT_NE(back, nullptr);
    // The back menu, the bubble row and the panel at 20, above the bar at 15.
    EXPECT_EQ(back->z(), 20);
    EXPECT_EQ(bubbles->z(), 20);
    EXPECT_EQ(panel->z(), 20);
}

TEST_F(Company, TheIncomingCallKeepsEveryTouchFromWhatLiesBehindIt) {
    struct Catcher : Node {
        bool on_touch_began(const Touch&) override {
            ++touches;
            return true;
        }
        int touches = 0;
    };
    auto scene = Scene::create();
    auto catcher = make<Catcher>();
    catcher->set_touch_enabled(true);
    scene->add(catcher, 0);
    scene->add(PhoneLayer2::create(), 1);
    stage().replace_scene(scene);
    frames(2);
    // On the phone, on the text frame while the message is typed, and on the bare background.
    for (Vec2 point : {Vec2{320, 640}, Vec2{320, 300}, Vec2{600, 1000}}) {
        stage().touch_began(point);
        stage().touch_ended(point);
    }
    EXPECT_EQ(catcher->touches, 0);
}

// The chapter table holds its stars and phase as texts; written as numbers they read as 0, so a chapter that needs
// 0 stars in phase 0 is due at once and the phone rings.
TEST_F(Company, TheChapterTablesStarsAndPhaseAreReadAsTexts) {
    const auto folder = std::filesystem::temp_directory_path() / "company-chapters";
    std::filesystem::create_directories(folder / "story");
    std::ofstream(folder / "story" / "taskConditions")
        << R"({"101_80100_0": ["1003_1", "1003_2", 5, "office.jpg", "序章", 1, "", "", "社長!"]})";
    const char* tree = std::getenv("VARDEL_RES_DIR");
    // Ahead of the sample tree, which holds the same table.
    if (tree) files().remove_search_folder(tree);
    files().add_search_folder(folder.string());
    if (tree) files().add_search_folder(tree);
    DataManager::Inst()->setTaskPhase(1);
    DataManager::Inst()->getPlayer()->phase = 1;
    auto hub = TaskScene::create(false);
    stage().replace_scene(Scene::with(hub));
    frames(2);
    files().remove_search_folder(folder.string());
    std::function<bool(const Node&)> holds_phone = [&](const Node& node) {
        if (node.tag() == TaskScene::kPhoneStandTag) return true;
        for (const auto& child : node.children()) {
            if (holds_phone(*child)) return true;
        }
        return false;
    };
    EXPECT_TRUE(holds_phone(*hub));
}

}  // namespace
}  // namespace vardel
