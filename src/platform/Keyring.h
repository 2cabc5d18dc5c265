// Protected storage in the desktop's keyring. Where there is none, secrets last for this run only.
#pragma once

#include "engine/Host.h"

namespace platform {

class Keyring : public engine::Secrets {
public:
    /// Each profile has secrets of its own.
    explicit Keyring(std::string profile) : profile_(std::move(profile)) {}
    std::optional<std::string> get(const std::string& name) override;
    void set(const std::string& name, const std::string& secret) override;

private:
    std::string profile_;
};

}  // namespace platform
