// The mailbox's rows.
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
