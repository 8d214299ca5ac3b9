#pragma once
#include <string>

struct SDL_Surface;

namespace wenlo::engine::sdl {

// PNG files read and written through libpng itself. The game ships only PNGs, and SDL_image
// would bring the loaders of seven other formats and their libraries into every start.
class PngFile {
public:
    // The picture as an RGBA32 surface (the layout the renderer takes as it is), or null with
    // SDL's error set when the file cannot be read. Any thread.
    static SDL_Surface* Load(const std::string& path);
    // Writes an RGBA32 surface; false with SDL's error set when it cannot.
    static bool Save(SDL_Surface* surface, const std::string& path);
};

}  // namespace wenlo::engine::sdl
