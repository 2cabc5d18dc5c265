// The world chat window, its list and the bar: what goes out over the socket, and how shouts play.
#include <gtest/gtest.h>

#include "core/DisplayManager.h"
#include "core/Json.h"
#include "core/Notifications.h"
#include "data/ChatComp.h"
#include "data/DataManager.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "net/ReplyDispatcher.h"
#include "net/WSManager.h"
#include "scenes/social/chat/ChatBar.h"
#include "scenes/social/chat/ChatPanel.h"
#include "scenes/social/chat/ChatTableView.h"
#include "ui/common/UiFixture.h"

namespace vardel {
namespace {

/// Keeps what is sent over the chat socket.
struct SentFrames : Sockets {
    explicit SentFrames(Texts& into) : frames(into) {}
    struct Kept : Socket {
        explicit Kept(Texts& into) : frames(into) {}
        void send(std::string text) override { frames.push_back(std::move(text)); }
        Texts& frames;
    };
    std::unique_ptr<Socket> connect(const std::string&, SocketEvents) override {
        return std::make_unique<Kept>(frames);
    }
    Texts& frames;
};

/// Takes requests and answers none, so that a test gives the replies itself.
struct SilentHttp : Http {
    void post(HttpRequest, std::function<void(const HttpResponse&)>) override {}
};

class ChatWindow : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        DataManager::purge();
        DataManager::Inst()->apply_login(*JsonValue::parse(R"({"sid": "me", "skey": "key", "addr": "http://game/a"})"));
        old_sockets = host().sockets;
        host().sockets = std::make_shared<SentFrames>(outgoing);
        old_http = host().http;
        host().http = std::make_shared<SilentHttp>();
        WSManager::Inst()->connect();
    }
    void TearDown() override {
        WSManager::Inst()->disconnect();
        host().sockets = old_sockets;
        host().http = old_http;
        DataManager::purge();
        UiTest::TearDown();
    }
    ChatPanel* open_panel(bool modal) { return scene->add(ChatPanel::create(modal)); }
    static TextField* field_of(Node* node) {
        if (auto* field = dynamic_cast<TextField*>(node)) return field;
        for (const auto& child : node->children()) {
            if (TextField* found = field_of(child)) return found;
        }
        return nullptr;
    }
    static const Node* find_picture(const Node* node, const std::string& name) {
        if (node->shown_picture().ends_with(name)) return node;
        for (const auto& child : node->children()) {
            if (const Node* found = find_picture(child, name)) return found;
        }
        return nullptr;
    }
    /// Any node below `node` that shows `text`, digit strips included.
    static const Node* find_shown(const Node* node, const std::string& text) {
        if (node->shown_text() == text) return node;
        for (const auto& child : node->children()) {
            if (const Node* found = find_shown(child, text)) return found;
        }
        return nullptr;
    }
    std::vector<JsonValue> sent() {
        std::vector<JsonValue> parsed;
        for (const auto& frame : std::exchange(outgoing, {})) parsed.push_back(*JsonValue::parse(frame));
        return parsed;
    }
    static void receive(const std::string& name, const std::string& text, int channel, const std::string& id = "x") {
        WSManager::Inst()->on_message(
            write_json(Value::dict({{"name", name}, {"chat", text}, {"id", id}, {"channel", channel}})));
    }

    Texts outgoing;
    std::shared_ptr<Sockets> old_sockets;
    std::shared_ptr<Http> old_http;
};

TEST_F(ChatWindow, AnApprovedShoutSendsTheFieldAsItIsThenWhileTheWindowIsOpen) {
    watch(notify::kUpdataMoney);
    ChatPanel* panel = open_panel(false);
    frames(1);
    TextField* field = field_of(panel);
    field->set_text("週末特賣會");
    panel->btn_labaMessage();
    EXPECT_TRUE(sent().empty());  // Nothing goes out before the server has charged for it.
    field->set_text("週末特賣會!!");
    post(reply_name(831));
    auto shouts = sent();
    ASSERT_EQ(shouts.size(), 1u);
    EXPECT_EQ(shouts[0]["chat"].as_string(), "週末特賣會!!");
    EXPECT_EQ(shouts[0]["channel"].as_int(), 1);
    EXPECT_EQ(field->text(), "");
    EXPECT_THAT(happened(), ElementsAre(notify::kUpdataMoney));

    // A refusal keeps the text, and the next approval sends what the field holds.
    field->set_text("第一聲");
    panel->btn_labaMessage();
    ReplyDispatcher::http_response_handle(200, R"({"code":3,"cid":831,"content":"鑽石不足"})");
    frames(1);
    EXPECT_EQ(field->text(), "第一聲");
    EXPECT_TRUE(sent().empty());
    panel->btn_labaMessage();
    post(reply_name(831));
    shouts = sent();
    ASSERT_EQ(shouts.size(), 1u);
    EXPECT_EQ(shouts[0]["chat"].as_string(), "第一聲");
    happened();

    // An approval that comes after the window has closed finds no one to send it.
    field->set_text("再見");
    panel->btn_labaMessage();
    panel->closeChatPanel();
    frames(1);
    post(reply_name(831));
    EXPECT_TRUE(sent().empty());
    EXPECT_THAT(happened(), IsEmpty());
}

TEST_F(ChatWindow, ADeletionAlignsTheFieldOnItsWidthBeforeIt) {
    ChatPanel* panel = open_panel(false);
    frames(1);
    TextField* field = field_of(panel);
    const float input_width = find_picture(panel, "pic/panel/chat/input.png")->width();
    // A line that the field draws narrower than the box, though it would fill it measured larger.
    std::string line;
    while (Label::create(line, Font{DisplayManager::fangzhengFont(), 26})->width() < input_width) line += "a";
    field->set_text(line);
    ASSERT_LT(field->width(), input_width);
    field->delete_backward();
    EXPECT_EQ(field->anchor(), Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(field->x(), 1 - input_width / 2);
    // One the field draws as wide as the box keeps its end in view.
    while (field->width() < input_width) field->set_text(field->text() + "a");
    field->delete_backward();
    EXPECT_EQ(field->anchor(), Vec2(1, 0.5f));
    EXPECT_FLOAT_EQ(field->x(), input_width / 2 - 1);
}

TEST_F(ChatWindow, SendingChecksWordsAndBlanksButCountsEveryPressForTheLock) {
    ChatPanel* panel = open_panel(true);
    frames(1);
    TextField* field = field_of(panel);
    const struct {
        const char* typed;
        bool goes_out;
    } presses[] = {{"大家好", true}, {"你是笨蛋", false}, {"   ", false}, {"    ", true}};
    for (const auto& [typed, goes_out] : presses) {
        field->set_text(typed);
        panel->btn_sendMessage();
        EXPECT_EQ(field->text(), "") << typed;
        const auto out = sent();
        EXPECT_EQ(out.size(), goes_out ? 1u : 0u) << typed;
        if (goes_out) {
            EXPECT_EQ(out[0]["chat"].as_string(), typed);
        }
    }
    // Six presses in one moment: the second group of three locks the send button for ten seconds.
    field->set_text("a");
    panel->btn_sendMessage();
    panel->btn_sendMessage();
    frames(1);
    const Node* countdown = find_shown(panel, "00:09");
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->is_visible());
    pass(1);
    EXPECT_TRUE(find_shown(panel, "00:08"));
    pass(9.1f);
    EXPECT_FALSE(countdown->is_visible());
    EXPECT_EQ(sent().size(), 1u);  // The "a"; the press after it found the field emptied.
}

TEST_F(ChatWindow, TheListShowsTheNewestHundredAndHostileTextAsItIs) {
    for (int i = 0; i < 150; ++i) receive("p" + std::to_string(i), "m" + std::to_string(i), 0);
    const std::string hostile = "100%d %s %n {} \xff\xfe broken";
    receive("%s%n", hostile, 0);
    const int stored = static_cast<int>(DataManager::Inst()->getChat()->getItems().size());
    EXPECT_EQ(ChatTableView::row_count(stored), 100);
    EXPECT_EQ(ChatTableView::message_index(0, 150), 50);

    auto* list = scene->add(ChatTableView::create());
    frames(1);
    list->insertMessage();
    frames(1);
    EXPECT_TRUE(find_text(list, hostile));
    EXPECT_TRUE(find_text(list, "%s%n:"));
}

// Offset (0, 0): the newest row rests on the window's foot, however few rows there are, when the list opens and when a
// message comes in.
TEST_F(ChatWindow, TheNewestRowRestsOnTheListsFootWhenItOpensAndWhenAMessageComes) {
    for (const int messages : {1, 3, 20}) {
        scene->remove_children();
        DataManager::Inst()->getChat()->setItems({});
        for (int i = 0; i < messages; ++i) receive("路人甲", "第" + std::to_string(i) + "句", 0);
        auto* list = scene->add(ChatTableView::create());
        frames(1);
        const TableView& table = *list->table();
        // The foot of the row that holds this message, in the window.
        const auto foot_of = [&](int message) {
            const Node* text = find_text(list, "第" + std::to_string(message) + "句");
            return text ? table.to_local(text->parent()->parent()->to_stage(Vec2{})).y : -1;
        };
        EXPECT_FLOAT_EQ(foot_of(messages - 1), 0) << messages;
        receive("路人乙", "第" + std::to_string(messages) + "句", 0);
        frames(1);
        EXPECT_FLOAT_EQ(foot_of(messages), 0) << messages;
    }
}

// The close button shows the same picture, at the same size, while it is held; the send button grows as it is pressed.
TEST_F(ChatWindow, TheCloseButtonKeepsItsSizeWhileHeld) {
    auto* panel = open_panel(true);
    frames(1);
    const struct {
        const char* picture;
        float pressed_scale;
    } cases[] = {{"qipao.png", 1}, {"send.png", 1.02f}};
    for (const auto& c : cases) {
        const Node* look = find_picture(panel, c.picture);
        ASSERT_NE(look, nullptr) << c.picture;
        const auto* button = dynamic_cast<const Button*>(look->parent());
        ASSERT_NE(button, nullptr) << c.picture;
        const Rect before = button->stage_bounds();
        const Vec2 middle = button->to_stage(button->middle());
        stage().touch_began(middle);
        frames(1);
        float widest = 0;
        for (const auto& shown : button->children()) {
            if (shown->is_visible()) {
                widest = std::max(widest, shown->stage_bounds().width);
                EXPECT_TRUE(shown->shown_picture().ends_with(c.picture)) << c.picture;
            }
        }
        EXPECT_FLOAT_EQ(widest, before.width * c.pressed_scale) << c.picture;
        stage().touch_cancelled();
        frames(1);
    }
}

TEST_F(ChatWindow, ABubbleIsTenPointsLargerThanItsTextWhichStandsElevenIn) {
    const std::string text = "大家好,今天的衣服真好看";
    receive("路人甲", text, 0);
    auto* list = scene->add(ChatTableView::create());
    frames(1);
    const auto* label = dynamic_cast<const Label*>(find_text(list, text));
    ASSERT_NE(label, nullptr);
    const Node* bubble = label->parent();
    ASSERT_NE(dynamic_cast<const NineSlice*>(bubble), nullptr);
    const float width = Label::create(text, {DisplayManager::fangzhengFont(), 18})->width();
    EXPECT_FLOAT_EQ(bubble->width(), width + 10);
    EXPECT_FLOAT_EQ(bubble->height(), 30);
    EXPECT_FLOAT_EQ(label->bounds().x, 11);
}

TEST_F(ChatWindow, TheBarPlaysEachShoutOnceAndIsBusyFromTheFade) {
    receive("甲", "第一條", 1);
    receive("乙", "第二條", 1);
    receive("丙", "不是喇叭", 0);
    ChatComp& chat = *DataManager::Inst()->getChat();
    auto* bar = scene->add(ChatBar::create());
    frames(1);

    bar->update_num(chat.unread_shouts());
    EXPECT_FALSE(bar->is_idle());
    // The scene base polls twice a second; a poll during the fade starts nothing more.
    pass(0.5f);
    bar->update_num(chat.unread_shouts());
    pass(0.35f);
    EXPECT_EQ(chat.getShoutCursor(), 1);
    EXPECT_TRUE(find_text(bar, "甲: "));
    pass(0.6f);
    EXPECT_EQ(chat.getShoutCursor(), 1);
    // A line that fits stays two seconds, then the next one plays.
    pass(1.45f);
    EXPECT_EQ(chat.getShoutCursor(), 2);
    EXPECT_TRUE(find_text(bar, "第二條"));
    pass(2.05f);
    EXPECT_TRUE(bar->is_idle());
}

TEST_F(ChatWindow, ALongShoutScrollsFortyPointsASecond) {
    std::string shout;
    for (int i = 0; i < 60; ++i) shout += "很長的喇叭";
    receive("甲", shout, 1);
    auto* bar = scene->add(ChatBar::create());
    frames(1);
    bar->update_num(1);
    pass(0.85f);
    const Node* line = find_text(bar, shout);
    ASSERT_NE(line, nullptr);
    const float start = line->x();
    pass(1);
    EXPECT_NEAR(start - line->x(), 40, 2);
    EXPECT_FALSE(bar->is_idle());
}

}  // namespace
}  // namespace vardel
