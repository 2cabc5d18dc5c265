// The duel lobby's reading of what the server sent: a short list of rules, a reply without an opponent, and the
// day's last duel.
#include <gtest/gtest.h>

#include "core/Json.h"
#include "core/Notifications.h"
#include "data/CompetitionComp.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "scenes/social/duel/pkScene.h"
#include "ui/common/UiFixture.h"

namespace vardel {
namespace {

class Lobby : public SignedInUiTest {
protected:
    static void theme(const char* json) { competition().createThemeInfo(*JsonValue::parse(json)); }
    static void self(const char* json) { competition().createSelfInfo(*JsonValue::parse(json)); }
    static CompetitionComp& competition() { return *DataManager::Inst()->getCompetition(); }
    pkScene* open() {
        auto* lobby = scene->add(pkScene::create());
        frames(2);
        return lobby;
    }
};

TEST_F(Lobby, AMissingRuleShowsNoValue) {
    theme(R"({"rule": [{"score": 10, "num": 5, "type": "diam"}], "tags": [], "start_limit": 10})");
    self(R"({"id": "me", "nickname": "我"})");
    competition().createRanklist(*JsonValue::parse(R"([{"id": "a", "nickname": "甲", "score": 30}])"));
    open();
    EXPECT_TRUE(find_text(scene, "10分5"));
    EXPECT_TRUE(find_text(scene, "平局:"));
    EXPECT_FALSE(find_text(scene, "5分"));
    EXPECT_TRUE(find_text(scene, "沒有主題"));
    EXPECT_TRUE(find_text(scene, "未上榜"));
}

TEST_F(Lobby, WithoutAnOpponentTheLobbyStaysInItsFirstState) {
    theme(R"({"rule": [], "search_free_count": 3, "start_free_count": 5, "start_limit": 10})");
    self(R"({"id": "me", "nickname": "我", "daily_search": 1})");
    pkScene* lobby = open();
    post(reply_name(821));
    frames(1);
    EXPECT_FALSE(lobby->start_button()->is_visible());
    EXPECT_TRUE(lobby->child(pkScene::kSearchFrameTag));
    EXPECT_TRUE(find_text(scene, "累计得分:  ?????"));

    competition().createOpponentInfo(
        *JsonValue::parse(R"({"id": "x", "nickname": "對手", "score": 12, "buffed": 315})"));
    self(R"({"id": "me", "nickname": "我", "daily_search": 2, "buff": 210})");
    post(reply_name(821));
    frames(1);
    EXPECT_TRUE(lobby->start_button()->is_visible());
    EXPECT_TRUE(find_text(scene, "累计得分:  12"));
    EXPECT_TRUE(find_text(scene, "2/3"));
    lobby->startCallback();
    EXPECT_EQ(lobby->duel_arguments(), (std::array{2, 10, 3, 15}));
}

TEST_F(Lobby, TheDaysLastDuelGreysTheStartButton) {
    theme(R"({"rule": [], "start_free_count": 5, "start_limit": 10})");
    self(R"({"id": "me", "nickname": "我", "daily_start": 10, "start_cost": 5})");
    pkScene* lobby = open();
    EXPECT_FALSE(lobby->start_button()->is_enabled());
    EXPECT_TRUE(find_text(lobby->start_button(), "5"));
}

}  // namespace
}  // namespace vardel
