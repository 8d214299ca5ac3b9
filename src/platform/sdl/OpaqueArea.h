#pragma once
#include <SDL_rect.h>

struct SDL_Surface;

namespace wenlo::engine::sdl {

// An upright rectangle round the middle of an RGBA32 picture whose every pixel is opaque, in
// uvs (0..1, y from the top), kept two pixels clear of anything that is not, so sampling
// between pixels stays opaque too. False when the middle itself is not opaque.
bool FindOpaqueArea(const SDL_Surface& rgba, SDL_FRect& uvs);

}  // namespace wenlo::engine::sdl
