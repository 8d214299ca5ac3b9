#include "platform/sdl/OpaqueArea.h"

#include <SDL_pixels.h>
#include <SDL_surface.h>

#include <algorithm>
#include <cstdint>

namespace wenlo::engine::sdl {

namespace {

// Margin kept from non-opaque pixels, for linear sampling between pixels.
constexpr int MARGIN = 2;

uint8_t AlphaAt(const SDL_Surface& s, int x, int y) {
    return static_cast<const uint8_t*>(s.pixels)[y * s.pitch + x * 4 + 3];
}

bool AllOpaque(const SDL_Surface& s, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (AlphaAt(s, x, y) != 255) return false;
    return true;
}

}  // namespace

bool FindOpaqueArea(const SDL_Surface& s, SDL_FRect& uvs) {
    if (s.format->format != SDL_PIXELFORMAT_RGBA32 || s.w < 8 || s.h < 8) return false;
    int cx = s.w / 2, cy = s.h / 2;
    if (AlphaAt(s, cx, cy) != 255) return false;
    // The opaque run through the middle row and column, then shrunk towards the middle until
    // all of it is opaque (rounded corners cut the first guess).
    int x0 = cx, x1 = cx + 1, y0 = cy, y1 = cy + 1;
    while (x0 > 0 && AlphaAt(s, x0 - 1, cy) == 255) --x0;
    while (x1 < s.w && AlphaAt(s, x1, cy) == 255) ++x1;
    while (y0 > 0 && AlphaAt(s, cx, y0 - 1) == 255) --y0;
    while (y1 < s.h && AlphaAt(s, cx, y1) == 255) ++y1;
    x0 += MARGIN;
    y0 += MARGIN;
    x1 -= MARGIN;
    y1 -= MARGIN;
    for (int round = 0; round < 8 && x0 < x1 && y0 < y1; ++round) {
        // The margin round the rectangle must be opaque as well.
        if (AllOpaque(s, std::max(0, x0 - MARGIN), std::max(0, y0 - MARGIN), std::min(s.w, x1 + MARGIN),
                      std::min(s.h, y1 + MARGIN))) {
            uvs = {static_cast<float>(x0) / s.w, static_cast<float>(y0) / s.h, static_cast<float>(x1 - x0) / s.w,
                   static_cast<float>(y1 - y0) / s.h};
            return true;
        }
        x0 += std::max(1, (cx - x0) / 5);
        y0 += std::max(1, (cy - y0) / 5);
        x1 -= std::max(1, (x1 - cx) / 5);
        y1 -= std::max(1, (y1 - cy) / 5);
    }
    return false;
}

}  // namespace wenlo::engine::sdl
