// Feeds the reply envelope and its dispatcher: each line of the input is one reply to the same fresh store.
#include <cstdint>

#include "core/StringUtil.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/ReplyDispatcher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vardel;
    set_log_sink([](LogLevel, std::string_view) {});
    std::vector<std::string> replies;
    SplitString(replies, {reinterpret_cast<const char*>(data), size}, '\n');
    for (const std::string& reply : replies) {
        ReplyDispatcher::http_response_handle(200, reply);
        stage().tick(1);
    }
    DataManager::purge();
    return 0;
}
