// The character and length rules for account names and passwords.
#pragma once

#include <string_view>

namespace vardel {

class AccountValidate {
public:
    enum Code { kPassed = 100, kEmpty = 200, kTooShort = 300, kTooLong = 400, kBadCharacter = 500 };

    // Each is true for an empty text.
    bool check_legal_number(std::string_view text) const;
    /// ASCII letters and digits only.
    bool check_legal_text(std::string_view text) const;
    /// '@' and '.' only.
    bool check_legal_char(std::string_view text) const;
    /// Lengths in bytes; the first rule broken gives the code.
    int checkLiteralLegal(std::string_view text, int min, int max) const;
};

}  // namespace vardel
