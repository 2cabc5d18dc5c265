#include "data/ChatComp.h"

#include <algorithm>
#include <optional>

#include "data/Records.h"
#include "engine/Random.h"

namespace vardel {

namespace {

constexpr std::size_t kLongestHistory = 199;
constexpr int kKeptMessages = 100;
constexpr Color kNameColors[] = {
    {95, 246, 255},  {173, 228, 200}, {254, 187, 200}, {254, 187, 252}, {255, 254, 254},
    {187, 254, 247}, {168, 205, 254}, {98, 203, 150},  {203, 45, 74},   {235, 212, 107},
    {248, 83, 18},   {84, 118, 245},  {240, 88, 116},  {171, 107, 119},
};
constexpr Color kColorWithoutPalette{0, 0, 255};

/// A frame's member as text: a number or a flag as it is written, null as empty; a list or an object has no text.
std::optional<std::string> text_of(const JsonValue& member) {
    if (!member.is_null() && (member.is_object() || member.is_array())) return std::nullopt;
    return member.to_value().as_string();
}

}  // namespace

bool ChatItem::init_with_json(const JsonValue& json) {
    if (!json.has("name")) return false;
    // A name that is a list or an object cannot be shown: the frame goes like one without a name.
    const auto sender = text_of(json["name"]);
    if (!sender) return false;
    name = *sender;
    chat = text_of(json["chat"]).value_or("");
    id = text_of(json["id"]).value_or("");
    channel = json["channel"].as_int();
    return true;
}

Value ChatItem::to_value() const {
    return Value::dict({{"channel", channel}, {"chat", chat}, {"id", id}, {"name", name}});
}

ChatItem ChatItem::from_value(const Value& value) {
    ChatItem item;
    item.init_with_json(JsonValue(value));
    return item;
}

void ChatComp::receive(const ChatItem& item) {
    addItem(item);
    ++NewChatCount_;
    if (item.is_shout()) {
        addShoutItem(item);
        ++NewShoutCount_;
    }
    if (Items_.size() > kLongestHistory) trim();
}

void ChatComp::trim() {
    const int shouts_before = static_cast<int>(ShoutItems_.size());
    Items_.erase(Items_.begin(), Items_.end() - kKeptMessages);
    ShoutItems_ = Items_;
    std::erase_if(ShoutItems_, [](const ChatItem& item) { return !item.is_shout(); });
    ShoutCursor_ = std::max(0, ShoutCursor_ + static_cast<int>(ShoutItems_.size()) - shouts_before);
}

int ChatComp::unread_shouts() const {
    return std::max(0, static_cast<int>(ShoutItems_.size()) - ShoutCursor_);
}

void ChatComp::initColors() {
    Colors_.insert(Colors_.end(), std::begin(kNameColors), std::end(kNameColors));
}

Color ChatComp::randColor() const {
    if (Colors_.empty()) return kColorWithoutPalette;
    return records::element(Colors_, random_below(static_cast<int>(Colors_.size())));
}

}  // namespace vardel
