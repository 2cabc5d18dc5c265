// JSON values, in which the server keeps its state and rules and writes its replies.
#pragma once

#include <json/value.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vardel::server {

using Json::Value;

std::optional<Value> parse_json(std::string_view text);
std::string to_json(const Value& value);

Value object(std::initializer_list<std::pair<std::string, Value>> members = {});

// The elements of a range as an array. Null, like a list that was never written, gives an empty one.
template <class Range = Value>
Value array(const Range& elements = {}) {
    Value result(Json::arrayValue);
    for (const auto& element : elements) result.append(element);
    return result;
}

// `base` with the members of `more` added.
Value merged(Value base, const Value& more);
bool contains(const Value& list, const Value& element);
void erase(Value& list, const Value& element);
// Adds to a counter, which starts at 0, and returns the sum.
int increase(Value& counter, int amount = 1);
// The resource tables write numbers as text. Anything that is no number gives 0.
int to_int(const Value& value);

// The number of characters; nothing for broken UTF-8 or a control character other than a line break.
std::optional<std::size_t> text_length(std::string_view text);

}  // namespace vardel::server
