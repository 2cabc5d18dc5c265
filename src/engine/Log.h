// The log: plain formatted lines.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, MissingResource };

void write_log(LogLevel level, std::string_view line);
/// Without a sink, everything but Info goes to standard error.
void set_log_sink(std::function<void(LogLevel, std::string_view)> sink);

template <class... Args>
void log_info(fmt::format_string<Args...> format, Args&&... args) {
    write_log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void log_warning(fmt::format_string<Args...> format, Args&&... args) {
    write_log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports a missing or broken resource, once for each name.
void log_missing(std::string_view name);

}  // namespace engine
