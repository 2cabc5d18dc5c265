/*
 * Runs the server as a program of its own until SIGINT or SIGTERM arrives. The main thread sets up
 * the server and its listener, prints their addresses and then sleeps in sigwait. An exception on
 * the way ends the program with a message and exit code 1.
 */
#include <fmt/core.h>
#include <signal.h>

#include <CLI/CLI.hpp>

#include "server/Listener.h"
#include "server/Server.h"

namespace {

using namespace vardel::server;

void serve_until_stopped(const Options& options, Ports ports) {
    // Blocked before the listener's thread starts, so that only sigwait sees them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    Server server(options);
    // Declared after the server that it uses, so it is destroyed first.
    const Listener listener(server, ports);
    // Asks the listener for the addresses, since port 0 lets it pick a free port.
    fmt::print("Listening on {} and {}\n", listener.account_url(), listener.chat_url());
    // Output to a pipe is buffered, and a waiting reader would otherwise not see the line.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stop_signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    Options options{.data_dir = "vardel-server-data", .res_dir = VARDEL_RES_DIR};
    Ports ports;
    CLI::App app("Vardel's local account, game and chat server.");
    app.option_defaults()->always_capture_default();
    app.add_option("--data-dir", options.data_dir, "The folder that holds the database");
    app.add_option("--res", options.res_dir, "The game's resource tree")->check(CLI::ExistingDirectory);
    app.add_option("--port", ports.http, "The port for accounts and the game; 0 picks a free one");
    app.add_option("--chat-port", ports.chat, "The port for the chat; 0 picks a free one");
    CLI11_PARSE(app, argc, argv);

    try {
        serve_until_stopped(options, ports);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vardel-server: {}\n", error.what());
        return 1;
    }
}
