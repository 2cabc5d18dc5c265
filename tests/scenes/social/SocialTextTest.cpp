// What may be typed into notes, searches and the chat, and when the chat may send.
#include <gtest/gtest.h>

#include <string>

#include "scenes/social/SocialText.h"
#include "scenes/social/chat/ChatText.h"

namespace vardel {
namespace {

using social_text::NicknameFault;

std::string times(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

bool has_bad_word(std::string_view text) {
    return text.find("壞蛋") != std::string_view::npos;
}

TEST(NicknameCheck, FollowsTheRulesInOrder) {
    const struct {
        std::string text;
        NicknameFault fault;
    } cases[] = {
        {"", NicknameFault::Empty},
        {"\x80", NicknameFault::NoUnits},
        {"ab\xC3\xA9", NicknameFault::BrokenCharacters},        // a two-byte character
        {"\xF0\x9F\x98\x80", NicknameFault::BrokenCharacters},  // a four-byte one
        {times("林", 10), NicknameFault::Fine},
        {times("林", 11), NicknameFault::TooLong},
        {times("a", 10), NicknameFault::Fine},
        {"小壞蛋", NicknameFault::Sensitive},
        {"小美", NicknameFault::Fine},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_EQ(social_text::check_nickname(text, has_bad_word), fault) << text;
    }
    EXPECT_STREQ(social_text::nickname_toast(NicknameFault::TooLong), "昵稱過長, 中文不能超過六個漢字~!");
    EXPECT_STREQ(social_text::nickname_toast(NicknameFault::Sensitive), "昵稱中含有非法字符,請重新輸入");
}

TEST(NoteUnits, CountLettersAndWholeCharacters) {
    EXPECT_EQ(social_text::note_units("abc"), 3);
    EXPECT_EQ(social_text::note_units("紙條"), 2);
    EXPECT_EQ(social_text::note_units("a紙\n"), 2);  // A line feed is a third, like any other byte outside ASCII.
}

TEST(NoteFit, KeepsFiftyUnitsAndCutsBetweenCharacters) {
    EXPECT_EQ(social_text::fit_note(50, "字"), "");
    EXPECT_EQ(social_text::fit_note(50, "a"), "");
    EXPECT_EQ(social_text::fit_note(0, times("字", 60)), times("字", 50));
    EXPECT_EQ(social_text::note_units(times("a", 45) + times("字", 5)), 50);
    // The cut falls before the character that does not fit, never inside one.
    EXPECT_EQ(social_text::fit_note(48, "字字字"), "字字");
    EXPECT_EQ(social_text::fit_note(49, "b字"), "b");
    const std::string emoji = "\xF0\x9F\x98\x80";
    const std::string kept(social_text::fit_note(49, emoji + emoji));
    EXPECT_EQ(kept.size() % 4, 0u);
}

TEST(NoteFit, TheCutFallsTwoBytesBeforeTheByteThatPassesTheLimit) {
    const std::string e_acute = "\xC3\xA9";  // Two bytes: a third of a unit each.
    const std::string emoji = "\xF0\x9F\x98\x80";
    const struct {
        int used;
        std::string typed;
        std::string kept;
    } cases[] = {
        // The byte that passes 50 is the third of "éé", so the cut falls at its start.
        {50, e_acute + e_acute, ""},
        {49, e_acute + e_acute, e_acute + e_acute},
        {50, "\n\n\n", ""},
        {50, "\n\n", "\n\n"},
        {49, "\t\t\t字", "\t\t\t"},
        // Two bytes before the sixth byte of "ééé" is inside the second character: back to its start.
        {49, e_acute + e_acute + e_acute, e_acute},
        // Two bytes before the eighth byte of two emoji is inside the first.
        {49, emoji + emoji, ""},
        {0, emoji, emoji},
    };
    for (const auto& [used, typed, kept] : cases) {
        EXPECT_EQ(social_text::fit_note(used, typed), kept) << used << " + " << typed.size() << " bytes";
    }
}

TEST(ChatText, UpToThreeSpacesAreBlank) {
    for (const char* blank : {"", " ", "  ", "   "}) EXPECT_TRUE(chat_text::is_blank(blank)) << '"' << blank << '"';
    for (const char* text : {"    ", "a", " a ", "　"}) EXPECT_FALSE(chat_text::is_blank(text)) << '"' << text << '"';
}

TEST(SendLock, EveryThirdPressLocksWhenTheGroupWasQuick) {
    chat_text::SendLock lock;
    const int launch = 1'700'000'000;
    // The first group is measured from time 0 and never locks.
    EXPECT_FALSE(chat_text::press(lock, launch));
    EXPECT_FALSE(chat_text::press(lock, launch));
    EXPECT_FALSE(chat_text::press(lock, launch));
    // The next three within nine seconds of the last group lock at the third.
    EXPECT_FALSE(chat_text::press(lock, launch + 1));
    EXPECT_FALSE(chat_text::press(lock, launch + 2));
    EXPECT_TRUE(chat_text::press(lock, launch + 3));
    // A slow group does not.
    EXPECT_FALSE(chat_text::press(lock, launch + 20));
    EXPECT_FALSE(chat_text::press(lock, launch + 21));
    EXPECT_FALSE(chat_text::press(lock, launch + 22));
    EXPECT_FALSE(chat_text::press(lock, launch + 30));
    EXPECT_FALSE(chat_text::press(lock, launch + 31));
    EXPECT_TRUE(chat_text::press(lock, launch + 31));
}

}  // namespace
}  // namespace vardel
