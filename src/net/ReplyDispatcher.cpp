// The envelope of a reply, and every way in which a request can fail.
#include "net/ReplyDispatcher.h"

#include "core/Notifications.h"
#include "core/Shell.h"
#include "data/DataManager.h"
#include "engine/Log.h"

namespace vardel {
namespace {

constexpr int kHttpOk = 200;
constexpr int kSessionExpired = 11000;
constexpr int kAccountLogin = 901;
constexpr auto kNetworkFailed = "網路連線失敗，請稍後再試";

/// A code that cannot be read must not pass for 0, which is success.
bool is_absent_or_int(const JsonValue& member) {
    return member.is_null() || (member.is_number() && member.as_double() == member.as_int());
}

bool is_envelope(const JsonValue& reply) {
    return !reply.is_null() && reply.is_object() && is_absent_or_int(reply["code"]) && is_absent_or_int(reply["cid"]);
}

void give_up(const std::string& message, int cid = 0) {
    shell().end_wait();
    shell().toast(message);
    post(notify::kRequestGaveUp, cid > 0 ? Value(cid) : Value());
}

void return_to_account_login(const std::string& message) {
    DataManager::Inst()->setAutoLogin(0);
    DataManager::Inst()->setHasLogin(false);
    shell().return_to_login(LoginScreen::Account, message);
}

}  // namespace

void ReplyDispatcher::http_response_handle(int status, std::string_view body, bool waited, int sent_cid) {
    DataManager* store = DataManager::Inst();
    if (status != kHttpOk) {
        if (store->getHasLogin()) return http_response_error(fmt::format("status {}", status));
        return return_to_account_login({});
    }
    const JsonValue reply = JsonValue::parse(body).value_or(JsonValue());
    const int code = reply["code"].as_int();
    const int cid = reply["cid"].as_int();
    if (!is_envelope(reply)) {
        if (waited) return http_response_error("the reply is unreadable", sent_cid);
        return log_warning("an unreadable reply came to a request that no screen waits for");
    }
    if (code == 0) {
        // The reply's own cid selects the handler, whatever was sent.
        handle_protocol(cid, reply["content"]);
        // A success that names another command leaves the request it came to unanswered: end that wait.
        if (waited && sent_cid > 0 && cid != sent_cid) http_response_error("the reply names another command", sent_cid);
        return;
    }
    if (code == kSessionExpired) {
        store->setAutoLogin(1);
        return store->relogin();
    }
    // An error's content that is not a text breaks the envelope: it is told as an unreadable reply is.
    const std::string message = reply["content"].as_string(kNetworkFailed);
    give_up(message, cid);
    post(notify::kRequestRefused, Value(cid));
    if (cid == kAccountLogin) return_to_account_login(message);
}

void ReplyDispatcher::http_response_error(const std::string& reason, int cid) {
    log_warning("a request failed: {}", reason);
    give_up(kNetworkFailed, cid);
}

}  // namespace vardel
