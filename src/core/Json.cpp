/*
 * Carries JSON between text and the game's Value trees, with the JSON library kept inside this
 * code. Reading goes from text through the library's tree and from_json into a JsonValue, whose
 * getters check type and range and give the fallback on a mismatch. Writing goes through to_json
 * to a one-line text. to_value hands a tree on as a plain Value, free of nulls.
 */
#include "core/Json.h"

#include <json/json.h>

#include <cmath>
#include <memory>
#include <utility>

namespace vardel {
namespace {

// Recurses once per level, so its depth is bounded by the nesting limit that parse sets.
Value from_json(const Json::Value& json) {
    switch (json.type()) {
        case Json::booleanValue:
            return json.asBool();
        case Json::intValue:
            return json.asInt64();
        case Json::uintValue:
            // Value holds signed numbers: one above the signed range keeps its 64 bits, which as_uint64 reads back,
            // so that a mail, message or note id of that size is not lost.
            return static_cast<std::int64_t>(json.asUInt64());
        case Json::realValue:
            return json.asDouble();
        case Json::stringValue:
            return json.asString();
        case Json::arrayValue: {
            Value array = Value::array();
            for (const Json::Value& element : json) array.push(from_json(element));
            return array;
        }
        case Json::objectValue: {
            Value object = Value::dict();
            for (auto member = json.begin(); member != json.end(); ++member) {
                object.set(member.name(), from_json(*member));
            }
            return object;
        }
        default:
            return {};
    }
}

Json::Value to_json(const Value& value) {
    if (value.is_bool()) return value.as_bool();
    if (value.is_int()) return Json::Int64{value.as_int64()};
    if (value.is_double()) return value.as_double();
    if (value.is_string()) return value.as_string();
    // Scalars have returned by now. A null stays null, as neither loop finds anything to add.
    Json::Value json(value.is_array() ? Json::arrayValue : value.is_dict() ? Json::objectValue : Json::nullValue);
    for (const Value& item : value.items()) json.append(to_json(item));
    for (const auto& [name, member] : value.entries()) json[name] = to_json(member);
    return json;
}

/// Leaves untouched containers shared rather than copying them.
bool holds_null(const Value& value) {
    for (const Value& item : value.items()) {
        if (holds_null(item)) return true;
    }
    for (const auto& entry : value.entries()) {
        if (holds_null(entry.second)) return true;
    }
    return value.is_null();
}

}  // namespace

// The text "null" gives a JsonValue that is null, which differs from the empty optional for
// unreadable text.
std::optional<JsonValue> JsonValue::parse(std::string_view text) {
    constexpr int kDeepestNesting = 64;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // The reader throws when nesting goes past this limit, rather than returning false, hence the
    // catch below.
    builder["stackLimit"] = kDeepestNesting;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value root;
        if (text.empty() || !reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return {};
        return JsonValue(from_json(root));
    } catch (const Json::Exception&) {
        return {};
    }
}

int JsonValue::as_int(int fallback) const {
    const std::int64_t number = as_int64(fallback);
    // Out of range gives the fallback, not a cut number: 3000000000 does not fit an int.
    return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

std::int64_t JsonValue::as_int64(std::int64_t fallback) const {
    constexpr double kLargest = 9.2e18;
    // Just under 2^63, beyond which the conversion would be undefined. Written as a negated "<="
    // so that NaN, which fails every comparison, gets the fallback too.
    if (tree_.is_double() && !(std::abs(tree_.as_double()) <= kLargest)) return fallback;
    return is_number() || is_bool() ? tree_.as_int64() : fallback;
}

std::uint64_t JsonValue::as_uint64(std::uint64_t fallback) const {
    // Exactly 2^64, the first double that no longer fits.
    constexpr double kBeyond = 18446744073709551616.0;
    if (tree_.is_double()) {
        const double number = tree_.as_double();
        return number >= 0 && number < kBeyond ? static_cast<std::uint64_t>(number) : fallback;
    }
    // Undoes the wrap made in from_json: 18446744073709551615 is held as -1 and comes back whole.
    // A double of -1.0 gets the fallback instead.
    return tree_.is_int() || is_bool() ? static_cast<std::uint64_t>(tree_.as_int64()) : fallback;
}

double JsonValue::as_double(double fallback) const {
    return is_number() || is_bool() ? tree_.as_double() : fallback;
}

bool JsonValue::as_bool(bool fallback) const {
    // The fallback passes through as 1 or 0, and any nonzero number, such as 0.5, is true.
    return as_double(fallback) != 0;
}

std::string JsonValue::as_string(const std::string& fallback) const {
    return is_string() ? tree_.as_string() : fallback;
}

std::vector<JsonValue> JsonValue::elements() const {
    std::vector<JsonValue> all;
    for (const Value& item : tree_.items()) all.emplace_back(item);
    return all;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::members() const {
    std::vector<std::pair<std::string, JsonValue>> all;
    for (const auto& [name, member] : tree_.entries()) all.emplace_back(name, JsonValue(member));
    return all;
}

Value JsonValue::to_value() const {
    if (!holds_null(tree_)) return tree_;
    // Only an array, a dictionary or null itself can get here, and null takes the dictionary
    // branch.
    Value result = tree_.is_array() ? Value::array() : Value::dict();
    // A null element is replaced, not dropped, so later indices hold: [1,null,3] becomes [1,{},3],
    // while {"a":null,"b":2} becomes {"b":2}.
    for (const JsonValue& element : elements()) result.push(element.to_value());
    for (const auto& [name, member] : members()) {
        if (!member.is_null()) result.set(name, member.to_value());
    }
    return result;
}

std::string write_json(const Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, to_json(value)) + '\n';
}

}  // namespace vardel
