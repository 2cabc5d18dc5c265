// Feeds the chat one frame at a time. The history is kept between frames, so that it gets trimmed too.
#include <cstdint>
#include <cstdlib>

#include "data/ChatComp.h"
#include "data/DataManager.h"
#include "net/WSManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vardel;
    WSManager::Inst()->on_message({reinterpret_cast<const char*>(data), size});
    const ChatComp& chat = *DataManager::Inst()->getChat();
    if (chat.getItems().size() >= 200 || chat.getShoutItems().size() > chat.getItems().size()) std::abort();
    return 0;
}
