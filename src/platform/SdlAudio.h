// Sound through SDL's mixer.
#pragma once

#include <memory>

#include "engine/Host.h"

namespace platform {

/// Silent where there is no sound device.
std::shared_ptr<engine::Audio> open_audio();

}  // namespace platform
