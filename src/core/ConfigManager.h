// The channel configuration, the data tables of the resource tree and the login that is kept between runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace vardel {

/// Numbers in the tables' records are texts; Value::as_int reads them.
class ConfigManager {
public:
    static ConfigManager* Inst();
    /// Reads the configuration, the tasks and the clothes; only the first call does anything.
    void config();

    std::string version;
    /// The environment of the account server.
    int net = 0;
    /// The channel.
    int can = 0;
    /// The kind of login.
    int baiOrYijie = 0;
    int openPay = 0;
    std::string login_addr;
    std::string chat_addr;

    /// False when the player logs in through the aggregator.
    bool uses_own_accounts() const { return baiOrYijie == 0 || baiOrYijie == 3; }

    /// The task records, in file order.
    const Value& mission() const { return mission_; }
    /// Part 1 to 9 -> its item records.
    const Value& clothes() const { return clothes_; }
    /// Phase -> its dialogue records, for the phases read so far.
    const Value& missionDialog() const { return mission_dialog_; }

    int mission_count(int phase) const;
    /// Where a task number, counted over all phases, stands within `phase`.
    int mission_index_in_phase(int mission, int phase) const;
    /// The stars that it takes to leave `phase`.
    int phase_up_required(int phase) const;
    Value getMissionDialog(int phase, int taskID);
    /// The lines under `key`; null when there are none.
    Value mysteryDialog(std::string_view key);
    Value trystDialog(std::string_view key);
    std::vector<std::string> emoticon();

    std::string saved_uuid() const;
    bool has_saved_uuid() const { return !saved_uuid().empty(); }
    void save_uuid(const std::string& uuid);
    int saved_login_type() const;
    void save_login_type(int type);
    std::string saved_account() const;
    bool has_saved_account() const { return !saved_account().empty(); }
    void save_account(const std::string& account);
    std::string saved_password();
    void save_password(const std::string& password);
    /// How many more times the duel tip may be shown; each call uses one up.
    int pkSwitchTipCount();

private:
    Value mission_ = Value::array();
    Value clothes_ = Value::dict();
    Value mission_dialog_ = Value::dict();
    std::optional<Value> mystery_dialog_;
    std::optional<Value> tryst_dialog_;
    std::vector<std::string> emoticons_;
    bool loaded_ = false;
};

/// Sets a stored setting and writes it out at once.
void store_setting(const std::string& key, Value value);

}  // namespace vardel
