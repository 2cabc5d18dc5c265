// The rules of the entry forms: nicknames, account names and passwords, and the order in which they are checked.
#include "../common/UiFixture.h"
#include "core/ConfigManager.h"
#include "core/Notifications.h"
#include "core/SettingKeys.h"
#include "data/DataManager.h"
#include "engine/Particles.h"
#include "ui/entry/AccountValidate.h"
#include "ui/entry/CreateName.h"
#include "ui/entry/LoginScene.h"
#include "ui/entry/PrivacyPolicyView.h"
#include "ui/entry/RegisterView.h"
#include "ui/entry/YiJieLoginScene.h"

namespace vardel {
namespace {

class EntryRules : public UiTest {
protected:
    void TearDown() override {
        UiTest::TearDown();
        DataManager::purge();
    }
    /// The toasts now on the scene.
    Texts toasts() {
        // A toast is known by its z of 3333 among the scene's direct children, and its words are
        // those of its last child. Another node at that z would be read as a toast and must have
        // at least one child.
        Texts shown;
        for (const auto& child : scene->children()) {
            if (child->z() == 3333) shown.push_back(child->children().back()->shown_text());
        }
        return shown;
    }
};

TEST_F(EntryRules, ANicknameWeighsAtMostTwelveWithAChineseCharacterCountingTwo) {
    struct Case {
        const char* nickname;
        const char* complaint;
    };
    // Near the limit, 小薇 with nine letters weighs 2 * 2 + 9 = 13 and is refused; with eight it
    // weighs 12 and passes. Zoé has two high bytes and 小 with one emoji has 3 + 4 = 7, neither a
    // multiple of three, hence the complaint. 大笨蛋 passes both counts, with nine high bytes and a
    // weight of 6, so something other than the counts refuses it.
    const Case cases[] = {
        {"", "昵稱不能為空"},
        {"\xE4", "昵稱錯誤,請重新輸入"},
        {"\xE4\xB8", "昵稱錯誤,請重新輸入"},
        {"小\xF0\x9F\x98\x80", "昵稱中含有非法字符,請重新輸入"},
        {"Zo\xC3\xA9", "昵稱中含有非法字符,請重新輸入"},
        // Only the count of high bytes is tested: three accented letters or three emojis make whole threes.
        {"\xC3\xA9\xC3\xA9\xC3\xA9", ""},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", ""},
        {"一二三四五六七", "昵稱過長, 中文不能超過六個漢字~!"},
        {"abcdefghijklm", "昵稱過長, 中文不能超過六個漢字~!"},
        {"小薇abcdefghi", "昵稱過長, 中文不能超過六個漢字~!"},
        {"大笨蛋", "昵稱中含有非法字符,請重新輸入"},
        {"一二三四五六", ""},
        {"abcdefghijkl", ""},
        {"小薇abcdefgh", ""},
        {"遊客10031", ""},
        {"小薇 Li", ""},
    };
    for (const Case& each : cases) EXPECT_EQ(nickname_complaint(each.nickname), each.complaint) << each.nickname;
}

TEST_F(EntryRules, ConfirmingMarksANewPlayerEvenWhenTheNicknameIsRefused) {
    auto* form = scene->add(CreateName::create());
    frames(1);
    form->getNicknameBox()->set_text("");
    // No frame runs between this call and the checks, so both the flag and the toast must be there
    // when it returns.
    form->on_btn_confirem();
    EXPECT_TRUE(DataManager::Inst()->getInit_TalkingBool());
    EXPECT_THAT(toasts(), ElementsAre("昵稱不能為空"));
}

TEST_F(EntryRules, EnteringTheNicknameFormStartsTodaysDrawCounters) {
    // Values other than zero, so the checks below can tell a reset from counters that were never
    // touched.
    settings().set(setting::kTmOne, "4");
    settings().set(setting::kTmTen, "2");
    scene->add(CreateName::create());
    frames(1);
    EXPECT_EQ(settings().get_string(setting::kTmOne), "0");
    EXPECT_EQ(settings().get_string(setting::kTmTen), "0");
    EXPECT_EQ(settings().get_string(setting::kTmMDay), std::to_string(host().clock->today().day));
}

TEST_F(EntryRules, LiteralChecksGoInOrder) {
    // The empty text is also below the minimum of 6, so its result shows that emptiness is tested
    // before length. The 17 letters break only the upper limit of 16, abc-def has a legal length
    // of 7, and abcdef shows that 6 itself is allowed.
    const AccountValidate validate;
    EXPECT_EQ(validate.checkLiteralLegal("", 6, 16), AccountValidate::kEmpty);
    EXPECT_EQ(validate.checkLiteralLegal("abc", 6, 16), AccountValidate::kTooShort);
    EXPECT_EQ(validate.checkLiteralLegal("abcdefghijklmnopq", 6, 16), AccountValidate::kTooLong);
    EXPECT_EQ(validate.checkLiteralLegal("abc-def", 6, 16), AccountValidate::kBadCharacter);
    EXPECT_EQ(validate.checkLiteralLegal("abcdef", 6, 16), AccountValidate::kPassed);
    EXPECT_TRUE(validate.check_legal_number("0123"));
    EXPECT_FALSE(validate.check_legal_number("12a"));
    EXPECT_TRUE(validate.check_legal_char("@."));
    EXPECT_FALSE(validate.check_legal_text("a_b"));
}

TEST_F(EntryRules, RegistrationStopsAtTheFirstBrokenRuleAndShowsThePolicyOnlyWhenAllHold) {
    struct Case {
        const char *account, *password, *repeat, *complaint;
    };
    // An empty account or repeat gets the complaint about emptiness, but an empty password gets
    // the one about its length. girl0 has five characters, one short of the minimum.
    const Case cases[] = {
        {"girl_01", "secret01", "secret01", "帳號密碼不能使用特殊字符及漢字"},
        {"小薇小薇", "secret01", "secret01", "帳號密碼不能使用特殊字符及漢字"},
        {"girl01", "pass word", "pass word", "帳號密碼不能使用特殊字符及漢字"},
        {"", "secret01", "secret01", "帳號密碼不能為空"},
        {"girl01", "secret01", "", "帳號密碼不能為空"},
        {"girl0", "secret01", "secret01", "帳號為6－16位英文及數字"},
        {"girl01", "", "secret01", "密碼為6－16位英文及數字"},
        {"girl01", "secret01", "secret02", "兩次輸入的密碼不一致"},
    };
    auto* view = scene->add(RegisterView::create());
    for (const Case& each : cases) {
        view->getAccountBox()->set_text(each.account);
        view->getPasswordBox()->set_text(each.password);
        view->getConfirmBox()->set_text(each.repeat);
        view->send_register_request();
        frames(1);
        EXPECT_THAT(toasts(), ElementsAre(each.complaint)) << each.account << " " << each.password;
        EXPECT_EQ(scene->children().back()->shown_text(), "") << "no policy page";
        // Outlasts the toast: ElementsAre wants exactly one, so a toast left over from this row
        // would fail the next.
        pass(3.5f);
    }
}

TEST_F(EntryRules, ThePolicySendsTheFormAsItIsWhenAgreedAndNothingWhenCancelled) {
    watch(notify::kStartRegist);
    auto* view = scene->add(RegisterView::create());
    view->getAccountBox()->set_text("girl01");
    view->getPasswordBox()->set_text("secret01");
    view->getConfirmBox()->set_text("secret01");
    view->send_register_request();
    frames(1);
    auto* page = dynamic_cast<PrivacyPolicyView*>(scene->children().back().get());
    ASSERT_NE(page, nullptr);
    page->cancelCallback();
    frames(1);
    EXPECT_THAT(happened(), IsEmpty());

    view->send_register_request();
    frames(1);
    page = dynamic_cast<PrivacyPolicyView*>(scene->children().back().get());
    ASSERT_NE(page, nullptr);
    // Changed while the page is open, so girl02 in the payload shows that the form is read on
    // agreement and not when the request was made.
    view->getAccountBox()->set_text("girl02");
    page->agreeCallback();
    EXPECT_THAT(happened(), ElementsAre(notify::kStartRegist));
    EXPECT_EQ(payloads.back()["account"].as_string(), "girl02");
    EXPECT_EQ(payloads.back()["password"].as_string(), "secret01");
}

TEST_F(EntryRules, TheFastLoginButtonLivesOnlyWithTheLoginView) {
    auto* login = scene->add(make<LoginScene>());
    frames(1);
    EXPECT_EQ(DataManager::Inst()->getAutoLogin(), 0) << "nothing was saved, so the manual views show";
    // Looks exactly two levels below the container, at the children of each view, and knows the
    // button by its picture. It searches anew on each call, because a shift between the views
    // changes what is there.
    const auto fast_buttons = [&] {
        std::vector<Button*> found;
        for (const auto& child : login->getViewContainer()->children()) {
            for (const auto& item : child->children()) {
                if (auto* button = dynamic_cast<Button*>(item.get());
                    button && button->normal_look()->shown_picture() == "pic/loginScene/login_btn_fast.png") {
                    found.push_back(button);
                }
            }
        }
        return found;
    };
    ASSERT_EQ(fast_buttons().size(), 1u);
    // Disabled so that the enabled button found after the round trip shows that this state didn't
    // survive it.
    fast_buttons().front()->set_enabled(false);
    post(notify::kShiftToRegisterview);
    EXPECT_TRUE(fast_buttons().empty());
    post(notify::kShiftToLoginview);
    ASSERT_EQ(fast_buttons().size(), 1u);
    EXPECT_TRUE(fast_buttons().front()->is_enabled());
}

TEST_F(EntryRules, TheAggregatorLoginDecoratesItsBackdropAtEachEntrance) {
    // Counts over the whole subtree, the root included; a match adds one because true converts to
    // 1. The inner lambda gets itself as an argument, since a lambda held in auto can't name
    // itself.
    const auto count = [](Node& root, auto matches) {
        int found = 0;
        const auto visit = [&](const auto& self, Node& node) -> void {
            found += matches(node);
            for (const auto& child : node.children()) self(self, *child);
        };
        visit(visit, root);
        return found;
    };
    const auto is_version = [](Node& node) {
        return dynamic_cast<Label*>(&node) && node.shown_text().starts_with("v") &&
               node.shown_text().find(" - ") != std::string::npos;
    };
    const auto is_glow = [](Node& node) { return node.shown_picture().ends_with("login_guang.png"); };
    const auto is_petals = [](Node& node) { return dynamic_cast<Particles*>(&node) != nullptr; };
    // Held here so that the same node outlives remove() and enters twice. Its decorations pile up:
    // one version label, one glow and six particle nodes after the first entrance, then two, two
    // and twelve after the second.
    const auto login = make<YiJieLoginScene>();
    for (int entrance = 1; entrance <= 2; ++entrance) {
        scene->add(login);
        frames(1);
        EXPECT_EQ(count(*login, is_version), entrance);
        EXPECT_EQ(count(*login, is_glow), entrance);
        EXPECT_EQ(count(*login, is_petals), 6 * entrance);
        login->remove();
    }
}

}  // namespace
}  // namespace vardel
