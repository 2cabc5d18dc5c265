/*
 * Takes the credentials and switches from a login reply; the device identifier has its own path,
 * so a new login leaves it alone.
 */
#include "data/LoginComp.h"

#include "core/ConfigManager.h"
#include "core/JNIController.h"
#include "data/Records.h"

namespace vardel {

void LoginComp::init_with_json(const JsonValue& json) {
    if (!json.is_object()) return;
    sid_ = json["sid"].as_string();
    skey_ = json["skey"].as_string();
    game_addr_ = json["addr"].as_string();
    config_ = records::dictionary(json["main"]);
}

void LoginComp::config_UUID() {
    // An identifier that is already set wins over the app's.
    if (uuid_.empty() && ConfigManager::Inst()->uses_own_accounts()) uuid_ = JNIController::getOpenId();
}

}  // namespace vardel
