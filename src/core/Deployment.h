// The settings that come with one installation of the game. The program may change them before launch.
#pragma once

#include <map>
#include <string>

#include "core/Json.h"

namespace vardel {

struct Deployment {
    /// The environment whose servers run on this machine.
    static constexpr int kLocal = 127;

    /// Takes the members that `file` has, under the names below; "hosts" is {"NUMBER": {"account", "chat"}}.
    void load(const JsonValue& file);
    /// Empty for an environment that does not exist or has no host.
    std::string account_address(int environment) const;
    std::string chat_address(int environment) const;

    struct Hosts {
        std::string account;
        /// Where empty, the chat runs on the account host.
        std::string chat;
    };
    std::map<int, Hosts> hosts{{kLocal, {"127.0.0.1", ""}}};
    int account_port = 9765;
    int chat_port = 20168;

    std::string resource_folder = "res/";
    /// Deciphers the data files: six lowercase letters.
    std::string cipher_key = "vardel";
    /// Where the classes of the Java part live.
    std::string java_package = "com/vardel/game";

    // For the sharing kit.
    std::string share_app_id;
    std::string share_app_secret;
    std::string share_redirect_uri;
};

Deployment& deployment();

}  // namespace vardel
