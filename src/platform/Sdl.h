// SDL, with handles for what it hands out.
#pragma once

#include <SDL.h>

#include "platform/Handle.h"

namespace platform {

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_BGRA32;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

}  // namespace platform
