// The daily sign-in box and the sign-in calendars.
#include <filesystem>
#include <fstream>

#include "HubFixture.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "core/SettingKeys.h"
#include "scenes/hub/signin/DailySigninRewardPanel.h"
#include "scenes/hub/signin/NewSignin7Panel.h"
#include "scenes/hub/signin/Signin7Panel.h"
#include "scenes/hub/signin/TempSignin.h"

namespace vardel {
namespace {

// Feeds faked server replies and taps to the sign-in panels, then checks what is shown, which
// requests go out and which notices are posted. The reward box is added first and asks for its
// reward when tapped; the calendars are given their template and day states before the panel is
// created. Tests with a table of cases clear the scene at the start of each round, because the
// picture and text searches walk whole trees. Reading the lists of requests and notices also
// empties them, so each check sees only what came since the last one.
class DailyBox : public HubTest {
protected:
    // `reward` is pasted unquoted into the reply, so it must be a JSON value of its own: {"type":
    // "gold", "num": 5} is sent as {"reward": {"type": "gold", "num": 5}}. The time passed after
    // the reply lets the reward come to rest before a test taps or presses back.
    DailySigninRewardPanel* open_and_take(std::string_view reward) {
        auto* box = scene->add(DailySigninRewardPanel::create());
        pass(1);
        tap(DisplayManager::Inst()->center());
        EXPECT_THAT(sent_cids(), ElementsAre("323"));
        reply(323, fmt::format(R"({{"reward": {}}})", reward));
        pass(3);
        return box;
    }
};

TEST_F(DailyBox, ARewardOfAnotherTypeLandsOnNothingAndOnlyTheBackKeyCloses) {
    watch(notify::kDailysigninPanelExit);
    auto* box = open_and_take(R"({"type": "gold", "num": 5})");
    tap({20, 20});
    EXPECT_TRUE(holds(scene, box));
    EXPECT_THAT(happened(), IsEmpty());
    stage().press_back();
    EXPECT_FALSE(holds(scene, box));
    EXPECT_THAT(happened(), ElementsAre(notify::kDailysigninPanelExit));
}

TEST_F(DailyBox, ALandedRewardClosesOnAnyTapAndFliesIn) {
    watch(notify::kDailysigninPanelExit);
    watch(notify::kNeedGoldFly);
    auto* box = open_and_take(R"({"type": "diam", "num": 20})");
    tap({20, 20});
    EXPECT_FALSE(holds(scene, box));
    // The order counts: the box announces its exit before the flight. Type "diam" is the one that
    // raises the gold flight, while the type "gold" of the test above raises nothing.
    EXPECT_THAT(happened(), ElementsAre(notify::kDailysigninPanelExit, notify::kNeedGoldFly));
    EXPECT_EQ(payloads.back()["num"].as_int(), 20);
}

TEST_F(DailyBox, TheRewardReplyReadsItsKindOnlyAsATextAndItsAmountOnlyAsANumber) {
    const struct {
        const char* reward;
        bool flies;
        int num;
    } cases[] = {
        {R"({"type": "coin", "num": 25})", true, 25},
        {R"({"type": "coin", "num": "25"})", true, 0},
        {R"({"type": 1, "num": 25})", false, 0},
    };
    // The exit notice is left unwatched, so the number of payloads alone tells whether a flight
    // was announced.
    watch(notify::kNeedCoinFly);
    for (const auto& each : cases) {
        scene->remove_children();
        payloads.clear();
        open_and_take(each.reward);
        // The back key closes the box whether or not the reward landed, so one step serves all
        // three cases.
        stage().press_back();
        ASSERT_EQ(payloads.size(), each.flies ? 1u : 0u) << each.reward;
        if (each.flies) {
            EXPECT_EQ(payloads.back()["num"].as_int(), each.num) << each.reward;
        }
        happened();
    }
}

// Groups the tests of the calendar whose data is put straight into the shared NewSigninComp
// instead of coming by a reply.
class DayBrowsing : public HubTest {};

TEST_F(DayBrowsing, WithNoDaysInTheTemplateATakenTodayShowsNoHintNumber) {
    NewSigninComp& calendar = *DataManager::Inst()->getNewSignin();
    calendar.init_newsignin7_template(*JsonValue::parse("{}"));
    // State 2 is a day already taken; state 1, used in the tests below, is one that can be
    // claimed.
    calendar.update_newsignin7_info(*JsonValue::parse(R"({"1": 2})"));
    auto* panel = scene->add(NewSignin7Panel::create());
    pass(1);
    EXPECT_TRUE(find_text(panel, "第1天"));
    // The browsed day is capped at the number of days, here none, which has no days-left number.
    EXPECT_FALSE(find_text(panel, "1"));
    // find_text matches a whole label, or the "第1天" found above would already count as a "1".
    EXPECT_FALSE(find_text(panel, "0"));
}

/// How many nodes below `node` show the picture.
int count_pictures(const Node& node, const std::string& picture) {
    // The node itself counts too, and the whole path must be equal, whereas find_picture compares
    // only its end.
    int count = node.shown_picture() == picture ? 1 : 0;
    for (const auto& child : node.children()) count += count_pictures(*child, picture);
    return count;
}

TEST_F(DayBrowsing, AClothesIconThatDoesNotLoadShowsTheUnknownIcon) {
    // mkdtemp needs the six X at the end and overwrites them in place, so `folder` holds the real
    // name afterwards.
    std::string folder = testing::TempDir() + "iconsXXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::filesystem::create_directories(folder + "/pic/clothesScene/icon/3shangyi");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // panel looks for the icon.
    std::ofstream(folder + "/pic/clothesScene/icon/3shangyi/icon39998.png") << "no picture";
    files().add_search_folder(folder);

    NewSigninComp& calendar = *DataManager::Inst()->getNewSignin();
    calendar.init_newsignin7_template(*JsonValue::parse(R"({"1": {"type": "clothes", "rewards": [39998, 39999]}})"));
    calendar.update_newsignin7_info(*JsonValue::parse(R"({"1": 1})"));
    auto* panel = scene->add(NewSignin7Panel::create());
    pass(1);
    // The first file is there but is no picture; the second is not there.
    EXPECT_EQ(count_pictures(*panel, "pic/unknown.png"), 2);
    // The search list is shared with later tests, so the folder leaves it before it is deleted.
    // The check above is an EXPECT, so a failure there still reaches this cleanup.
    files().remove_search_folder(folder);
    std::filesystem::remove_all(folder);
}

class Calendars : public HubTest {};

/// The first node below `node` whose picture ends with `name`.
Node* find_picture(Node* node, const std::string& name) {
    // Depth first, starting with the node itself, so a parent wins over its children and an
    // earlier child over a later one. Null means that nothing matched.
    if (node->shown_picture().ends_with(name)) return node;
    for (const auto& child : node->children()) {
        if (Node* found = find_picture(child, name)) return found;
    }
    return nullptr;
}

void tap_node(Node* node) {
    // A failed ASSERT leaves only this helper; the calling test runs on and reports its own
    // failures as well.
    ASSERT_NE(node, nullptr);
    const Vec2 middle = node->to_stage(node->middle());
    stage().touch_began(middle);
    stage().touch_ended(middle);
}

// A day's "id" and "uri" are texts, as the reply sends them: an id sent as a number names no day, so its cell shows no
// state and its claim, made by the cell's number, marks and keeps nothing; a garment sent as a number is no garment.
TEST_F(Calendars, TheClothesCalendarReadsItsDaysIdAndGarmentOnlyAsTexts) {
    // In the third row the day can still be claimed, but its garment reads as 0, so "0;" is what
    // gets kept.
    const struct {
        const char* day;
        bool icon, claimable;
        const char* saved;
    } cases[] = {
        {R"({"id": "1", "uri": "31011"})", true, true, "31011;"},
        {R"({"id": 1, "uri": "31011"})", true, false, ""},
        {R"({"id": "1", "uri": 31011})", false, true, "0;"},
    };
    for (const auto& c : cases) {
        scene->remove_children();
        // Without this the second row, which must keep nothing, would still find the first row's
        // "31011;".
        settings().set(setting::kSaveClothes, "");
        reply(302, fmt::format(R"({{"template": {{"1": {}}}, "signin7": {{"1": 1}}}})", c.day));
        auto* panel = scene->add(Signin7Panel::create());
        pass(1);
        EXPECT_EQ(find_picture(panel, "icon31011.png") != nullptr, c.icon) << c.day;
        EXPECT_EQ(find_picture(panel, "state_clickget.png") != nullptr, c.claimable) << c.day;
        // The tap goes to the cell's background because the second row has no claim mark to aim
        // at; its request is sent all the same.
        tap_node(find_picture(panel, "signin7/icon_bg.png"));
        EXPECT_THAT(sent_cids(), ElementsAre("303")) << c.day;
        reply(303, "{}");
        EXPECT_EQ(settings().get_string(setting::kSaveClothes), c.saved) << c.day;
        Loading2::Inst()->remove();
    }
}

// The holiday's day "id" is a text: sent as a number it names no day, which has no state and claims nothing.
TEST_F(Calendars, TheHolidayCalendarClaimsADayOnlyByATextId) {
    const struct {
        const char* day;
        const char* sent;
    } cases[] = {
        {R"({"id": "5", "uri": "31011"})", R"("id":"5")"},
        {R"({"id": 5, "uri": "31011"})", nullptr},
    };
    for (const auto& c : cases) {
        scene->remove_children();
        // The state is filed under the text "5", so the day finds it only if its own id is that
        // text.
        reply(340, fmt::format(R"({{"template": [{}], "info": {{"5": 1}}}})", c.day));
        auto* panel = scene->add(TempSignin::create());
        pass(1);
        EXPECT_EQ(find_picture(panel, "state_clickget.png") != nullptr, c.sent != nullptr) << c.day;
        tap_node(find_picture(panel, "temp_signin/tempsignin_icon_plate.png"));
        if (c.sent) {
            // The space after 341 keeps a longer request number that begins with the same digits
            // from matching.
            EXPECT_THAT(sent(), ElementsAre(testing::AllOf(testing::StartsWith("341 "), testing::HasSubstr(c.sent))))
                << c.day;
        } else {
            EXPECT_THAT(sent(), IsEmpty()) << c.day;
        }
        Loading2::Inst()->remove();
    }
}

// A day's state, amounts and garments are numbers: one sent as a text is state 0, an amount of 0 or no garment.
TEST_F(DayBrowsing, TheDaysStatesAmountsAndGarmentsAreReadOnlyAsNumbers) {
    // A null `amount` means that no amount is looked for. In the second row the state "1" is a
    // text, so the day counts as state 0 and its button sends nothing.
    const struct {
        const char *days, *states;
        bool active;
        const char* amount;
        bool garment;
    } cases[] = {
        {R"({"1": {"type": "wealth", "rewards": {"piece": 5}}})", R"({"1": 1})", true, "5", false},
        {R"({"1": {"type": "wealth", "rewards": {"piece": 5}}})", R"({"1": "1"})", false, nullptr, false},
        {R"({"1": {"type": "wealth", "rewards": {"piece": "5"}}})", R"({"1": 1})", true, "0", false},
        {R"({"1": {"type": "clothes", "rewards": [31011]}})", R"({"1": 1})", true, nullptr, true},
        {R"({"1": {"type": "clothes", "rewards": ["31011"]}})", R"({"1": 1})", true, nullptr, false},
    };
    for (const auto& c : cases) {
        scene->remove_children();
        NewSigninComp& calendar = *DataManager::Inst()->getNewSignin();
        calendar.init_newsignin7_template(*JsonValue::parse(c.days));
        calendar.update_newsignin7_info(*JsonValue::parse(c.states));
        auto* panel = scene->add(NewSignin7Panel::create());
        pass(1);
        const std::string label = std::string(c.days) + c.states;
        Node* look = find_picture(panel, "newSignin_lingqu.png");
        // The picture is only the button's look, so the button itself is its parent. It is there
        // in every row; what differs is whether activating it sends 313.
        auto* claim = look ? dynamic_cast<Button*>(look->parent()) : nullptr;
        ASSERT_NE(claim, nullptr) << label;
        claim->activate();
        EXPECT_EQ(sent_cids(), c.active ? Texts{"313"} : Texts{}) << label;
        Loading2::Inst()->remove();
        if (c.amount) {
            EXPECT_TRUE(find_text(panel, c.amount)) << label;
        }
        EXPECT_EQ(find_picture(panel, "icon31011.png") != nullptr, c.garment) << label;
    }
}

}  // namespace
}  // namespace vardel
