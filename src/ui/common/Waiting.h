// A request under the wait overlay: the overlay goes up as the request leaves and comes down as its reply arrives,
// before the screen reads the store again.
#pragma once

#include <functional>
#include <type_traits>

#include "core/Notifications.h"
#include "core/Prelude.h"
#include "ui/common/Loading2.h"

namespace vardel {

class Waiting {
public:
    /// Shows the overlay on the running scene, then sends.
    static void send(const std::function<void()>& request) {
        Loading2::Inst()->show_loading();
        request();
    }
    /// Observes the reply to `cid` for `owner`: the overlay goes, then the handler runs, with the reply's object if it
    /// takes one. A node observes only while it is on the stage, so it calls this from its enter hook.
    template <class F>
    static void on_reply(Owner& owner, int cid, F handler) {
        owner.observe(reply_name(cid), [handler = std::move(handler)](const Value& reply) mutable {
            Loading2::Inst()->remove();
            if constexpr (std::is_invocable_v<F&, const Value&>) {
                handler(reply);
            } else {
                handler();
            }
        });
    }
};

}  // namespace vardel
