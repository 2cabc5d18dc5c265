/*
 * Fills a dialog line from JSON: each listed property is read as text or number, the speaker's
 * name is settled, and up to three choices are gathered into Array_.
 */
#include "scenes/story/DialogItem.h"

#include <cstdlib>

namespace vardel {
namespace {

std::string text_of(const JsonValue& json, const char* key) {
    const JsonValue member = json[key];
    if (member.is_string()) return member.as_string();
    if (member.is_bool()) return member.as_bool() ? "true" : "false";
    // Numbers are not the format, but read as what they say.
    if (member.is_number()) return Value(member.to_value()).as_string();
    return {};
}

// Goes through text, so "12" and 12 both give 12; a missing key or text without a leading number
// gives 0.
int number_of(const JsonValue& json, const char* key) {
    return std::atoi(text_of(json, key).c_str());
}

void read(std::string& field, const JsonValue& json, const char* key) {
    field = text_of(json, key);
}

void read(int& field, const JsonValue& json, const char* key) {
    field = number_of(json, key);
}

// Lets the property macro compile for Value members, which are not read from the JSON but built
// afterwards.
void read(Value&, const JsonValue&, const char*) {}

}  // namespace

void DialogItem::config_static_with_json(JsonValue json) {
#define VARDEL_DIALOG_READ(Type, Stem, Key) \
    if (*Key) read(Stem##_, json, Key);
    VARDEL_DIALOG_PROPERTIES(VARDEL_DIALOG_READ)
#undef VARDEL_DIALOG_READ

    if (Name_ == "public") {
        Name_.clear();
    } else if (Name_ == "player") {
        Name_ = kHeroineName;
    }

    // A line with choices goes on by the chosen one, never by its own "next".
    Array_ = Value();
    // The first choice decides: without it the line keeps its own next, and the second and third
    // are not looked at.
    if (Array1_.empty()) return;
    Next_ = 0;
    Array_ = Value::array();
    const auto add = [&](const std::string& text, int attribute, int value, int next) {
        // Skips unused choices, so a line with only the first and third gets an array of two.
        if (text.empty()) return;
        Array_.push(Value::dict({{"dialog", text},
                                 {"attribute", std::to_string(attribute)},
                                 {"attributeValue", std::to_string(value)},
                                 {"next", std::to_string(next)}}));
    };
    add(Array1_, Attribute_1_, AttributeValue_1_, Array1next_);
    add(Array2_, Attribute_2_, AttributeValue_2_, Array2next_);
    add(Array3_, Attribute_3_, AttributeValue_3_, Array3next_);
}

}  // namespace vardel
