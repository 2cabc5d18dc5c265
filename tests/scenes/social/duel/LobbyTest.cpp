// The duel lobby's reading of what the server sent: a short list of rules, a reply without an opponent, and the
// day's last duel.
#include <gtest/gtest.h>

#include "core/Json.h"
#include "core/Notifications.h"
#include "data/CompetitionComp.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "engine/Label.h"
#include "scenes/social/duel/JiesuanLayer.h"
#include "scenes/social/duel/PkLayer.h"
#include "scenes/social/duel/pkScene.h"
#include "ui/common/UiFixture.h"

namespace vardel {
namespace {

// The helpers put parsed JSON straight into the shared competition data, as a server reply would.
// A lobby that is already open shows the change only once the matching reply is posted, so the
// data has to be stored before the post.
class Lobby : public SignedInUiTest {
protected:
    static void theme(const char* json) { competition().createThemeInfo(*JsonValue::parse(json)); }
    static void self(const char* json) { competition().createSelfInfo(*JsonValue::parse(json)); }
    static CompetitionComp& competition() { return *DataManager::Inst()->getCompetition(); }
    // Depth first, the node itself before its children, and a match anywhere in the picture's
    // path. Hidden nodes are found too, so a hit proves that the picture is in the tree, not that
    // it is visible.
    static const Node* find_picture(const Node* node, const std::string& name) {
        if (node->shown_picture().find(name) != std::string::npos) return node;
        for (const auto& child : node->children())
            if (const Node* found = find_picture(child, name)) return found;
        return nullptr;
    }
    static int count_texts(const Node* node, const std::string& text) {
        int found = node->shown_text() == text ? 1 : 0;
        for (const auto& child : node->children()) found += count_texts(child, text);
        return found;
    }
    // Matches the end of the path, where find_picture accepts any part of it, and counts hidden
    // nodes as well.
    static int count_pictures(const Node* node, const std::string& name) {
        int found = node->shown_picture().ends_with(name) ? 1 : 0;
        for (const auto& child : node->children()) found += count_pictures(child, name);
        return found;
    }
    pkScene* open() {
        auto* lobby = scene->add(pkScene::create());
        frames(2);
        return lobby;
    }
};

TEST_F(Lobby, AMissingRuleValueReadsAsZeroAndATextAsNoNumber) {
    theme(R"({"rule": [{"score": 10, "type": "diam"}, {"score": "5"}], "tags": ["7", 13], "start_limit": 10})");
    self(R"({"id": "me", "nickname": "我"})");
    competition().createRanklist(*JsonValue::parse(R"([{"id": "a", "nickname": "甲", "score": 30}])"));
    open();
    // The first rule has a score but no "num", so the amount after "分" is 0.
    const Node* win = find_text(scene, "10分0");
    ASSERT_NE(win, nullptr);
    // The search starts at the label, so the coin has to be the win line's own and not one from
    // elsewhere in the lobby.
    EXPECT_TRUE(find_picture(win, "pk/pk_gold.png"));
    // The draw's "5" is a text, which reads as 0 as the lobby's counts do; the loss has no rule at all.
    EXPECT_FALSE(find_text(scene, "5分"));
    EXPECT_TRUE(find_text(scene, "平局:"));
    // One "0分" comes from the draw's text score and one from the absent third rule. Two labels are
    // expected because a single one would satisfy a plain search.
    EXPECT_EQ(count_texts(scene, "0分"), 2);
    // So does the first tag, which then names no tag of the catalogue; the second is a number.
    EXPECT_FALSE(find_picture(scene, "task_biaoqian7.png"));
    EXPECT_TRUE(find_picture(scene, "task_biaoqian13.png"));
    // The list holds only "a" while the own id is "me", so the own player has no place in it.
    EXPECT_TRUE(find_text(scene, "未上榜"));
}

// Under the crown: the place in the list, or "未上榜" off it, in a box as wide as 0.9 of the crown and as high as the
// text needs.
TEST_F(Lobby, TheCrownShowsThePlaceInTheListOrThatThereIsNone) {
    const struct {
        const char* ranklist;
        const char* text;
        float size;
    } cases[] = {
        {R"([{"id": "a", "nickname": "甲"}])", "未上榜", 40},
        {R"([{"id": "me", "nickname": "我"}, {"id": "a", "nickname": "甲"}])", "1", 60},
    };
    for (const auto& c : cases) {
        // The lobby of the previous case has to go first, or its crown and rank label could be
        // found in place of the new ones.
        scene->remove_children();
        theme(R"({"rule": [], "tags": [], "start_limit": 10})");
        self(R"({"id": "me", "nickname": "我"})");
        competition().createRanklist(*JsonValue::parse(c.ranklist));
        open();
        const Node* crown = find_picture(scene, "pk/pk_huangguan1.png");
        const auto* rank = dynamic_cast<const Label*>(find_text(scene, c.text));
        ASSERT_TRUE(crown && rank) << c.text;
        // The notice is set at 40 and a place number at 60, so the size depends on which of the
        // two is shown.
        EXPECT_EQ(rank->font().size, c.size) << c.text;
        EXPECT_EQ(rank->box().width, 0.9f * crown->width()) << c.text;
        // A height of 0 leaves the box open downwards; only the width is bound to the crown.
        EXPECT_EQ(rank->box().height, 0) << c.text;
    }
}

TEST_F(Lobby, WithoutAnOpponentTheLobbyStaysInItsFirstState) {
    theme(R"({"rule": [], "search_free_count": 3, "start_free_count": 5, "start_limit": 10})");
    self(R"({"id": "me", "nickname": "我", "daily_search": 1})");
    pkScene* lobby = open();
    EXPECT_TRUE(find_text(scene, "1/3"));
    // The count changes in the data alone here. The reply below makes the lobby read it again,
    // still with no opponent stored.
    self(R"({"id": "me", "nickname": "我", "daily_search": 2})");
    post(reply_name(821));
    frames(1);
    EXPECT_FALSE(lobby->start_button()->is_visible());
    EXPECT_TRUE(lobby->child(pkScene::kSearchFrameTag));
    EXPECT_TRUE(find_text(scene, "累计得分:  ?????"));
    // The search it counted shows, in the one search frame.
    EXPECT_TRUE(find_text(scene, "2/3"));
    // The old count must be gone, which shows that the search frame was replaced and not covered
    // by a second one.
    EXPECT_FALSE(find_text(scene, "1/3"));

    // The same reply now finds an opponent in the data, and that alone moves the lobby on to its
    // second state. The opponent's blessing is read from "buffed", the own one from "buff".
    competition().createOpponentInfo(
        *JsonValue::parse(R"({"id": "x", "nickname": "對手", "score": 12, "buffed": 315})"));
    self(R"({"id": "me", "nickname": "我", "daily_search": 2, "buff": 210})");
    post(reply_name(821));
    frames(1);
    EXPECT_TRUE(lobby->start_button()->is_visible());
    EXPECT_TRUE(find_text(scene, "累计得分:  12"));
    EXPECT_TRUE(find_text(scene, "2/3"));
    lobby->startCallback();
    // Own blessing first, then the opponent's, each split into category and percentage: 210 gives
    // 2 and 10, 315 gives 3 and 15.
    EXPECT_EQ(lobby->duel_arguments(), (std::array{2, 10, 3, 15}));
}

TEST_F(Lobby, TheDaysLastDuelGreysTheStartButton) {
    theme(R"({"rule": [], "start_free_count": 5, "start_limit": 10})");
    // Ten duels started meet the start_limit of 10, so the limit itself already closes the button.
    self(R"({"id": "me", "nickname": "我", "daily_start": 10, "start_cost": 5})");
    pkScene* lobby = open();
    EXPECT_FALSE(lobby->start_button()->is_enabled());
    // Searched inside the button, because a "5" elsewhere in the lobby would prove nothing.
    EXPECT_TRUE(find_text(lobby->start_button(), "5"));
}

TEST_F(Lobby, TheReplaysWinnerStarsTwinkleOverItsCrown) {
    self(R"({"id": "me", "nickname": "我", "s_match": 9, "s_charm": 9, "s_popular": 9, "s_luck": 9})");
    competition().createOpponentInfo(*JsonValue::parse(R"({"id": "x", "nickname": "對手", "s_match": 1})"));
    scene->add(PkLayer::create_with_Layer(0, 0, 0, 0));
    // The crown and stars appear only late in the replay, so its time has to run before they can
    // be looked up.
    pass(12.8f);
    const Node* crown = find_picture(scene, "animation/pk_huangguan");
    const Node* star = find_picture(scene, "animation/pk_xingxing");
    ASSERT_NE(crown, nullptr);
    ASSERT_NE(star, nullptr);
    // Depth is compared between siblings, so the z values below mean something only if both
    // pictures share a parent.
    ASSERT_EQ(crown->parent(), star->parent());
    EXPECT_LT(crown->z(), star->z());
}

TEST_F(Lobby, BothHalvesOfTheReplayAndTheSettlementHaveTheSameDivider) {
    self(R"({"id": "me", "nickname": "我"})");
    competition().createOpponentInfo(*JsonValue::parse(R"({"id": "x", "nickname": "對手"})"));
    // The screens are held here and never added to the scene, so the dividers are checked as they
    // were built, before any frame has run.
    const Ref<Layer> screens[] = {PkLayer::create_with_Layer(0, 0, 0, 0), JiesuanLayer::create_with_Layer(5, 3, 45)};
    for (const Ref<Layer>& screen : screens) {
        for (const auto& half : screen->children()) {
            const auto* divider = dynamic_cast<const Sprite*>(find_picture(half.get(), "pk/pk_moban6.png"));
            // Children without a divider, such as other decoration, are passed over. The count
            // after the loop keeps the test from passing when no divider was found at all.
            if (!divider) continue;
            EXPECT_FALSE(divider->is_flipped_x()) << (half->tag() == PkLayer::kOpponentTag ? "opponent" : "own");
        }
        EXPECT_EQ(count_pictures(screen.get(), "pk/pk_moban6.png"), 2);
    }
}

}  // namespace
}  // namespace vardel
