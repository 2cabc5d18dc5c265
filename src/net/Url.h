// What a server may have us put into a URL.
#pragma once

#include <string_view>

namespace vardel::url {

/// An http or https address that a query can be appended to.
bool is_base(std::string_view address);
/// A text that stands for itself as the value of a query parameter.
bool is_plain_value(std::string_view text);

}  // namespace vardel::url
