#include "data/DataManager.h"

#include <fmt/core.h>
#include <type_traits>

#include "core/AppUtil.h"
#include "data/Components.h"
#include "data/Records.h"
#include "engine/Host.h"

namespace vardel {

namespace {

constexpr const char* kIconFolders[outfit::kEffectPart] = {"1toufa", "2waitao", "3shangyi", "4kuzi",       "5wazi",
                                                           "6xiezi", "7shipin", "8bao",     "9zhuangrong", "10texiao"};

std::unique_ptr<DataManager>& instance() {
    static std::unique_ptr<DataManager> store;
    return store;
}

/// The credentials are the new player's already, and the world chat is everyone's.
template <class Component>
void forget(Component& component) {
    if constexpr (std::is_same_v<Component, LoginComp> || std::is_same_v<Component, ChatComp>) {
        return;
    } else if constexpr (requires { component.forget_player(); }) {
        // Templates asked for once are everyone's: dropping them would ask for them all over again.
        component.forget_player();
    } else {
        component = {};
    }
}

}  // namespace

DataManager* DataManager::Inst() {
    if (!instance()) instance().reset(new DataManager);
    return instance().get();
}

void DataManager::purge() {
    instance().reset();
}

DataManager::DataManager() {
#define VARDEL_CREATE(Name, Class) set##Name(std::make_shared<Class>());
    VARDEL_COMPONENTS(VARDEL_CREATE)
#undef VARDEL_CREATE
    openUpdata();
}

void DataManager::apply_login(const JsonValue& content) {
    const std::string last_player = Login_->obtain_sid();
    Login_->init_with_json(content);
    // Only when the account changes: the next player would otherwise be shown the last one's mails, friends and
    // progress until each reply replaced them.
    if (Login_->obtain_sid() != last_player) forget_player();
}

void DataManager::forget_player() {
    closeTiliTime();
    static_cast<SessionValues&>(*this) = {};
#define VARDEL_FORGET(Name, Class) forget(*Name##_);
    VARDEL_COMPONENTS(VARDEL_FORGET)
#undef VARDEL_FORGET
}

int DataManager::cur_timestamp() const {
    return static_cast<int>(host().clock->seconds());
}

std::uint32_t DataManager::cur_timestamp_msec() const {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(host().clock->now() * 1e6));
}

std::string DataManager::clothes_icon_path_with_id(int id) const {
    const int part = outfit::part_of(id);
    if (part < 1 || part > outfit::kEffectPart) return "pic/unknown.png";
    return fmt::format("pic/clothesScene/icon/{}/icon{}.png", kIconFolders[part - 1], id);
}

std::string DataManager::clothes_icon_path_with_uri(const std::string& uri) const {
    return clothes_icon_path_with_id(Value(uri).as_int());
}

std::string DataManager::clothes_name_with_id(int id) const {
    return AppUtil::table_text(outfit::catalogue_record(id)["name"]);
}

int DataManager::current_guide_step() const {
    // Read as the reply sent it: only the integer 1 turns the tutorial on, not the text "1".
    return records::reply_int(Login_->config()["guide"]) == 1 ? Player_->getGuide() : 0;
}

bool DataManager::isMysteryEventUnlocked() const {
    return Player_->mystery == 1;
}

bool DataManager::could_prduce() const {
    return News_->C > Coffers_->produced;
}

}  // namespace vardel
