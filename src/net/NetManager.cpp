#include "net/NetManager.h"

#include <fmt/core.h>

#include <utility>

#include "core/ConfigManager.h"
#include "core/IMD5.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "engine/Lasting.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/ReplyDispatcher.h"
#include "net/Url.h"

namespace vardel {
namespace {

constexpr auto kScopeHeader = "Web-Scope: tolvek";
constexpr float kTimeoutSeconds = 60;
constexpr float kNewsSeconds = 60;

const LoginComp& login() {
    return *DataManager::Inst()->getLogin();
}

bool goes_to_account_server(int cid) {
    return cid == 999 || cid == 900 || cid == 901 || cid == 903;
}

std::string signed_url(const std::string& base, const std::string& sid, int cid, const std::string& sign) {
    if (!url::is_base(base) || !url::is_plain_value(sid)) return {};
    return fmt::format("{}?sid={}&cid={}&sign={}", base, sid, cid, sign);
}

}  // namespace

NetManager* NetManager::Inst() {
    return &lasting<NetManager>();
}

void NetManager::start_check_news() {
    cancel(&NetManager::update_910);
    every(kNewsSeconds, &NetManager::update_910);
}

void NetManager::update_910() {
    polling_ = true;
    check_news_910();
}

void NetManager::post_data(int cid, const std::string& body) {
    const std::string sign = generate_sign(cid, body);
    const std::string& sid = login().obtain_sid();
    std::string address =
        goes_to_account_server(cid) ? obtain_login_url(sid, cid, sign) : obtain_game_url(sid, cid, sign);
    // No screen waits for the news poll: it must neither carry the wait overlay of an answered request onto the
    // next scene, nor end the wait of another request when it fails or its reply cannot be read.
    const bool waited = !std::exchange(polling_, false);
    const auto failed = [this, cid, waited](const HttpResponse& response) {
        if (waited) return requestFailed(response, cid);
        log_warning("the news poll failed: {}", response.error);
    };
    // Only the newest account request is the login's: the late answer to one it replaced must not open a session.
    const int login = ReplyDispatcher::opens_session(cid) ? (awaited_login_ = ++logins_sent_) : 0;
    requests_out_ += waited;
    if (address.empty()) {
        return stage().deliver([this, failed, waited] {
            requests_out_ -= waited;
            failed({.error = "the server has no address"});
        });
    }

    host().http->post({std::move(address), {kScopeHeader}, body, kTimeoutSeconds},
                      [this, failed, waited, cid, login](const HttpResponse& response) {
                          requests_out_ -= waited;
                          const bool awaited = login != 0 && login == awaited_login_;
                          if (awaited) awaited_login_ = 0;
                          // A replaced login's late failure or refusal would end the newer one's wait, or throw the
                          // player out of the session that the newer one opened.
                          if (login != 0 && !awaited) return log_warning("an answer came to a replaced login");
                          if (response.status == 0) return failed(response);
                          requestFinished(response, waited, cid, awaited);
                      });
}

std::string NetManager::generate_sign(int, const std::string& body) const {
    const std::string text = login().obtain_sid() + body + login().obtain_skey();
    IMD5 digest;
    digest.GenerateMD5(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return digest.ToString();
}

std::string NetManager::obtain_login_url(const std::string& sid, int cid, const std::string& sign) const {
    return signed_url(ConfigManager::Inst()->login_addr, sid, cid, sign);
}

std::string NetManager::obtain_game_url(const std::string& sid, int cid, const std::string& sign) const {
    return signed_url(login().obtain_game_addr(), sid, cid, sign);
}

void NetManager::requestFinished(const HttpResponse& response, bool waited, int cid, bool login_awaited) {
    ReplyDispatcher::http_response_handle(response.status, response.body, waited, cid, login_awaited);
}

void NetManager::requestFailed(const HttpResponse& response, int cid) {
    ReplyDispatcher::http_response_error(response.error, cid);
}

}  // namespace vardel
