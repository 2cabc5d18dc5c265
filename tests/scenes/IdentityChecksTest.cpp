/*
 * Fixes which messages the identity form's checks give for a name, an age and a phone number. A
 * check returns its messages in order, and an empty list means that the input passes.
 */
#include <gmock/gmock.h>

#include "scenes/hub/identity/IdentityChecks.h"

namespace vardel::identity {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(IdentityChecks, NamesMustBeOneToFourChineseCharacters) {
    EXPECT_THAT(check_name("王小明"), IsEmpty());
    EXPECT_THAT(check_name("歐陽小明"), IsEmpty());
    EXPECT_THAT(check_name(""), ElementsAre("姓名不能為空~!"));
    EXPECT_THAT(check_name("歐陽大小明"), ElementsAre("請輸入正確的姓名~!"));
    // A Latin letter breaks both rules.
    EXPECT_THAT(check_name("ab"), ElementsAre("請輸入正確的姓名~!", "姓名錯誤, 請檢查後重新輸入~!"));
    // The first message does not follow the count of characters: this name has two, in 4 bytes of
    // UTF-8, and gets both messages, while the next has four, in 6 bytes, and gets only the
    // second.
    EXPECT_THAT(check_name("王a"), ElementsAre("請輸入正確的姓名~!", "姓名錯誤, 請檢查後重新輸入~!"));
    EXPECT_THAT(check_name("王abc"), ElementsAre("姓名錯誤, 請檢查後重新輸入~!"));
}

TEST(IdentityChecks, AgesAreDigitsOnly) {
    EXPECT_THAT(check_age("7"), IsEmpty());
    EXPECT_THAT(check_age("0"), IsEmpty());
    EXPECT_THAT(check_age(""), ElementsAre("請輸入正確的年齡~!"));
    EXPECT_THAT(check_age("2a"), ElementsAre("年齡錯誤, 請檢查後重新輸入~!"));
    // Too many digits and no digits at all give the same message; a letter gives the other one.
    EXPECT_THAT(check_age("1234"), ElementsAre("請輸入正確的年齡~!"));
}

TEST(IdentityChecks, PhonesNeedElevenDigitsAndAKnownPrefix) {
    EXPECT_THAT(check_phone("13812345678"), IsEmpty());
    EXPECT_THAT(check_phone("18912345678"), IsEmpty());
    EXPECT_THAT(check_phone("12012345678"), ElementsAre("請輸入正確的手機號碼~!"));
    EXPECT_THAT(check_phone("1381234567"), ElementsAre("請輸入正確的手機號碼~!"));
    // The length is right here, so only the letter is reported.
    EXPECT_THAT(check_phone("1381234567x"), ElementsAre("手機號碼錯誤, 請檢查後重新輸入~!"));
    EXPECT_THAT(check_phone("14012345678"), ElementsAre("請輸入正確的手機號碼~!"));
}

}  // namespace
}  // namespace vardel::identity
