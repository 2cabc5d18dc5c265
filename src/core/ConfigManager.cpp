/*
 * Loads the configuration and data tables, answers questions about tasks and clothes, and keeps
 * login data in the stored settings, except for the password, which lives in the host's secrets.
 * config() has to run before the task and clothes lookups, which find empty tables until then.
 * Dialogues and emoticons do not depend on it: they are read when first asked for and then kept.
 */
#include "core/ConfigManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/AppUtil.h"
#include "core/Deployment.h"
#include "core/FileManager.h"
#include "core/SettingKeys.h"
#include "engine/Host.h"
#include "engine/Lasting.h"

namespace vardel {
namespace {

constexpr int kClothesParts = 9;
constexpr int kPkTips = 5;

// Gives an array whatever the file holds, so callers can loop over the result when the file is
// missing or has another shape.
Value read_table(std::string_view path) {
    const Value table = AppUtil::read_json_file(path).to_value();
    return table.is_array() ? table : Value::array();
}

Value dialog_of(std::optional<Value>& cache, std::string_view path, std::string_view key) {
    // An optional tells "not read yet" from "read, but null", so a missing file is looked for once
    // and not on every call.
    if (!cache) cache = AppUtil::read_json_file(path).to_value();
    const Value& lines = (*cache)[key];
    return lines.is_array() ? lines : Value();
}

}  // namespace

void store_setting(const std::string& key, Value value) {
    settings().set(key, std::move(value));
    settings().flush();
}

ConfigManager* ConfigManager::Inst() {
    return &lasting<ConfigManager>();
}

void ConfigManager::config() {
    // The mark is set before anything is read, so a later call does not try again even if a file
    // was missing.
    if (std::exchange(loaded_, true)) return;
    const JsonValue conf = AppUtil::read_json_file("conf/conf");
    version = conf["version"].as_string();
    can = conf["can"].as_int();
    baiOrYijie = conf["baiOrYijie"].as_int();
    openPay = conf["openPay"].as_int();
    net = conf["net"].as_int();
    // The addresses are built once, here, so the deployment must be loaded earlier. The chat has
    // its own environment number and does not follow `net`.
    login_addr = deployment().account_address(net);
    chat_addr = deployment().chat_address(conf["chat"].as_int());

    mission_ = read_table("conf/mission");
    const Value catalogue = read_table("conf/clothes");
    // Each part gets an entry, an empty array if the catalogue has nothing for it.
    for (int part = 1; part <= kClothesParts; ++part)
        clothes_.set(part, AppUtil::records_where(catalogue, "part", part));
}

int ConfigManager::mission_count(int phase) const {
    return AppUtil::records_where(mission_, "phase", phase).size();
}

// Takes away the tasks of earlier phases. With 3 tasks in phase 1, mission 5 is number 2 of phase
// 2, while mission 3 gives 0, as phase 2 is not reached yet. There is no upper limit: a mission
// past the end of the phase gives a number above mission_count(phase).
int ConfigManager::mission_index_in_phase(int mission, int phase) const {
    const auto earlier = std::ranges::count_if(
        mission_.items(), [&](const Value& task) { return AppUtil::table_int(task["phase"]) < phase; });
    return mission > earlier ? static_cast<int>(mission - earlier) : 0;
}

// The highest "upgrade" among the phase's tasks: 10, 25 and 20 give 25. A phase without tasks
// gives 0.
int ConfigManager::phase_up_required(int phase) const {
    const Value tasks = AppUtil::records_where(mission_, "phase", phase);
    int required = 0;
    for (const Value& task : tasks.items()) required = std::max(required, AppUtil::table_int(task["upgrade"]));
    return required;
}

// The phase's whole table is kept and filtered on each call. A missing file is kept as an empty
// array and not read again.
Value ConfigManager::getMissionDialog(int phase, int taskID) {
    if (!mission_dialog_.has(phase)) mission_dialog_.set(phase, read_table(fmt::format("mission/mission_{}", phase)));
    return AppUtil::records_where(mission_dialog_[phase], "taskID", taskID);
}

Value ConfigManager::mysteryDialog(std::string_view key) {
    return dialog_of(mystery_dialog_, "conf/mystery_dialog", key);
}

Value ConfigManager::trystDialog(std::string_view key) {
    return dialog_of(tryst_dialog_, "conf/tryst_dialog", key);
}

std::vector<std::string> ConfigManager::emoticon() {
    // Here an empty list counts as not read, so the file is tried again on the next call.
    if (emoticons_.empty()) emoticons_ = FileManager::Inst()->fetch_file_contents("conf/emot", "\r\n");
    return emoticons_;
}

std::string ConfigManager::saved_uuid() const {
    return settings().get_string(setting::kUuid);
}

void ConfigManager::save_uuid(const std::string& uuid) {
    store_setting(setting::kUuid, uuid);
}

int ConfigManager::saved_login_type() const {
    return settings().get_int(setting::kLoginType);
}

void ConfigManager::save_login_type(int type) {
    store_setting(setting::kLoginType, type);
}

std::string ConfigManager::saved_account() const {
    return settings().get_string(setting::kAccount);
}

void ConfigManager::save_account(const std::string& account) {
    store_setting(setting::kAccount, account);
}

std::string ConfigManager::saved_password() {
    if (auto kept = host().secrets->get(setting::kPassword)) return *kept;
    // Earlier versions kept it in the clear.
    const std::string old = settings().get_string(setting::kPassword);
    // Moves the password to the secrets, where the next call finds it first.
    if (!old.empty()) save_password(old);
    return old;
}

void ConfigManager::save_password(const std::string& password) {
    // The secret is written before the old copy is erased, so a stop between the two steps does
    // not lose the password.
    host().secrets->set(setting::kPassword, password);
    settings().erase(setting::kPassword);
    settings().flush();
}

int ConfigManager::pkSwitchTipCount() {
    const int count = settings().get_int(setting::kPkTip, kPkTips);
    // Returns the count from before this call: 5 the first time, then 4. It goes on below 0, so
    // callers should test for more than 0. The subtraction is done in 64 bits, so it cannot
    // overflow an int.
    store_setting(setting::kPkTip, std::int64_t{count} - 1);
    return count;
}

}  // namespace vardel
