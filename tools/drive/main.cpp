// Plays a script against the real game, without a window and on a virtual clock.
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "core/Json.h"
#include "drive/Commands.h"
#include "drive/Sight.h"
#include "platform/Setup.h"

namespace {

using namespace drive;
using engine::Value;

// Carries the rig's state and the next line through the environment, which execv passes on to the
// new process.
constexpr char kHandoverVariable[] = "VARDEL_DRIVE_HANDOVER";

/// The game's managers last as long as their process, so only a new process starts them afresh.
[[noreturn]] void restart(Rig& rig, std::size_t next_line, char** argv) {
    Value handover = rig.hand_over();
    handover.set("line", next_line);
    setenv(kHandoverVariable, vardel::write_json(handover).c_str(), 1);
    // execv discards whatever is still in the stdio buffer, so the output so far is written out
    // first.
    std::fflush(stdout);
    // Returns only on failure. The same argv makes the new process read the same options and
    // script again.
    execv("/proc/self/exe", argv);
    fail("cannot restart");
}

int play(const Options& options, const std::string& file, char** argv) {
    const std::vector<Line> script = read_script(file);
    const char* handed = std::getenv(kHandoverVariable);
    const Value handover = handed ? to_value(handed) : Value();
    Rig rig(options, handover);
    // After a restart the loop resumes at the line handed over, not at the top.
    for (std::size_t index = handover["line"].as_int(); index < script.size(); ++index) {
        const Line& line = script[index];
        if (options.trace) fmt::print("> {}\n", line.text);
        try {
            const Words words(line.text);
            // index + 1 steps past the restart itself, which would otherwise repeat without end: a
            // restart at index 4 resumes at 5.
            if (words.peek() == "restart") restart(rig, index + 1, argv);
            run_command(rig, words);
        } catch (const std::exception& error) {
            // Shows what was on the stage when the command failed. The flush puts this ahead of
            // the message on stderr when both go to one place.
            print_visible_nodes();
            std::fflush(stdout);
            fmt::print(stderr, "{}: {}\n  failed: {}\n", line.place, line.text, error.what());
            return EXIT_FAILURE;
        }
    }
    // A script whose commands all succeeded still fails if the rig has counted findings.
    if (rig.findings > 0) {
        std::fflush(stdout);
        fmt::print(stderr, "{}: the checks found {} faults in the shots above\n", file, rig.findings);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

// Catches what happens outside a script line, such as an unreadable script or a rig that cannot be
// built; play reports the errors of single lines itself.
int main(int argc, char** argv) try {
    Options options{.resources = platform::beside_program("res"), .shots = platform::beside_program("shots")};
    std::string script;
    CLI::App command_line("Plays a script against the game. tools/drive/README.md lists the commands.");
    command_line.add_option("--res", options.resources, "The resource folder");
    command_line.add_option("--data-dir", options.data, "The data folder; a fresh one by default");
    command_line.add_option("--shots", options.shots, "Where screenshots go");
    command_line.add_option("--size", options.size, "The screen's size, WxH");
    command_line.add_option("--seed", options.seed, "The seed of the random numbers");
    command_line.add_flag("--no-server", options.no_server, "Use real sockets to the configured addresses");
    command_line.add_flag("--trace", options.trace, "Print commands, requests, replies and the log");
    command_line.add_option("SCRIPT", script, "The script")->required();
    // The macro returns from main by itself on --help or bad arguments, so play runs only with a
    // complete command line.
    CLI11_PARSE(command_line, argc, argv);
    return play(options, script, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "vardel-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
