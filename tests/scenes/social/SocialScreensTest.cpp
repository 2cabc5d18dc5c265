// The social hub's way out during the friend-adding task, and the friends screen after a deletion.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "core/DisplayManager.h"
#include "core/Json.h"
#include "core/Notifications.h"
#include "core/Shell.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/MessageComp.h"
#include "data/PaperComp.h"
#include "data/SocialComp.h"
#include "engine/Sprite.h"
#include "net/ReplyDispatcher.h"
#include "scenes/social/FriendsScene.h"
#include "scenes/social/HaoyouScene.h"
#include "scenes/social/MessageLayer.h"
#include "scenes/social/NoteLayer.h"
#include "scenes/social/NotePanel.h"
#include "scenes/social/StrangerScene.h"
#include "scenes/social/chat/ChatTableView.h"
#include "ui/common/Loading2.h"
#include "ui/common/SliderBar.h"
#include "ui/common/UiFixture.h"

namespace vardel {
namespace {

class SocialScreens : public SignedInUiTest {
protected:
    static void friends(const char* json) { DataManager::Inst()->getSocial()->init_friends(*JsonValue::parse(json)); }
    /// The note composer answering 林小滿.
    NotePanel* open_reply_note() {
        PaperComp& paper = *DataManager::Inst()->getPaper();
        paper.setReplyID("p9");
        paper.setNickName("林小滿");
        auto made = NotePanel::create();
        made->setEntranceType(NotePanel::kReply);
        auto* panel = scene->add(made);
        frames(1);
        return panel;
    }
    /// The pictures below `node` whose names end with `name`.
    static int count_pictures(const Node* node, const std::string& name) {
        int found = node->is_visible() && node->shown_picture().ends_with(name) ? 1 : 0;
        for (const auto& child : node->children()) found += count_pictures(child, name);
        return found;
    }
    static const Node* picture_named(const Node* node, const std::string& name) {
        if (node->is_visible() && node->shown_picture().ends_with(name)) return node;
        for (const auto& child : node->children())
            if (const Node* found = picture_named(child, name)) return found;
        return nullptr;
    }
};

TEST_F(SocialScreens, BackDuringTheFriendTaskCommitsItOnceAndThenLeaves) {
    DataManager* store = DataManager::Inst();
    store->setTaskGameBool4(true);
    store->setTaskGameIndex4(2);
    auto* hub = scene->add(HaoyouScene::create());
    frames(1);
    hub->backCallBack();
    // The flag stays while the commit is under way, and after it is answered.
    EXPECT_TRUE(store->getTaskGameBool4());
    post(reply_name(605));
    EXPECT_TRUE(store->getTaskGameBool4());
    // A refused commit must not trap the player: the mission ends with it, and the next Back leaves.
    hub->backCallBack();
    ReplyDispatcher::http_response_handle(200, R"({"code":3,"cid":605,"content":"任務已結束"})");
    EXPECT_FALSE(store->getTaskGameBool4());
}

TEST_F(SocialScreens, TheMessagesAnswerLeavesTheOverlayToGoWithTheHub) {
    scene->add(HaoyouScene::create());
    frames(1);
    Loading2::Inst()->show_loading();
    post(reply_name(804));
    EXPECT_TRUE(Loading2::Inst()->is_waiting());
    pass(1);
    EXPECT_NE(stage().running_scene(), scene.get());
    // Once nothing holds the old scene any more.
    scene = nullptr;
    frames(1);
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
}

TEST_F(SocialScreens, ADeletionRanksThePlayerAgain) {
    friends(R"({"a": {"collected": 9, "nickname": "甲"}, "b": {"collected": 7, "nickname": "乙"}})");
    auto* screen = scene->add(FriendsScene::create());
    frames(1);
    EXPECT_EQ(screen->obtain_self_ranking(), 3);
    EXPECT_EQ(count_pictures(screen, "num_3.png"), 2);  // The player's own plate, in its normal look.

    friends(R"({"b": {"collected": 7, "nickname": "乙"}})");
    post(reply_name(813));
    frames(2);
    EXPECT_EQ(screen->obtain_self_ranking(), 2);
    EXPECT_EQ(count_pictures(screen, "num_3.png"), 0);
    EXPECT_EQ(screen->selected_index(), 0);
}

TEST_F(SocialScreens, WithNoGiftToTakeTheTakeButtonStopsButKeepsItsPicture) {
    friends(R"({"a": {"collected": 9, "nickname": "甲"}})");
    auto* screen = scene->add(FriendsScene::create());
    frames(1);
    Button* take = screen->take_energy_button();
    EXPECT_FALSE(take->is_enabled());
    EXPECT_TRUE(take->normal_look()->is_visible());
    EXPECT_TRUE(find_text(take, "0/30"));
}

TEST_F(SocialScreens, WithoutFriendsThePromptsLinesStandAtTheTopOfTheirBoxClearOfTheStrangersButton) {
    friends("{}");
    auto* screen = scene->add(FriendsScene::create());
    frames(1);
    const auto* prompt = dynamic_cast<const Label*>(find_text(screen, "暫時還沒好友\n請去陌生人添加"));
    ASSERT_NE(prompt, nullptr);
    ASSERT_EQ(prompt->lines().size(), 2u);
    // The lines' own extent: the box is larger than they are.
    const Rect box = prompt->stage_bounds();
    const float top = box.top() - prompt->lines().front().corner.y;
    const float bottom = box.top() - prompt->lines().back().corner.y - prompt->font().size;
    const Node* button = picture_named(screen, "hy_stranger.png");
    ASSERT_NE(button, nullptr);
    const Rect picture = button->stage_bounds();
    EXPECT_TRUE(bottom > picture.top() || top < picture.y) << bottom << " " << top << " " << picture.top();
    EXPECT_NEAR(box.x + box.width / 2, 0.89f * DisplayManager::Inst()->W(), 0.5f);
    EXPECT_NEAR(box.y + box.height / 2, 0.5f * DisplayManager::Inst()->H() + 100, 0.5f);
    // The lines begin at the top of the box.
    EXPECT_NEAR(top, box.top(), 1);
}

// The energy taken is a number: sent as a text it flies in 0.
TEST_F(SocialScreens, TheTakenEnergyFliesInOnlyByANumber) {
    const struct {
        const char* info;
        int num;
    } cases[] = {
        {R"({"energy": 5})", 5},
        {R"({"energy": "5"})", 0},
    };
    friends(R"({"a": {"collected": 9, "nickname": "甲"}})");
    scene->add(FriendsScene::create());
    frames(1);
    watch(notify::kNeedEnergyFly);
    for (const auto& c : cases) {
        payloads.clear();
        ReplyDispatcher::http_response_handle(200,
                                              fmt::format(R"({{"code":0,"cid":807,"content":{{"info":{}}}}})", c.info));
        ASSERT_EQ(payloads.size(), 1u) << c.info;
        EXPECT_EQ(payloads.back()["num"], Value(c.num)) << c.info;
    }
}

TEST_F(SocialScreens, OnlyTheScreensOwnGiftIsConfirmed) {
    friends(R"({"a": {"collected": 9, "nickname": "甲"}})");
    auto* screen = scene->add(FriendsScene::create());
    frames(1);
    // A friend request from the chat window is answered with the same command.
    post(reply_name(803));
    frames(1);
    EXPECT_FALSE(find_text(scene, "體力贈送成功~!"));
    // A refused gift is over: the next answer is another screen's.
    screen->send_energy("a");
    ReplyDispatcher::http_response_handle(200, R"({"code":3,"cid":803,"content":"今天已經贈送過了"})");
    post(reply_name(803));
    frames(1);
    EXPECT_FALSE(find_text(scene, "體力贈送成功~!"));
    screen->send_energy("a");
    post(reply_name(803));
    frames(1);
    EXPECT_TRUE(find_text(scene, "體力贈送成功~!"));
}

TEST_F(SocialScreens, TheSliderFollowsTheListAndLeavesAListExactlyOneViewTallAlone) {
    // Three rows of 300 fill the 900 of the list exactly, so that there is no distance to divide by.
    const struct {
        int rows;
        bool moves;
    } cases[] = {{4, true}, {1, true}, {2, true}, {3, false}, {6, true}};
    std::optional<Vec2> at_top;
    for (const auto& [rows, moves] : cases) {
        std::string json = "[";
        for (int i = 0; i < rows; ++i)
            json += fmt::format(R"({}{{"id": {}, "type": 2, "sender": "甲"}})", i ? "," : "", i + 1);
        DataManager::Inst()->getMessage()->init_with_json(*JsonValue::parse(json + "]"));
        auto* list = scene->add(MessageTableView::create());
        frames(1);
        auto* slider = list->child<SliderBar>(LetterList::kSliderTag);
        ASSERT_NE(slider, nullptr);
        const Vec2 before = slider->getSliderSprite()->position();
        // A short list stands at its top, as a long one opens: the slider shows it there.
        if (!at_top) at_top = before;
        if (rows != 3) {
            EXPECT_EQ(before, *at_top) << rows;
        }
        // The slider opens where the list does: scrolling to where it already is moves nothing.
        list->table()->set_offset(list->table()->offset());
        EXPECT_EQ(slider->getSliderSprite()->position(), before) << rows;
        list->table()->set_offset({0, -120});
        const Vec2 after = slider->getSliderSprite()->position();
        const Size size = slider->getSliderSprite()->size();
        EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(size.width)) << rows;
        EXPECT_EQ(after != before, moves) << rows;
        list->remove();
        frames(1);
    }
}

TEST_F(SocialScreens, TheNotesAndChatListsConfirmEveryFriendRequestAnswerAndNoRefusal) {
    DataManager::Inst()->getPaper()->init_with_json(*JsonValue::parse(
        R"([{"id": 1, "sender": "a", "sender_name": "甲", "content": "嗨"},
            {"id": 2, "sender": "b", "sender_name": "乙", "content": "你好"}])"));
    auto* list = scene->add(NoteTableView::create());
    frames(1);
    list->addCallBack(0);
    ReplyDispatcher::http_response_handle(200, R"({"code":3,"cid":803,"content":"你們已經是好友了"})");
    frames(1);
    EXPECT_FALSE(find_text(scene, "好友請求發送成功")) << "refused";
    // The answer names no request: whoever asked, it is confirmed.
    post(reply_name(803));
    frames(1);
    EXPECT_TRUE(find_text(scene, "好友請求發送成功"));
    list->remove();

    struct ToastShell : Shell {
        explicit ToastShell(std::vector<std::string>& into) : toasts(into) {}
        void toast(const std::string& text) override { toasts.push_back(text); }
        std::vector<std::string>& toasts;
    };
    std::vector<std::string> toasts;
    set_shell(std::make_shared<ToastShell>(toasts));
    scene->add(ChatTableView::create());
    frames(1);
    post(reply_name(803));
    frames(1);
    set_shell(nullptr);
    EXPECT_EQ(toasts, std::vector<std::string>{"成功添加好友~!"});
}

TEST_F(SocialScreens, TheNoteFieldKeepsFiftyUnitsCountsBackspacesAndMasksBlockedWords) {
    NotePanel* panel = open_reply_note();
    EXPECT_TRUE(find_text(panel, "發給 林小滿 的紙條:"));
    CursorTextField* field = panel->field();
    field->openIME();
    frames(1);

    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += "字";
    field->getTextField()->insert(sixty);
    field->getTextField()->insert("a");
    EXPECT_EQ(field->inputText, sixty.substr(0, 150));
    EXPECT_EQ(panel->used_units(), 50);
    // Backspaces while the cursor is hidden; one while it shows deletes nothing.
    const auto backspace = [field] {
        field->deleteCursor();
        field->getTextField()->delete_backward();
    };
    for (int left = 49; left >= 46; --left) {
        backspace();
        EXPECT_EQ(panel->used_units(), left);
    }
    field->insertCursor();
    field->getTextField()->delete_backward();
    EXPECT_EQ(panel->used_units(), 46);
    field->showContent();
    EXPECT_TRUE(find_text(panel, "46"));

    while (!field->inputText.empty()) backspace();
    EXPECT_EQ(panel->used_units(), 0);
    field->getTextField()->insert("想買外掛嗎idiot");
    panel->btn_send_callback();
    EXPECT_EQ(field->inputText, "想買**嗎**");
    EXPECT_TRUE(find_text(scene, "信息包含敏感字已替換成 ** ,是否繼續發送?"));
    // The count is the one of the words as she wrote them, until she writes or deletes again.
    EXPECT_EQ(panel->used_units(), 10);
    backspace();
    EXPECT_EQ(panel->used_units(), 9);
}

TEST_F(SocialScreens, TheNoteRisesWithTheKeyboardAndComesBackToItsPlaceHoweverFastItIsToggled) {
    NotePanel* panel = open_reply_note();
    const Node* image = picture_named(panel, "note_panel.png");
    ASSERT_NE(image, nullptr);
    const Vec2 home = image->position();
    CursorTextField* field = panel->field();
    // Each toggle comes before the slide of the last one has ended.
    for (int round = 0; round < 3; ++round) {
        field->openIME();
        frames(5);
        field->closeIME();
        frames(3);
        field->openIME();
        pass(0.5f);
        EXPECT_EQ(image->position(), home + Vec2(0, 100)) << round;
        field->closeIME();
        pass(0.5f);
        EXPECT_EQ(image->position(), home) << round;
    }
}

TEST_F(SocialScreens, ReturningDuringTheRefreshCooldownShowsItsRestAndTheFriendCountStopsAtFive) {
    // The cooldown counts whole seconds of the clock: a stopped one keeps a second's turn out of the count.
    struct StoppedClock : Clock {
        double now() const override { return 1000.5; }
    };
    const auto kept = host().clock;
    host().clock = std::make_shared<StoppedClock>();
    struct Restore {
        std::shared_ptr<Clock> clock;
        ~Restore() { host().clock = clock; }
    } restore{kept};
    DataManager* store = DataManager::Inst();
    store->setRefreshTimeStampe(store->cur_timestamp() - 4);
    auto* screen = scene->add(StrangerScene::create());
    frames(1);
    EXPECT_NEAR(screen->remaining_seconds(), 6, 0.1f);
    pass(6.1f);
    EXPECT_LE(screen->remaining_seconds(), 0);

    // Every answer to a request sent from here counts, up to five.
    const struct { int before, after; } counts[] = {{0, 1}, {3, 4}, {4, 5}, {5, 5}};
    for (const auto& [before, after] : counts) {
        store->setTaskGameIndex4(before);
        screen->result_tip();
        EXPECT_EQ(store->getTaskGameIndex4(), after) << before;
    }
}

TEST_F(SocialScreens, AnOldRefreshStartsNoCooldown) {
    DataManager* store = DataManager::Inst();
    store->setRefreshTimeStampe(store->cur_timestamp() - 10);
    auto* screen = scene->add(StrangerScene::create());
    frames(1);
    EXPECT_EQ(screen->remaining_seconds(), 0);
}

}  // namespace
}  // namespace vardel
