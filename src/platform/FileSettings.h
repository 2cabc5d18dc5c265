// The stored settings as one owner-only JSON file, which is replaced atomically.
#pragma once

#include <string>

#include "engine/Host.h"

namespace platform {

class FileSettings : public engine::Settings {
public:
    /// A damaged file is set aside, with a warning.
    explicit FileSettings(std::string file);
    void flush() override;

private:
    std::string file_;
    engine::Value stored_;
};

}  // namespace platform
