/*
 * Judges the typed fields as raw bytes and answers with messages rather than a verdict. The name
 * and age checks can gather two messages at once, while the phone check stops at its first
 * failure.
 */
#include "scenes/hub/identity/IdentityChecks.h"

#include <algorithm>

namespace vardel::identity {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool all_digits(std::string_view text) {
    return std::ranges::all_of(text, is_digit);
}

}  // namespace

Messages check_name(std::string_view name) {
    if (name.empty()) return {"姓名不能為空~!"};
    Messages said;
    // Two Chinese characters are 6 bytes and pass. "Anna", at 4 bytes, fails both this test and
    // the next, while "abc" gets through here and is caught below.
    if (name.size() > 12 || name.size() % 3 != 0) said.emplace_back("請輸入正確的姓名~!");
    // Latin letters and digits take one byte; a name of Chinese characters has none of them.
    if (std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        said.emplace_back("姓名錯誤, 請檢查後重新輸入~!");
    }
    return said;
}

Messages check_age(std::string_view age) {
    Messages said;
    if (age.empty() || age.size() > 3) said.emplace_back("請輸入正確的年齡~!");
    // An empty text counts as all digits, so an empty age raises just the message above.
    if (!all_digits(age)) said.emplace_back("年齡錯誤, 請檢查後重新輸入~!");
    return said;
}

Messages check_phone(std::string_view phone) {
    if (phone.size() != 11) return {"請輸入正確的手機號碼~!"};
    if (!all_digits(phone)) return {"手機號碼錯誤, 請檢查後重新輸入~!"};
    // Both calls return the same static vector, so the two iterators can be compared.
    if (std::ranges::find(creat_phoneArr(), phone.substr(0, 3)) == creat_phoneArr().end()) {
        return {"請輸入正確的手機號碼~!"};
    }
    return {};
}

const std::vector<std::string>& creat_phoneArr() {
    static const std::vector<std::string> prefixes = {
        "130", "131", "132", "133", "134", "135", "136", "137", "138", "139", "145", "147",
        "150", "151", "152", "153", "155", "156", "157", "158", "159", "170", "176", "177",
        "178", "180", "181", "182", "183", "184", "185", "186", "187", "188", "189",
    };
    return prefixes;
}

}  // namespace vardel::identity
