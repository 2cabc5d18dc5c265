/*
 * Finds the resource and data folders, checks them and hands them to the engine, and turns a size
 * given as text into numbers. Nothing here retries: a folder or size that won't do ends in an
 * exception.
 */
#include "platform/Setup.h"

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Files.h"
#include "platform/FileSettings.h"

namespace platform {

namespace fs = std::filesystem;

// Goes up twice from the executable: /opt/game/bin/run gives /opt/game/name. If the link can't be
// read the path is empty, and the bare name is left, relative to the working directory.
std::string beside_program(const std::string& name) {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / name;
}

std::string default_data_folder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    if (data_home && data_home[0] == '/') return fs::path(data_home) / "vardel";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/vardel";
}

void check_resource_folder(const std::string& folder) {
    if (access((folder + "/conf/conf").c_str(), R_OK) != 0) {
        throw std::runtime_error(fmt::format("{} is not a resource folder: it has no conf/conf", folder));
    }
}

void use_folders(const std::string& resources, const std::string& data) {
    std::error_code error;
    // create_directories is true only when it made the folder, so one that was there already keeps
    // its permissions.
    if (fs::create_directories(data, error)) fs::permissions(data, fs::perms::owner_all, error);
    if (error || access(data.c_str(), W_OK) != 0) {
        throw std::runtime_error(fmt::format("cannot write to the data folder {}", data));
    }
    // canonical throws for a missing path, so it has to follow the creation.
    const fs::path folder = fs::canonical(data);
    engine::files().add_search_folder(resources);
    engine::files().set_writable_folder(folder / "");
    engine::host().settings = std::make_shared<FileSettings>(folder / "settings.json");
}

engine::Size parse_size(const std::string& text) {
    constexpr int kShortest = 100, kLongest = 8000;
    int width = 0, height = 0;
    char more = 0;
    // The %c catches trailing text: "800x600" fills two fields, "800x600a" three. Five digits at
    // most keep the numbers within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &more) != 2 || std::min(width, height) < kShortest ||
        std::max(width, height) > kLongest) {
        throw std::runtime_error(fmt::format("{} is not a size: give WxH, each {} to {}", text, kShortest, kLongest));
    }
    return {width, height};
}

}  // namespace platform
