// Lets the game use the engine's names unqualified.
#pragma once

#include "engine/Object.h"
#include "engine/Value.h"

namespace vardel {
using namespace engine;
}
