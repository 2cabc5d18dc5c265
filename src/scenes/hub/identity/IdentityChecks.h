// What the identity form accepts: a name of one to four Chinese characters, an age of digits and a mobile number
// with a known prefix. Each check gives the toasts that it raises, in order; none means that the field passes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vardel::identity {

using Messages = std::vector<std::string>;

/// Lengths are in bytes of the UTF-8 text, so that a Chinese character counts three.
Messages check_name(std::string_view name);
Messages check_age(std::string_view age);
Messages check_phone(std::string_view phone);
/// The mobile prefixes that a number may begin with.
const std::vector<std::string>& creat_phoneArr();

}  // namespace vardel::identity
