// The ranking panel: the rank digits, the own plate before and after the lists arrive, the selection, and which row
// a friend request's answer marks.
#include <gtest/gtest.h>

#include "core/Json.h"
#include "core/Notifications.h"
#include "core/SettingKeys.h"
#include "data/CompetitionComp.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/RankingComp.h"
#include "data/SocialComp.h"
#include "scenes/social/ranking/RankListCell.h"
#include "scenes/social/ranking/RankListScene.h"
#include "scenes/social/ranking/RankListView.h"
#include "ui/common/UiFixture.h"

namespace vardel {
namespace {

// Tests fill the duel list first and then open the panel, which takes the list as it stands at
// that moment. The signed-in player has the id "me".
class Rankings : public SignedInUiTest {
protected:
    static void duellists(const char* json) {
        DataManager::Inst()->getCompetition()->createRanklist(*JsonValue::parse(json));
    }
    static int count_pictures(const Node* node, const std::string& name) {
        // A hidden node ends the search for its whole branch, so a badge that is built but not
        // shown counts as absent.
        if (!node->is_visible()) return 0;
        int found = node->shown_picture().ends_with(name) ? 1 : 0;
        for (const auto& child : node->children()) found += count_pictures(child, name);
        return found;
    }
    RankListView* open() {
        auto* view = scene->add(RankListView::create());
        frames(1);
        // One press of the title brings the panel to the duel list, where the tests begin; another
        // press leads to the popularity list.
        view->onTitleToggle();
        frames(1);
        return view;
    }
};

TEST(RankDigits, OneTwoOrThreeDigitsAndNoneFromAThousand) {
    struct Case {
        int rank;
        std::vector<float> places;
    };
    // The digits are centred on 40: a single one sits on it, two stand 7 to either side, and three
    // are 12 apart. 0 and 1000 give no places, so no digits are drawn for them.
    const Case cases[] = {{9, {40}},           {10, {33, 47}}, {99, {33, 47}}, {100, {28, 40, 52}},
                          {999, {28, 40, 52}}, {1000, {}},     {0, {}}};
    for (const auto& [rank, places] : cases) EXPECT_EQ(RankListCell::digit_places(rank, 40), places) << rank;
}

TEST_F(Rankings, TheOwnPlateIsNotRankedUntilAListNamesHer) {
    duellists(R"([{"id": "a", "nickname": "甲", "score": 30}, {"id": "me", "nickname": "我", "score": 20}])");
    RankListView* view = open();
    ASSERT_TRUE(view->shows_duel());
    EXPECT_EQ(count_pictures(view, "weishangbang.png"), 0);
    EXPECT_EQ(count_pictures(view, "num_2.png"), 2) << "her plate and her row";

    // The popularity list has not come yet.
    view->onTitleToggle();
    frames(1);
    EXPECT_EQ(count_pictures(view, "weishangbang.png"), 1);
    // -1 means the own plate, not an empty selection: picked() still returns the own entry, and
    // the plate's toggle is disabled for as long as it is the one selected.
    EXPECT_EQ(view->selected(), -1);
    EXPECT_EQ(view->picked().id, "me");
    EXPECT_TRUE(find_text(scene, RankListView::kEmptyText));
    EXPECT_FALSE(view->self_toggle()->is_enabled());
}

TEST_F(Rankings, TheOwnPlateAndARowTakeTheSelectionInTurn) {
    duellists(R"([{"id": "a", "nickname": "甲", "score": 30}, {"id": "b", "nickname": "乙", "score": 20}])");
    RankListView* view = open();
    // The panel opens with the first row selected, as the list has one. The own player is not in
    // this list, yet her plate can still be picked.
    EXPECT_EQ(view->picked().id, "a");
    view->self_toggle()->activate();
    EXPECT_EQ(view->picked().id, "me");
    EXPECT_FALSE(view->self_toggle()->is_enabled());
    view->tableCellTouched(1);
    EXPECT_EQ(view->picked().nickname, "乙");
    EXPECT_TRUE(view->self_toggle()->is_enabled());
    // Touching a row must also turn the toggle back to its unselected look; enabling it alone
    // would leave the plate looking chosen.
    EXPECT_EQ(view->self_toggle()->index(), 0);
}

TEST_F(Rankings, TheAnswerMarksThePlayerWhoWasAskedNotTheSelectedRow) {
    duellists(R"([{"id": "a", "nickname": "甲", "score": 30}, {"id": "b", "nickname": "乙", "score": 20},
                  {"id": "c", "nickname": "丙", "score": 10}])");
    RankListView* view = open();
    view->tableCellTouched(1);
    // The payload is the row that was asked. The selection then moves to row 2 before the answer
    // arrives, so the panel has to remember the row from the request and not read the selection
    // when the answer comes.
    post(notify::kOnAddFriend, 1);
    view->tableCellTouched(2);
    post(reply_name(803));
    frames(1);
    const auto& list = DataManager::Inst()->getCompetition()->getRanklist();
    EXPECT_FALSE(list[0]->getAdded());
    EXPECT_TRUE(list[1]->getAdded());
    EXPECT_FALSE(list[2]->getAdded());
    EXPECT_TRUE(find_text(scene, "成功添加好友~!"));
}

TEST_F(Rankings, ARefusedRequestMarksNobodyAndAnotherScreensAnswerIsNotConfirmed) {
    duellists(R"([{"id": "a", "nickname": "甲", "score": 30}, {"id": "b", "nickname": "乙", "score": 20}])");
    open();
    // No request was announced from this panel, so the answer belongs to someone else and brings
    // no confirmation.
    post(reply_name(803));
    frames(1);
    EXPECT_FALSE(find_text(scene, "成功添加好友~!")) << "the chat window's request, not this panel's";

    post(notify::kOnAddFriend, 0);
    // Giving up must drop the pending request for row 0. If it stayed, the next answer could mark
    // "a", although it belongs to the request for row 1.
    post(notify::kRequestGaveUp, 803);
    post(notify::kOnAddFriend, 1);
    post(reply_name(803));
    frames(1);
    const auto& list = DataManager::Inst()->getCompetition()->getRanklist();
    EXPECT_FALSE(list[0]->getAdded()) << "she refused";
    EXPECT_TRUE(list[1]->getAdded());
    EXPECT_TRUE(find_text(scene, "成功添加好友~!"));
}

TEST_F(Rankings, TheListSetIsShownUntilTheNextOneEvenWhenAnAnswerReplacesTheStoredList) {
    duellists(R"([{"id": "a", "nickname": "甲", "score": 30}, {"id": "b", "nickname": "乙", "score": 20}])");
    RankListView* view = open();
    // This replaces the list in the data only. A view that read the stored list directly would
    // drop to one row here, and a touch on the second row would then point past its end.
    duellists(R"([{"id": "z", "nickname": "新", "score": 99}])");
    EXPECT_EQ(view->count(), 2);
    EXPECT_EQ(std::get<1>(view->getDatasource())[1]->getNickname(), "乙");

    // Setting the list and reloading belong together: the first changes what the view counts from,
    // the second rebuilds the rows on screen.
    view->setDatasource(DataManager::Inst()->getCompetition()->getRanklist());
    view->reload();
    frames(1);
    EXPECT_EQ(view->count(), 1);
    EXPECT_EQ(view->entry(0).id, "z");
    EXPECT_TRUE(find_text(scene, "新"));
    EXPECT_FALSE(find_text(scene, "乙"));
}

TEST_F(Rankings, EachSelectionCarriesItsEntryAndAMissingOwnDuelEntryNone) {
    watch(notify::kNeedChangeCompetition);
    open();
    // Exactly one notice is expected for the duel list. With no rows the selection falls to the
    // own plate, and since no own duel entry was stored, its payload is null.
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_TRUE(payloads[0].is_null()) << "no duel list and no own duel entry";

    duellists(R"([{"id": "a", "nickname": "甲", "score": 30, "ondress": {"1": 10002}}])");
    // The payloads add up over the test, so the first opening's notice has to be cleared before
    // the second is counted.
    payloads.clear();
    open();
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0]["id"].as_string(), "a");
    EXPECT_EQ(payloads[0]["nickname"].as_string(), "甲");
    EXPECT_TRUE(payloads[0]["ondress"].is_dict());
}

TEST_F(Rankings, TheScreenTakesThePostedEntryAndNothingFromNone) {
    duellists(R"([{"id": "a", "nickname": "甲", "score": 30}])");
    auto* screen = scene->add(RankListScene::create());
    frames(1);
    SocialComp& social = *DataManager::Inst()->getSocial();
    // Opening the screen already stores the first duellist as the selected one, with no row
    // touched.
    EXPECT_EQ(social.getSelectedRankerId(), "a");
    post(notify::kNeedChangeShower, Value::dict({{"id", "q"}, {"nickname", "阿Q"}, {"ondress", Value::dict()}}));
    EXPECT_EQ(social.getSelectedRankerId(), "q");
    EXPECT_EQ(social.getSelectedRankerName(), "阿Q");
    // An empty payload leaves the previous choice standing and does not clear it.
    post(notify::kNeedChangeCompetition, Value());
    EXPECT_EQ(social.getSelectedRankerId(), "q");
    // Posted entries change only the stored selection; the view keeps its own pick, so the two may
    // differ.
    EXPECT_EQ(screen->view()->picked().id, "a");
}

TEST_F(Rankings, TheSwitchTipsRingFramesAreTheCornersOfTheirPictures) {
    // The setting and the replaced picture must both be in place before the panel opens, because
    // the ring's animation is looked up right afterwards.
    settings().set(setting::kPkTip, 1);
    ResourceOverlay overlay;
    overlay.copy("pic/qingjingScene/head/1005_1.png", "pic/guide/quan/guide_quan9.png");
    open();
    const Animation ring = pictures().animation("rl_switch_ring");
    ASSERT_EQ(ring.frames.size(), 5u);
    // Every frame is the 129 by 129 piece at the origin, whatever the size of the picture it is
    // cut from.
    for (const Frame& frame : ring.frames) EXPECT_EQ(frame.rect, Rect(0, 0, 129, 129));
}

}  // namespace
}  // namespace vardel
