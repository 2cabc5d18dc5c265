/*
 * Passes each line to the installed sink or, without one, to standard error, and remembers
 * reported names in one process-long state.
 */
#include "engine/Log.h"

#include <cstdio>
#include <set>
#include <string>

#include "engine/Lasting.h"

namespace engine {
namespace {
struct LogState {
    std::function<void(LogLevel, std::string_view)> sink;
    std::set<std::string> missing;
};
}  // namespace

void write_log(LogLevel level, std::string_view line) {
    if (const auto& sink = lasting<LogState>().sink) {
        sink(level, line);
    } else if (level != LogLevel::Info) {
        // The view need not end in a zero, so the precision bounds what is read.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void set_log_sink(std::function<void(LogLevel, std::string_view)> sink) {
    lasting<LogState>().sink = std::move(sink);
}

void log_missing(std::string_view name) {
    // emplace() reports false for a name already in the set.
    if (!lasting<LogState>().missing.emplace(name).second) return;
    write_log(LogLevel::MissingResource, fmt::format("missing or broken resource: {}", name));
}

}  // namespace engine
