/*
 * Wraps JsonCpp with the server's settings and adds small helpers for lists, counters and text.
 * Reading is lenient about null, so members that were never written need no setup.
 */
#include "server/Value.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <boost/locale/utf.hpp>
#include <charconv>

namespace vardel::server {

std::optional<Value> parse_json(std::string_view text) {
    Json::CharReaderBuilder builder;
    // Without this, "{} x" would parse as {} and the rest would go unnoticed.
    builder["failIfExtra"] = true;
    // Past this depth JsonCpp throws instead of returning false, hence the catch below.
    builder["stackLimit"] = 32;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // Nested too deeply.
    }
    return std::nullopt;
}

std::string to_json(const Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

Value object(std::initializer_list<std::pair<std::string, Value>> members) {
    Value result(Json::objectValue);
    for (const auto& [key, value] : members) result[key] = value;
    return result;
}

Value merged(Value base, const Value& more) {
    // On a clash `more` wins, and nested objects are replaced whole, not merged.
    for (const std::string& key : more.getMemberNames()) base[key] = more[key];
    return base;
}

bool contains(const Value& list, const Value& element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

// Removes every equal element, and turns a null list into an empty array.
void erase(Value& list, const Value& element) {
    Value rest = array();
    for (const Value& other : list) {
        if (other != element) rest.append(other);
    }
    list = std::move(rest);
}

int increase(Value& counter, int amount) {
    counter = counter.asInt() + amount;
    return counter.asInt();
}

int to_int(const Value& value) {
    if (value.isInt()) return value.asInt();
    const std::string text = value.isString() ? value.asString() : "";
    int number = 0;
    // Reads as far as the digits go: "12ab" gives 12, while " 12" and a number too large for int
    // leave 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::optional<std::size_t> text_length(std::string_view text) {
    namespace utf = boost::locale::utf;
    std::size_t length = 0;
    for (auto at = text.begin(); at != text.end(); ++length) {
        // Decoding moves `at` past the whole character, so "é" counts once though it has two
        // bytes. Broken or cut-off sequences come back as invalid code points.
        const utf::code_point character = utf::utf_traits<char>::decode(at, text.end());
        if (!utf::is_valid_codepoint(character) || (character < ' ' && character != '\n')) return std::nullopt;
    }
    return length;
}

}  // namespace vardel::server
