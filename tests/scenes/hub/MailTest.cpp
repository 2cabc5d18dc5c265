// The mailbox's rows.
#include <functional>

#include "HubFixture.h"
#include "data/MailComp.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "scenes/hub/mail/MailPanel.h"

namespace vardel {
namespace {

class Mailbox : public HubTest {
protected:
    template <class T>
    static const T* find_node(const Node* node) {
        if (const auto* found = dynamic_cast<const T*>(node)) return found;
        for (const auto& child : node->children()) {
            if (const T* found = find_node<T>(child)) return found;
        }
        return nullptr;
    }
};

TEST_F(Mailbox, AMailShowsEveryLineOfItsContent) {
    // Latin text takes a byte a character, so its lines outnumber the rows that the row's height counts for it.
    const std::string content =
        "Welcome aboard! Your first week starts today. Visit every floor, meet the team, and collect the gift that "
        "waits in your office. We look forward to working with you.";
    DataManager::Inst()->getMail()->init_with_json(*JsonValue::parse(fmt::format(
        R"([{{"id": 3, "sender": "小美", "title": "問候", "content": "{}", "attachment": {{}}}}])", content)));
    auto* panel = scene->add(MailPanel::create());
    pass(1);
    const auto* text = dynamic_cast<const Label*>(find_text(panel, content));
    ASSERT_NE(text, nullptr);
    const auto whole = Label::create(content, text->font(), kWhite, {379.66f, 0}, HAlign::Left, VAlign::Top);
    ASSERT_GT(whole->lines().size(), 1u);
    EXPECT_EQ(text->lines().size(), whole->lines().size());
}

// The text's box is as high as its lines and bytes count for, (L + B / 48) x 22, where every line of the text fits in
// it (the first always does); a text whose lines that box would cut gets a box that holds them all.
TEST_F(Mailbox, AMailsTextBoxIsTheHeightItsLinesAndBytesCountFor) {
    const std::string latin =
        "Welcome aboard! Your first week starts today. Visit every floor, meet the team, and collect the gift that "
        "waits in your office. We look forward to working with you.";
    const struct {
        std::string content;
        float box;  // 0: as high as its lines need
    } cases[] = {
        {"你好", 22},
        {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二", 66},
        {latin, 0},
    };
    for (const auto& c : cases) {
        scene->remove_children();
        const Value mail = Value::dict({{"id", 3},
                                        {"sender", "小美"},
                                        {"title", "問候"},
                                        {"content", c.content},
                                        {"attachment", Value::dict({})}});
        DataManager::Inst()->getMail()->init_with_json(*JsonValue::parse(write_json(Value::array({mail}))));
        auto* panel = scene->add(MailPanel::create());
        pass(1);
        const auto* text = dynamic_cast<const Label*>(find_text(panel, c.content));
        ASSERT_NE(text, nullptr) << c.content;
        const auto lines = Label::create(c.content, text->font(), kWhite, {379.66f, 0}, HAlign::Left, VAlign::Top);
        EXPECT_EQ(text->box().height, c.box) << c.content;
        EXPECT_EQ(text->lines().size(), lines->lines().size()) << c.content;
    }
}

// A row is as tall as its bytes count for, unless the text's lines need more: they never reach down to the attachments,
// their amounts or the buttons.
TEST_F(Mailbox, AMailsTextEndsAboveItsAttachmentsAndButtons) {
    const struct {
        std::string content;
        float height;  // the row's height by its bytes, where that is enough
    } cases[] = {
        {"見面禮,請笑納。", 232},
        {"第一行\n第二行\n第三行", 276},
        {"Dear manager, welcome to the company. Your office is on the third floor, next to the meeting room. Please "
         "collect your badge from the front desk, meet the team at ten, and read the handbook before Friday. The "
         "coins, "
         "diamonds, fragments and energy below are a small gift from all of us to help you settle in. We all look "
         "forward to working with you.",
         0},
    };
    for (const auto& c : cases) {
        scene->remove_children();
        const Value mail =
            Value::dict({{"id", 3},
                         {"sender", "小美"},
                         {"title", "問候"},
                         {"content", c.content},
                         {"attachment", Value::dict({{"coin", 500}, {"diam", 30}, {"piece", 5}, {"energy", 10}})}});
        DataManager::Inst()->getMail()->init_with_json(*JsonValue::parse(write_json(Value::array({mail}))));
        auto* panel = scene->add(MailPanel::create());
        pass(1);
        const Node* title = find_text(panel, "問候");
        const Node* text = find_text(panel, c.content);
        ASSERT_TRUE(title && text) << c.content;
        const Node& plate = *text->parent();
        if (c.height > 0) {
            EXPECT_EQ(plate.height(), c.height) << c.content;
        }
        float highest = 0;
        const std::function<void(const Node&)> collect = [&](const Node& node) {
            if (&node == title || &node == text) return;
            if (node.children().empty()) {
                highest = std::max(highest, node.stage_bounds().top());
            }
            for (const auto& child : node.children()) collect(*child);
        };
        for (const auto& child : plate.children()) collect(*child);
        // The icons stand 96 points above the row's foot.
        EXPECT_GT(highest, plate.stage_bounds().y + 96) << c.content;
        EXPECT_GE(text->stage_bounds().y, highest) << c.content;
    }
}

TEST_F(Mailbox, AMailsTwoButtonsStandWithTheirGapBetweenThemAroundTheRowsMiddle) {
    DataManager::Inst()->getMail()->init_with_json(
        *JsonValue::parse(R"([{"id": 3, "sender": "小美", "title": "問候", "content": "你好", "attachment": {}}])"));
    auto* panel = scene->add(MailPanel::create());
    pass(1);
    std::vector<const Button*> buttons;
    const std::function<void(const Node*)> collect = [&](const Node* node) {
        if (const auto* button = dynamic_cast<const Button*>(node)) buttons.push_back(button);
        for (const auto& child : node->children()) collect(child);
    };
    collect(panel);
    ASSERT_EQ(buttons.size(), 2u);
    const Button& remove = *buttons[0];
    const Button& take = *buttons[1];
    const Vec2 menu = remove.parent()->position();
    // 148.16 points from the delete button's right edge to the take button's left edge.
    EXPECT_NEAR(take.x() - take.width() / 2 - (remove.x() + remove.width() / 2), 148.16f, 0.01f);
    EXPECT_NEAR(menu.x + (remove.x() - remove.width() / 2 + take.x() + take.width() / 2) / 2, 226.87f, 0.01f);
    EXPECT_NEAR(menu.y + take.y(), 40, 0.01f);
}

TEST_F(Mailbox, TheListIsPulledPastItsEndsAndSpringsBack) {
    DataManager::Inst()->getMail()->init_with_json(
        *JsonValue::parse(R"([{"id": 3, "sender": "小美", "title": "問候", "content": "你好", "attachment": {}}])"));
    auto* panel = scene->add(MailPanel::create());
    pass(1);
    const TableView* table = find_node<TableView>(panel);
    ASSERT_NE(table, nullptr);
    const Vec2 inside = table->to_stage(table->middle());
    stage().touch_began(inside);
    for (int step = 1; step <= 10; ++step) stage().touch_moved(inside - Vec2{0, 15.0f * static_cast<float>(step)});
    EXPECT_NE(table->offset(), table->clamped(table->offset()));
    stage().touch_ended(inside - Vec2{0, 150});
    pass(1);
    EXPECT_EQ(table->offset(), table->clamped(table->offset()));
}

// The reply names the mail by a number: a text holding it finds no mail to remove.
TEST_F(Mailbox, TheReplyFindsItsMailOnlyByANumber) {
    const struct {
        const char* info;
        bool removed;
    } cases[] = {
        {R"({"id": 3, "oper": 2})", true},
        {R"({"id": "3", "oper": 2})", false},
    };
    for (const auto& c : cases) {
        scene->remove_children();
        DataManager::Inst()->getMail()->init_with_json(*JsonValue::parse(
            R"([{"id": 3, "sender": "小美", "title": "問候", "content": "你好", "attachment": {}}])"));
        scene->add(MailPanel::create());
        pass(1);
        reply(701, fmt::format(R"({{"info": {}}})", c.info));
        pass(1);
        EXPECT_EQ(DataManager::Inst()->getMail()->mails().empty(), c.removed) << c.info;
    }
}

}  // namespace
}  // namespace vardel
