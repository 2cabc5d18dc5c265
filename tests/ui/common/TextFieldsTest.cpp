// The cursor text fields: what they keep, what their listener takes, and how they delete and blink.
#include "UiFixture.h"
#include "core/SettingKeys.h"
#include "ui/common/CursorTextField.h"
#include "ui/common/RQCursorTextField.h"

namespace vardel {
namespace {

struct TakingListener : CursorTextFieldDelegate {
    bool takes = false;
    Texts calls;
    bool onCursorTextFieldInsertText(CursorTextField*, std::string_view text, int length) override {
        calls.push_back("insert " + std::string(text) + " " + std::to_string(length));
        return takes;
    }
    void onCursorTextFieldDeleteBackward(CursorTextField*, std::string_view text, int length) override {
        calls.push_back("delete " + std::string(text) + " " + std::to_string(length));
    }
    void onCursorTextFieldAttachWithIME(CursorTextField*) override { calls.push_back("attach"); }
    void onCursorTextFieldDetachWithIME(CursorTextField*) override { calls.push_back("detach"); }
};

class TextFields : public UiTest {
protected:
    CursorTextField* sized_field(int max_length) {
        auto field =
            CursorTextField::cursorTextFieldWithPlaceHolder("請在這裏輸入...", {350, 350}, HAlign::Left, "", 23);
        field->maxLength = max_length;
        field->setDelegate(&listener);
        return scene->add_at(field, {426, 568});
    }
    TakingListener listener;
};

TEST_F(TextFields, AFieldWithoutALimitKeepsNothingAndAsksNoOne) {
    CursorTextField* field = sized_field(0);
    field->openIME();
    field->getTextField()->insert("你好");
    EXPECT_EQ(field->inputText, "");
    EXPECT_EQ(field->inputLength, 0);
    EXPECT_THAT(listener.calls, ElementsAre("attach"));
}

TEST_F(TextFields, ALineBreakIsTypedTextLikeAnyOther) {
    CursorTextField* field = sized_field(150);
    field->openIME();
    for (const char* typed : {"早", "\n", "安"}) field->getTextField()->insert(typed);
    // Kept by the field, the line break reaches the label too, which closes the keyboard with it.
    EXPECT_FALSE(field->isAttached());
    EXPECT_EQ(field->inputText, "早\n安");
    EXPECT_THAT(listener.calls, ElementsAre("attach", "insert 早 3", "insert \n 1", "detach", "insert 安 3"));
}

TEST_F(TextFields, KeepsTypedTextUnlessTheListenerTakesIt) {
    CursorTextField* field = sized_field(150);
    field->openIME();
    field->getTextField()->insert("早安");
    EXPECT_EQ(field->inputText, "早安");
    EXPECT_EQ(field->inputLength, 6);

    listener.takes = true;
    field->getTextField()->insert("晚");
    EXPECT_EQ(field->inputText, "早安");
    EXPECT_EQ(field->inputLength, 6);
    EXPECT_THAT(listener.calls, ElementsAre("attach", "insert 早安 6", "insert 晚 3"));
}

TEST_F(TextFields, TheLabelShowsWhatTheBlinkLastWrotePlusWhatItInsertedSince) {
    CursorTextField* field = sized_field(150);
    field->openIME();
    frames(1);
    const auto shown = [field] { return field->getTextField()->text(); };
    EXPECT_EQ(shown(), "|");
    field->getTextField()->insert("ab");
    EXPECT_EQ(shown(), "|ab");
    EXPECT_EQ(field->inputText, "ab");
    pass(0.3f);
    EXPECT_EQ(shown(), "ab");

    // An owner that takes the text writes the content itself; the label shows it at the next blink step.
    listener.takes = true;
    field->inputText += "c";
    field->getTextField()->insert("c");
    EXPECT_EQ(shown(), "ab");
    pass(0.3f);
    EXPECT_EQ(shown(), "abc|");
}

TEST_F(TextFields, ABackspaceWhileTheCursorShowsDeletesNothingAndOtherwiseTheLastWholeCharacter) {
    CursorTextField* field = sized_field(150);
    field->openIME();
    // The owner writes the content itself.
    field->inputText = "ab中";
    field->inputLength = 5;
    field->insertCursor();
    field->getTextField()->delete_backward();
    EXPECT_EQ(field->inputText, "ab中");
    EXPECT_EQ(field->getTextField()->text(), "ab中|");
    field->deleteCursor();
    field->getTextField()->delete_backward();
    EXPECT_EQ(field->inputText, "ab");
    EXPECT_EQ(field->inputLength, 2);
    EXPECT_EQ(listener.calls.back(), "delete 中 3");
}

TEST_F(TextFields, AnEmptyFieldBlinksBetweenTheCursorAndASpaceAndShowsItsPlaceholderWhenClosed) {
    CursorTextField* field = sized_field(150);
    field->openIME();
    frames(1);
    Texts shown;
    for (int step = 0; step < 4; ++step) {
        shown.push_back(field->getTextField()->text());
        pass(0.3f);
    }
    EXPECT_THAT(shown, ElementsAre("|", " ", "|", " "));
    field->closeIME();
    EXPECT_EQ(field->getTextField()->text(), "");
    EXPECT_TRUE(find_text(field, "請在這裏輸入..."));
    EXPECT_EQ(listener.calls.back(), "detach");
}

TEST_F(TextFields, TheOutlineIsFortyWiderAndTwentyTallerThanTheArea) {
    CursorTextField* field = sized_field(150);
    EXPECT_EQ(field->getOutlineRect(), Rect(-195, -185, 390, 370));
}

// Both fields open and close the keyboard by where a touch ends, each with its own areas.
TEST_F(TextFields, ATouchOpensOrClosesTheKeyboardByWhereItEnds) {
    struct Case {
        bool open;
        Vec2 at;
        bool open_after;
    };
    const auto play = [](auto* field, std::initializer_list<Case> cases) {
        for (const Case& each : cases) {
            if (each.open) {
                field->openIME();
            } else {
                field->closeIME();
            }
            const Touch touch{each.at, each.at, each.at};
            field->on_touch_began(touch);
            field->on_touch_ended(touch);
            EXPECT_EQ(field->isKeyboardOpen(), each.open_after) << each.at.x << "," << each.at.y;
        }
    };
    // The note field at the window's centre: it opens inside its area and closes below the top three tenths.
    play(sized_field(150),
         {{false, {400, 500}, true}, {false, {100, 100}, false}, {true, {400, 500}, false}, {true, {400, 300}, true}});
    // The name field: its closing area is as high as the window is wide.
    auto* name = scene->add_at(RQCursorTextField::textFieldWithPlaceHolder("昵稱", "", 24), {300, 500});
    play(name, {{false, {300, 560}, true},
                {false, {300, 300}, false},
                {false, {100, 560}, false},
                {true, {300, 300}, false},
                {true, {300, 200}, true}});
}

class CursorBarField : public UiTest {
protected:
    RQCursorTextField* field() {
        auto made = RQCursorTextField::textFieldWithPlaceHolder("昵稱", "", 24);
        auto* shown = scene->add_at(made, {300, 500});
        shown->openIME();
        return shown;
    }
};

TEST_F(CursorBarField, LimitsAsciiTo12BytesAndOtherTextTo15DroppingWholeCharacters) {
    struct Case {
        std::vector<std::string> typed;
        std::string kept;
    };
    const Case cases[] = {
        {{"abcdefghijkl", "m"}, "abcdefghijkl"}, {{"abcdefghijklm"}, ""},  // Thirteen ASCII bytes at once are refused.
        {{"abcd一二三", "五"}, "abcd一二三"},     // Thirteen bytes, and a three-byte character does not fit.
        {{"一二三四", "a", "五"}, "一二三四五"},  // ASCII alone stops at twelve bytes.
        {{"一二三四", "中a"}, "一二三四中"},
    };
    for (const Case& each : cases) {
        RQCursorTextField* input = field();
        for (const std::string& typed : each.typed) input->insert(typed);
        EXPECT_EQ(input->getInputText(), each.kept) << each.kept;
        EXPECT_EQ(input->text(), each.kept);
        input->remove();
    }
}

TEST_F(CursorBarField, DeletesWholeCharactersAndStoresTheTextWhenTheKeyboardCloses) {
    RQCursorTextField* input = field();
    input->insert("小薇");
    input->delete_backward();
    EXPECT_EQ(input->getInputText(), "小");
    input->delete_backward();
    EXPECT_EQ(input->getCursor()->x(), 0);
    input->closeIME();
    EXPECT_TRUE(settings().has(setting::kName));
    EXPECT_EQ(settings().get_string(setting::kName, "unset"), "");
    EXPECT_TRUE(RQCursorTextField::imeBool);
}

// The cursor follows the label's end after typing, the placeholder's too when nothing was kept; only the delete that
// empties the text takes it back to the start, and the keyboard opening on an empty text leaves it where it stands.
TEST_F(CursorBarField, TheCursorStandsAtTheLabelsEndAfterTypingAndAtTheStartOnlyAfterTheLastDelete) {
    RQCursorTextField* input = field();
    input->insert("abcdefghijklm");  // Dropped whole: the placeholder shows.
    ASSERT_EQ(input->getInputText(), "");
    const float placeholder_end = input->width();
    EXPECT_GT(placeholder_end, 0);
    EXPECT_EQ(input->getCursor()->x(), placeholder_end);
    input->closeIME();
    input->openIME();
    EXPECT_EQ(input->getCursor()->x(), placeholder_end);

    input->insert("ab");
    EXPECT_EQ(input->getCursor()->x(), input->width());
    EXPECT_LT(input->getCursor()->x(), placeholder_end);
    input->delete_backward();
    EXPECT_EQ(input->getCursor()->x(), input->width());
    input->delete_backward();
    EXPECT_EQ(input->getCursor()->x(), 0);
    input->closeIME();
    input->insert("a");
    input->openIME();
    EXPECT_EQ(input->getCursor()->x(), input->width());
}

}  // namespace
}  // namespace vardel
