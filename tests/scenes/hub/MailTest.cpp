// The mailbox's rows.
#include "HubFixture.h"
#include "data/MailComp.h"
#include "engine/Label.h"
#include "scenes/hub/mail/MailPanel.h"

namespace vardel {
namespace {

class Mailbox : public HubTest {};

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

}  // namespace
}  // namespace vardel
