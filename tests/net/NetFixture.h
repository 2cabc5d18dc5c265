// A fresh store, a clock that stands at 1000, and replies made by hand.
#pragma once

#include <fmt/core.h>

#include "core/ConfigManager.h"
#include "core/CoreFixture.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "net/NetManager.h"
#include "net/ReplyDispatcher.h"
#include "net/WSManager.h"

namespace vardel {

inline const Texts kGaveUp = {"end wait", "toast 網路連線失敗，請稍後再試"};

// Drives the process-wide managers, which outlast a test. The destructor therefore cancels pending
// timers and purges the store, so that nothing leaks into the next test.
class NetTest : public CoreTest {
protected:
    NetTest() {
        struct StoppedClock : Clock {
            double now() const override { return 1000.5; }
        };
        host().clock = std::make_shared<StoppedClock>();
    }
    ~NetTest() override {
        net->cancel_timers();
        DataManager::purge();
    }

    // The content goes into the envelope as raw JSON, so a string must bring its own quotes. A
    // code other than 0 marks a refusal.
    static void reply(int cid, std::string_view content, int code = 0) {
        ReplyDispatcher::http_response_handle(
            200, fmt::format(R"({{"code":{},"cid":{},"content":{}}})", code, cid, content));
    }
    // Opens a session through a normal login reply, so the address is checked as any other would
    // be.
    static void sign_in(std::string_view address) {
        reply(900, fmt::format(R"({{"sid": "S1", "skey": "K1", "addr": "{}"}})", address));
    }

    NetManager* net = NetManager::Inst();
    WSManager* chat = WSManager::Inst();
    DataManager* store = DataManager::Inst();
};

}  // namespace vardel
