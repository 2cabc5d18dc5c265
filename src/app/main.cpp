// The game on a desktop, with the local server inside it.
#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AppDelegate.h"
#include "core/Deployment.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/BeastSockets.h"
#include "platform/CurlHttp.h"
#include "platform/DesktopPhone.h"
#include "platform/FileSettings.h"
#include "platform/Keyring.h"
#include "platform/SdlAudio.h"
#include "platform/Window.h"
#include "server/Listener.h"
#include "server/Server.h"

namespace vardel {
namespace {

namespace fs = std::filesystem;

struct Options {
    std::string res = VARDEL_RES_DIR;
    std::string data_dir = platform::user_data_folder("vardel");
    std::string size = "640x1136";
    bool no_server = false;
    bool verbose = false;
};

Size parse_size(const std::string& text) {
    constexpr int kShortestSide = 100, kLongestSide = 8000;
    int width = 0, height = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 ||
        std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
        throw std::runtime_error("--size takes WxH, such as 640x1136");
    }
    return {width, height};
}

void load_deployment(const fs::path& file) {
    if (!fs::exists(file)) return;
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    const auto json = JsonValue::parse(text.str());
    if (!json) throw std::runtime_error(file.string() + " is not JSON");
    deployment().load(*json);
}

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
    server::Server server_;
    std::optional<server::Listener> listener_;
};

void fill_host(const Options& options, platform::Window& window) {
    const auto phone = std::make_shared<platform::DesktopPhone>(deployment().java_package);
    // The desktop's own box may have no Chinese font.
    phone->confirm_exit = [&window] { return window.ask("Quit Vardel?", "Quit", "Keep playing"); };
    phone->announce = [](const std::string& text) { log_warning("{}", text); };
    host().java = phone;
    host().audio = platform::open_audio();
    host().http = std::make_shared<platform::CurlHttp>();
    host().sockets = std::make_shared<platform::BeastSockets>();
    host().settings = std::make_shared<platform::FileSettings>(options.data_dir + "/settings.json");
    host().secrets = std::make_shared<platform::Keyring>(fs::canonical(options.data_dir));
}

void play(const Options& options) {
    if (!fs::exists(fs::path(options.res) / "conf/conf")) {
        throw std::runtime_error(options.res + " is not a resource folder: it has no conf/conf");
    }
    platform::Window window("Vardel", parse_size(options.size));
    if (fs::create_directories(options.data_dir)) fs::permissions(options.data_dir, fs::perms::owner_all);
    load_deployment(options.data_dir + "/deployment.json");
    deployment().resource_folder = options.res;
    files().set_writable_folder(options.data_dir);

    std::optional<LocalServer> local_server;
    if (!options.no_server) local_server.emplace(options);
    fill_host(options, window);
    seed_random(host().clock->seconds());

    AppDelegate application;
    application.launch();
    window.run(application);
    settings().flush();
    host() = Host();
}

}  // namespace
}  // namespace vardel

int main(int argc, char** argv) {
    vardel::Options options;
    CLI::App app("Vardel, a game of fashion and office life.");
    app.option_defaults()->always_capture_default();
    app.add_option("--res", options.res, "The resource tree");
    app.add_option("--data-dir", options.data_dir, "The folder for the settings and the local server's state");
    app.add_option("--size", options.size, "The window's size, WxH");
    app.add_flag("--no-server", options.no_server, "Do not start the local server");
    app.add_flag("--verbose", options.verbose, "Print the whole log");

    std::signal(SIGPIPE, SIG_IGN);
    try {
        app.parse(argc, argv);
        if (options.verbose) {
            engine::set_log_sink([](engine::LogLevel, std::string_view line) { fmt::print(stderr, "{}\n", line); });
        }
        vardel::play(options);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vardel: {}\n", error.what());
        return 1;
    }
}
