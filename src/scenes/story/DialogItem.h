// One line of a chapter script: who speaks, what is said, how the stage looks and where the story goes next.
#pragma once

#include <string>

#include "core/Json.h"
#include "core/Prelude.h"

namespace vardel {

/// X(type, Stem, "json key") for each property, in order. An empty key is never read from a file.
#define VARDEL_DIALOG_PROPERTIES(X)            \
    X(int, Index, "id")                        \
    X(std::string, Name, "name")               \
    X(std::string, NameId, "nameID")           \
    X(std::string, Said, "said")               \
    X(int, States, "states")                   \
    X(int, Passersby, "passerby")              \
    X(std::string, Bg, "bg")                   \
    X(int, Bust, "bust")                       \
    X(std::string, Head_1, "head_1")           \
    X(int, Figure_1, "figure_1")               \
    X(std::string, Zishi_1, "zishi_1")         \
    X(int, Biaoqing_1, "biaoqing_1")           \
    X(std::string, Head_2, "head_2")           \
    X(int, Figure_2, "figure_2")               \
    X(std::string, Zishi_2, "zishi_2")         \
    X(int, Biaoqing_2, "biaoqing_2")           \
    X(Value, Array, "")                        \
    X(std::string, Array1, "array_1")          \
    X(int, Attribute_1, "attribute_1")         \
    X(int, AttributeValue_1, "value_1")        \
    X(int, Array1next, "array_next_1")         \
    X(std::string, Array2, "array_2")          \
    X(int, Attribute_2, "attribute_2")         \
    X(int, AttributeValue_2, "value_2")        \
    X(int, Array2next, "array_next_2")         \
    X(std::string, Array3, "array_3")          \
    X(int, Attribute_3, "attribute_3")         \
    X(int, AttributeValue_3, "value_3")        \
    X(int, Array3next, "array_next_3")         \
    X(int, Animation, "animation")             \
    X(std::string, Achievement, "achievement") \
    X(int, Next, "next")                       \
    X(int, CluesPetID, "")                     \
    X(Value, CluesArr, "")                     \
    X(int, CluesHead, "")

/// The heroine's name, which the scripts write as "player".
inline constexpr auto kHeroineName = "蘇晴嵐";

/// A plain record. Every value of the file is text; numbers are read from its leading digits, and what is missing
/// reads as empty or 0.
class DialogItem : public Object {
public:
    static Ref<DialogItem> create() { return make<DialogItem>(); }
    bool init() { return true; }
    /// Fills the record from one element of a script.
    void config_static_with_json(JsonValue json);

#define VARDEL_DIALOG_ACCESSORS(Type, Stem, Key) \
    virtual Type get##Stem() const {             \
        return Stem##_;                          \
    }                                            \
    virtual void set##Stem(Type value) {         \
        Stem##_ = std::move(value);              \
    }
    VARDEL_DIALOG_PROPERTIES(VARDEL_DIALOG_ACCESSORS)
#undef VARDEL_DIALOG_ACCESSORS

protected:
#define VARDEL_DIALOG_FIELD(Type, Stem, Key) Type Stem##_{};
    VARDEL_DIALOG_PROPERTIES(VARDEL_DIALOG_FIELD)
#undef VARDEL_DIALOG_FIELD
};

/// A line of a paid chapter: the same record, whose accessors carry "Vip" after get and set. The expression codes
/// keep their plain names.
class VipDialogItem : public DialogItem {
public:
    static Ref<VipDialogItem> create() { return make<VipDialogItem>(); }

#define VARDEL_VIP_ACCESSORS(Type, Stem, Key)    \
    Type getVip##Stem() const {                  \
        return DialogItem::get##Stem();          \
    }                                            \
    void setVip##Stem(Type value) {              \
        DialogItem::set##Stem(std::move(value)); \
    }
    VARDEL_DIALOG_PROPERTIES(VARDEL_VIP_ACCESSORS)
#undef VARDEL_VIP_ACCESSORS
};

}  // namespace vardel
