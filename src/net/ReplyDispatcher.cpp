// The envelope of a reply, and every way in which a request can fail.
#include "net/ReplyDispatcher.h"

#include <fmt/core.h>

#include <optional>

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

void announce_given_up(int cid) {
    post(notify::kRequestGaveUp, cid > 0 ? Value(cid) : Value());
}

void give_up(const std::string& message, int cid = 0) {
    shell().end_wait();
    shell().toast(message);
    announce_given_up(cid);
}

/// "content" read as text: absent reads as empty, a number as its digits and a flag as true or false.
std::optional<std::string> as_text(const JsonValue& content) {
    if (content.is_null()) return std::string();
    if (content.is_string()) return content.as_string();
    if (content.is_integer()) return std::to_string(content.as_int64());
    if (content.is_number()) return fmt::format("{}", content.as_double());
    if (content.is_bool()) return content.as_bool() ? "true" : "false";
    return std::nullopt;
}

void return_to_account_login(const std::string& message) {
    DataManager::Inst()->setAutoLogin(0);
    DataManager::Inst()->setHasLogin(false);
    shell().return_to_login(LoginScreen::Account, message);
}

}  // namespace

bool ReplyDispatcher::opens_session(int cid) {
    return cid == 900 || cid == kAccountLogin || cid == 903;
}

void ReplyDispatcher::http_response_handle(int status, std::string_view body, bool waited, int sent_cid,
                                           bool login_awaited) {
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
        // A late answer to an account request that a newer one has replaced, or to none, would replace the session
        // under the player, and with it the game server's address: it changes nothing.
        if (opens_session(cid) && !login_awaited) {
            log_warning("an account reply came that no login waits for");
        } else {
            // The reply's own cid selects the handler, whatever was sent.
            handle_protocol(cid, reply["content"], waited);
        }
        // A success that names another command leaves the request it came to unanswered: its wait would never end.
        // Nothing failed, so there is no toast.
        if (waited && sent_cid > 0 && cid != sent_cid) {
            log_warning("the reply to {} names {}", sent_cid, cid);
            shell().end_wait();
            announce_given_up(sent_cid);
        }
        return;
    }
    if (code == kSessionExpired) {
        store->setAutoLogin(1);
        return store->relogin();
    }
    // An object or an array is no text: it is told as an unreadable reply is.
    const std::string message = as_text(reply["content"]).value_or(kNetworkFailed);
    // No screen waits for the news poll: its refusal is shown, but must not end the wait of another request.
    if (waited) {
        give_up(message, cid);
        post(notify::kRequestRefused, Value(cid));
    } else {
        shell().toast(message);
    }
    if (cid == kAccountLogin) return_to_account_login(message);
}

void ReplyDispatcher::http_response_error(const std::string& reason, int cid) {
    log_warning("a request failed: {}", reason);
    give_up(kNetworkFailed, cid);
}

}  // namespace vardel
