// The one way to read and write JSON. Reading never fails: a member of the wrong type or range reads as absent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Prelude.h"

namespace vardel {

/// Unlike Value, it does not turn texts into numbers or numbers into texts. Copies are cheap.
class JsonValue {
public:
    JsonValue() = default;
    explicit JsonValue(Value tree) : tree_(std::move(tree)) {}
    /// Nothing when the text is not JSON.
    static std::optional<JsonValue> parse(std::string_view text);

    bool is_null() const { return tree_.is_null(); }
    /// Null counts as an empty object and as an empty array.
    bool is_object() const { return is_null() || tree_.is_dict(); }
    bool is_array() const { return is_null() || tree_.is_array(); }
    bool is_string() const { return tree_.is_string(); }
    bool is_bool() const { return tree_.is_bool(); }
    bool is_number() const { return tree_.is_int() || tree_.is_double(); }
    /// A number written without a fraction or exponent.
    bool is_integer() const { return tree_.is_int(); }

    /// Flags and numbers convert into one another.
    int as_int(int fallback = 0) const;
    std::int64_t as_int64(std::int64_t fallback = 0) const;
    /// The whole of an unsigned 64-bit number; a negative integer reads as its 64 bits.
    std::uint64_t as_uint64(std::uint64_t fallback = 0) const;
    double as_double(double fallback = 0) const;
    bool as_bool(bool fallback = false) const;
    std::string as_string(const std::string& fallback = {}) const;

    int size() const { return tree_.size(); }
    /// Present and not null.
    bool has(std::string_view name) const { return !tree_[name].is_null(); }
    JsonValue operator[](std::string_view name) const { return JsonValue(tree_[name]); }
    JsonValue at(int index) const { return JsonValue(tree_.is_array() ? tree_[index] : Value()); }
    std::vector<JsonValue> elements() const;
    /// In byte-wise order of their names.
    std::vector<std::pair<std::string, JsonValue>> members() const;

    /// Null members are left out; null itself, and a null element, become an empty dictionary.
    Value to_value() const;

private:
    Value tree_;
};

/// Compact, with members in byte-wise order, UTF-8 as it is, and a closing line feed.
std::string write_json(const Value& value);

}  // namespace vardel
