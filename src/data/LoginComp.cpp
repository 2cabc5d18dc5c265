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
    const int kind = ConfigManager::Inst()->baiOrYijie;
    if (uuid_.empty() && (kind == 0 || kind == 3)) uuid_ = JNIController::getOpenId();
}

}  // namespace vardel
