// Opens the servers' replies, applies them to the store and tells the screens.
#pragma once

#include <string>
#include <string_view>

#include "core/Json.h"

namespace vardel {

class ReplyDispatcher {
public:
    /// A reply of any HTTP status. One that cannot be read ends the wait, unless no screen waits for it; a success is
    /// applied by its own cid, and when that is not `sent_cid` (when known) the wait of the request ends as well.
    /// `login_awaited` is false when the request is not the account request that the login waits for: a successful
    /// account reply to it then changes nothing.
    static void http_response_handle(int status, std::string_view body, bool waited = true, int sent_cid = 0,
                                     bool login_awaited = true);
    /// No reply came; `cid` is the request's, when known.
    static void http_response_error(const std::string& reason, int cid = 0);
    /// Applies the content of a successful reply, then posts reply_name(cid).
    static void handle_protocol(int cid, const JsonValue& content, bool waited = true);
    /// The account commands, whose replies bring a session.
    static bool opens_session(int cid);
};

}  // namespace vardel
