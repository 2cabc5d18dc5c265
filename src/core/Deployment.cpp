/*
 * Lays a JSON file over the built-in settings and builds the server addresses from them. Addresses
 * are put together on each call from the current hosts and ports, but ConfigManager::config()
 * keeps the ones it gets, so load() has to come first.
 */
#include "core/Deployment.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Lasting.h"

namespace vardel {
namespace {

constexpr int kTest = 17, kProduction = 170;
constexpr int kEnvironments[] = {kTest, 59, Deployment::kLocal, 168, kProduction, 222, 234, 237};

// An environment needs both a host entry and a place in the list above: hosts loaded under 60 are
// kept but give no address.
Deployment::Hosts hosts_of(const Deployment& settings, int environment) {
    const auto found = settings.hosts.find(environment);
    return found != settings.hosts.end() && std::ranges::count(kEnvironments, environment) ? found->second
                                                                                           : Deployment::Hosts{};
}

}  // namespace

void Deployment::load(const JsonValue& file) {
    for (const auto& [environment, names] : file["hosts"].members()) {
        // Replaces the whole entry of that environment; entries the file does not name stay.
        hosts[Value(environment).as_int()] = {names["account"].as_string(), names["chat"].as_string()};
    }
    // The current value is the fallback, so a member that is left out changes nothing.
    account_port = file["account_port"].as_int(account_port);
    chat_port = file["chat_port"].as_int(chat_port);
    for (const auto& [name, text] : {std::pair{"resource_folder", &resource_folder},
                                     {"cipher_key", &cipher_key},
                                     {"java_package", &java_package},
                                     {"share_app_id", &share_app_id},
                                     {"share_app_secret", &share_app_secret},
                                     {"share_redirect_uri", &share_redirect_uri}}) {
        *text = file[name].as_string(*text);
    }
}

std::string Deployment::account_address(int environment) const {
    const std::string name = hosts_of(*this, environment).account;
    return name.empty() ? "" : fmt::format("http://{}:{}/account", name, account_port);
}

std::string Deployment::chat_address(int environment) const {
    // The test environment chats with the players of production.
    const Hosts names = hosts_of(*this, environment == kTest ? kProduction : environment);
    const std::string& name = names.chat.empty() ? names.account : names.chat;
    return name.empty() ? "" : fmt::format("ws://{}:{}/chator", name, chat_port);
}

Deployment& deployment() {
    return lasting<Deployment>();
}

}  // namespace vardel
