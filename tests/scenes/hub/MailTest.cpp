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

}  // namespace
}  // namespace vardel
