/*
 * Checks addresses and query values character by character, without parsing, decoding or escaping
 * them.
 */
#include "net/Url.h"

#include <algorithm>

namespace vardel::url {
namespace {

bool is_printable_without(std::string_view text, std::string_view banned) {
    return std::ranges::all_of(text, [&](char c) { return c > ' ' && c <= '~' && banned.find(c) == banned.npos; });
}

}  // namespace

bool is_base(std::string_view address) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!address.starts_with(scheme)) continue;
        const std::string_view rest = address.substr(scheme.size());
        return !rest.empty() && rest.front() != '/' && is_printable_without(rest, "?#\\");
    }
    return false;
}

bool is_plain_value(std::string_view text) {
    return is_printable_without(text, "&;#%+");
}

}  // namespace vardel::url
