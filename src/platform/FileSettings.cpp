/*
 * Loads settings from a JSON file and writes them back whole when they have changed. values_ holds
 * the current settings and stored_ those last read or written, and flush() compares the two.
 */
#include "platform/FileSettings.h"

#include <json/json.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"

namespace platform {

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::optional<Value> read_settings(const std::string& file) {
    Json::Value json;
    try {
        // A missing file fails here like a broken one; the constructor tells them apart by whether
        // the file exists.
        std::ifstream(file) >> json;
    } catch (const Json::Exception&) {
        return {};
    }
    if (!json.isObject()) return {};
    Value values = Value::dict();
    for (const std::string& key : json.getMemberNames()) {
        const Json::Value& member = json[key];
        // Members of other kinds, such as lists and fractions, are left out and so are missing
        // from the next write.
        if (member.isBool()) values.set(key, member.asBool());
        if (member.isInt64()) values.set(key, member.asInt64());
        if (member.isString()) values.set(key, member.asString());
    }
    return values;
}

void set_aside(const std::string& file) {
    std::error_code error;
    std::string aside = file + ".damaged";
    // Tries ".damaged", then ".damaged2", ".damaged3" and so on, so that an earlier copy is kept.
    for (int copy = 2; fs::exists(aside, error); ++copy) aside = fmt::format("{}.damaged{}", file, copy);
    fs::rename(file, aside, error);
    log_warning("the settings were damaged and have been moved to {}", aside);
}

bool replace_file(const std::string& file, const std::string& bytes) {
    // The draft lies beside the file, so that rename() stays within one file system and replaces
    // the old content in one step.
    std::string draft = file + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());  // Owner-only from the start.
    if (descriptor < 0) return false;
    // A short write counts as a failure. The data is synced before the rename, so the file's name
    // does not come to stand for content not yet on the disk.
    const bool written = write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(descriptor) == 0;
    // close() comes first, so the descriptor is released even when the writing failed.
    if (close(descriptor) == 0 && written && rename(draft.c_str(), file.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

}  // namespace

FileSettings::FileSettings(std::string file) : file_(std::move(file)) {
    if (const auto values = read_settings(file_)) {
        values_ = *values;
    } else if (std::error_code error; fs::exists(file_, error)) {
        set_aside(file_);
    }
    stored_ = values_;
}

void FileSettings::flush() {
    if (values_ == stored_) return;
    Json::Value json(Json::objectValue);
    for (const auto& [key, value] : values_.entries()) {
        json[key] = value.is_bool()  ? Json::Value(value.as_bool())
                    : value.is_int() ? Json::Value(Json::Int64{value.as_int64()})
                                     : Json::Value(value.as_string());
    }
    // After a failure stored_ stays as it was, so the next flush() tries again.
    if (!replace_file(file_, json.toStyledString())) return log_warning("cannot write the settings to {}", file_);
    stored_ = values_;
}

}  // namespace platform
