#include "engine/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

namespace engine {
namespace {

const Value& nothing() {
    static const Value kNull;
    return kNull;
}

/// Gives `shared` a container of its own, so that changing it leaves other copies alone.
template <class Container>
Container& unshared(std::shared_ptr<Container>& shared) {
    if (shared.use_count() > 1) shared = std::make_shared<Container>(*shared);
    return *shared;
}

}  // namespace

struct Value::Dictionary {
    // Table records are small and many, so only a larger dictionary pays for an index.
    static constexpr std::size_t kIndexedFrom = 32;

    std::vector<Entry> entries;
    std::map<std::string, std::size_t, std::less<>> index;

    /// The entry's position, or the count when there is none.
    std::size_t find(std::string_view key) const {
        if (index.empty()) return std::ranges::find(entries, key, &Entry::first) - entries.begin();
        const auto found = index.find(key);
        return found == index.end() ? entries.size() : found->second;
    }

    void index_new_entries() {
        if (entries.size() < kIndexedFrom) return;
        for (std::size_t i = index.size(); i < entries.size(); ++i) index.emplace(entries[i].first, i);
    }
};

Value Value::array(std::vector<Value> items) {
    Value value;
    value.edit_items() = std::move(items);
    return value;
}

Value Value::dict(std::initializer_list<Entry> entries) {
    Value value;
    value.edit_dictionary();
    for (const auto& [key, entry] : entries) value.set(key, entry);
    return value;
}

int Value::as_int() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(as_int64(), Limits::min(), Limits::max()));
}

std::int64_t Value::as_int64() const {
    constexpr double kLargest = 9.2e18;
    if (const auto* number = std::get_if<std::int64_t>(&data_)) return *number;
    if (const auto* text = std::get_if<std::string>(&data_)) return std::strtoll(text->c_str(), nullptr, 10);
    const double real = as_double();
    return std::isnan(real) ? 0 : static_cast<std::int64_t>(std::clamp(real, -kLargest, kLargest));
}

double Value::as_double() const {
    if (const auto* real = std::get_if<double>(&data_)) return *real;
    if (const auto* number = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*number);
    if (const auto* text = std::get_if<std::string>(&data_)) return std::strtod(text->c_str(), nullptr);
    return is_bool() && std::get<bool>(data_);
}

bool Value::as_bool() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return !text->empty() && *text != "0" && *text != "false";
    return as_double() != 0;
}

std::string Value::as_string() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return *text;
    if (is_int()) return std::to_string(as_int64());
    if (is_double()) return fmt::format("{}", as_double());
    if (is_bool()) return as_bool() ? "true" : "false";
    return {};
}

int Value::size() const {
    return static_cast<int>(is_array() ? items().size() : entries().size());
}

bool Value::has(const Key& key) const {
    return &(*this)[key.text] != &nothing();
}

const Value& Value::operator[](std::string_view key) const {
    if (!is_dict()) return nothing();
    const Dictionary& dictionary = *std::get<std::shared_ptr<Dictionary>>(data_);
    const std::size_t position = dictionary.find(key);
    return position < dictionary.entries.size() ? dictionary.entries[position].second : nothing();
}

const Value& Value::at(std::int64_t index) const {
    if (is_dict()) return (*this)[std::to_string(index)];
    return index >= 0 && index < size() ? items()[index] : nothing();
}

const std::vector<Value>& Value::items() const {
    static const std::vector<Value> kNone;
    return is_array() ? *std::get<std::shared_ptr<std::vector<Value>>>(data_) : kNone;
}

const std::vector<Value::Entry>& Value::entries() const {
    static const std::vector<Entry> kNone;
    return is_dict() ? std::get<std::shared_ptr<Dictionary>>(data_)->entries : kNone;
}

std::vector<std::string> Value::keys() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries()) names.push_back(entry.first);
    return names;
}

Value::Dictionary& Value::edit_dictionary() {
    if (!is_dict()) data_ = std::make_shared<Dictionary>();
    return unshared(std::get<std::shared_ptr<Dictionary>>(data_));
}

std::vector<Value>& Value::edit_items() {
    if (!is_array()) data_ = std::make_shared<std::vector<Value>>();
    return unshared(std::get<std::shared_ptr<std::vector<Value>>>(data_));
}

void Value::set(const Key& key, Value value) {
    edit(key) = std::move(value);
}

Value& Value::edit(const Key& key) {
    Dictionary& dictionary = edit_dictionary();
    const std::size_t position = dictionary.find(key.text);
    if (position == dictionary.entries.size()) {
        dictionary.entries.emplace_back(key.text, Value());
        dictionary.index_new_entries();
    }
    return dictionary.entries[position].second;
}

void Value::erase(const Key& key) {
    if (!has(key)) return;
    Dictionary& dictionary = edit_dictionary();
    dictionary.entries.erase(dictionary.entries.begin() + dictionary.find(key.text));
    dictionary.index.clear();
    dictionary.index_new_entries();
}

void Value::push(Value value) {
    edit_items().push_back(std::move(value));
}

bool Value::operator==(const Value& other) const {
    if (is_array() && other.is_array()) return items() == other.items();
    if (!is_dict() || !other.is_dict()) return data_ == other.data_;
    return size() == other.size() && std::ranges::all_of(entries(), [&](const Entry& entry) {
               return other.has(entry.first) && other[entry.first] == entry.second;
           });
}

}  // namespace engine
