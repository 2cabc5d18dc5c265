// The game on a desktop, with the local server inside it.
#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AppDelegate.h"
#include "core/Deployment.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/BeastSockets.h"
#include "platform/CurlHttp.h"
#include "platform/Keyring.h"
#include "platform/Phone.h"
#include "platform/SdlAudio.h"
#include "platform/Setup.h"
#include "platform/Window.h"
#include "server/Listener.h"
#include "server/Server.h"

namespace vardel {
namespace {

namespace fs = std::filesystem;

struct Options {
    // The defaults are worked out when the object is made, before the command line is parsed, so
    // the help text can show them.
    std::string res = platform::beside_program("res");
    std::string data_dir = platform::default_data_folder();
    std::string size = "640x1136";
    bool no_server = false;
    bool verbose = false;
};

// A missing file is normal and leaves the deployment's values as they are. A file that is there
// but cannot be parsed stops the start instead of being ignored.
void load_deployment(const fs::path& file) {
    if (!fs::exists(file)) return;
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    const auto json = JsonValue::parse(text.str());
    if (!json) throw std::runtime_error(file.string() + " is not JSON");
    deployment().load(*json);
}

// Keeps the server alive as long as the window plays. If the port is taken, listener_ stays empty
// and the game reaches the other server through the same ports; any other error goes on to main.
class LocalServer {
public:
    explicit LocalServer(const Options& options)
        : server_({.data_dir = options.data_dir + "/server", .res_dir = options.res}) {
        try {
            listener_.emplace(server_, server::Ports{static_cast<std::uint16_t>(deployment().account_port),
                                                     static_cast<std::uint16_t>(deployment().chat_port)});
        } catch (const server::PortInUse&) {
            log_warning("a server is listening already, so this window plays on that one");
        }
    }

private:
    // The listener refers to the server, so the server must be declared first: it is then built
    // before the listener and destroyed after it.
    server::Server server_;
    std::optional<server::Listener> listener_;
};

void fill_host(const Options& options) {
    host().java = std::make_shared<platform::Phone>();
    host().audio = platform::open_audio();
    host().http = std::make_shared<platform::CurlHttp>();
    host().sockets = std::make_shared<platform::BeastSockets>();
    // canonical throws for a path that does not exist, so the data folder must be there by now.
    host().secrets = std::make_shared<platform::Keyring>(fs::canonical(options.data_dir));
}

// The order matters: the folders are set first, then the deployment is read, then the server
// starts on its ports, and the game launches last.
void play(const Options& options) {
    platform::check_resource_folder(options.res);
    platform::Window window("Vardel", platform::parse_size(options.size));
    platform::use_folders(options.res, options.data_dir);
    load_deployment(options.data_dir + "/deployment.json");
    // Set after the file is loaded, so the command line's folder wins over one named there.
    deployment().resource_folder = options.res;

    std::optional<LocalServer> local_server;
    if (!options.no_server) local_server.emplace(options);
    fill_host(options);
    seed_random(host().clock->seconds());

    AppDelegate application;
    application.launch();
    // Returns when the window is done; the settings are written out after that, so changes made
    // during play are included.
    window.run(application);
    settings().flush();
    // Lets go of the platform services while the window and the local server still exist; those
    // two are destroyed at the end of this function.
    host() = Host();
}

}  // namespace
}  // namespace vardel

int main(int argc, char** argv) {
    vardel::Options options;
    CLI::App app("Vardel, a game of fashion and office life.");
    // Must come before the options are added, since each takes over the defaults that hold at that
    // moment.
    app.option_defaults()->always_capture_default();
    app.add_option("--res", options.res, "The resource tree");
    app.add_option("--data-dir", options.data_dir, "The folder for the settings and the local server's state");
    app.add_option("--size", options.size, "The window's size, WxH");
    app.add_flag("--no-server", options.no_server, "Do not start the local server");
    app.add_flag("--verbose", options.verbose, "Print the whole log");

    // Writing to a connection that the other side has closed would otherwise kill the process; now
    // the write just fails with an error.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        app.parse(argc, argv);
        // Installed before play, so the log of the start is printed too.
        if (options.verbose) {
            engine::set_log_sink([](engine::LogLevel, std::string_view line) { fmt::print(stderr, "{}\n", line); });
        }
        vardel::play(options);
    } catch (const CLI::Success& help) {
        // CLI11 reports --help by throwing. Success is a std::exception as well, so it must be
        // caught first, or asking for help would count as a failure with exit code 1.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vardel: {}\n", error.what());
        return 1;
    }
}
