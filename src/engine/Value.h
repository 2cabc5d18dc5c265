// The payload of notifications and the shape of tables: null, a flag, a number, a text, an array or a dictionary.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A dictionary key. An integer stands for its decimal text, so 7 and "7" name one entry.
struct Key {
    std::string text;
    Key(const char* name) : text(name) {}
    Key(std::string name) : text(std::move(name)) {}
    Key(std::string_view name) : text(name) {}
    template <std::integral I>
    Key(I number) : text(std::to_string(number)) {}
};

/// Copies are cheap and independent: containers are shared until one copy is changed.
/// Reading never fails: what is absent or of another kind reads as null, 0, false or empty.
class Value {
public:
    using Entry = std::pair<std::string, Value>;

    Value() = default;
    Value(bool flag) : data_(flag) {}
    template <std::integral I>
    Value(I number) : data_(static_cast<std::int64_t>(number)) {}
    Value(double number) : data_(number) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const void*) = delete;

    static Value array(std::vector<Value> items = {});
    static Value dict(std::initializer_list<Entry> entries = {});

    bool is_null() const { return data_.index() == 0; }
    bool is_bool() const { return data_.index() == 1; }
    bool is_int() const { return data_.index() == 2; }
    bool is_double() const { return data_.index() == 3; }
    bool is_string() const { return data_.index() == 4; }
    bool is_array() const { return data_.index() == 5; }
    bool is_dict() const { return data_.index() == 6; }

    /// Texts convert by their leading digits, as table records need; numbers saturate.
    int as_int() const;
    std::int64_t as_int64() const;
    double as_double() const;
    float as_float() const { return static_cast<float>(as_double()); }
    /// A text is true unless it is empty, "0" or "false".
    bool as_bool() const;
    /// Numbers and flags convert to their text.
    std::string as_string() const;

    /// The number of elements or entries.
    int size() const;
    bool empty() const { return size() == 0; }
    bool has(const Key& key) const;
    const Value& operator[](std::string_view key) const;
    /// An array's element, or a dictionary's entry under this number.
    template <std::integral I>
    const Value& operator[](I index) const {
        return at(static_cast<std::int64_t>(index));
    }
    /// An array's elements. Do not loop over the items or entries of a temporary.
    const std::vector<Value>& items() const;
    /// A dictionary's entries, in order of insertion.
    const std::vector<Entry>& entries() const;
    std::vector<std::string> keys() const;

    // These make the value a dictionary or an array if it is not one.
    void set(const Key& key, Value value);
    /// The entry for changing in place, added if absent. The reference is for use at once, not for keeping.
    Value& edit(const Key& key);
    void erase(const Key& key);
    void push(Value value);
    std::vector<Value>& edit_items();

    bool operator==(const Value& other) const;

private:
    struct Dictionary;
    const Value& at(std::int64_t index) const;
    Dictionary& edit_dictionary();

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<std::vector<Value>>,
                 std::shared_ptr<Dictionary>>
        data_;
};

}  // namespace engine
