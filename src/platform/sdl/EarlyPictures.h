#pragma once
#include <string>
#include <vector>

struct SDL_Surface;

namespace wenlo::engine::sdl {

// Pictures decoded on worker threads while the window opens, for the texture cache to take
// when the first frame wants them: opening a window leaves the machine's other cores idle for
// longer than the largest picture takes to decode. Main thread, except the workers.
class EarlyPictures {
public:
    // The picture at `path` as RGBA32, the layout the renderer takes without converting; null
    // when it cannot be read. Any thread.
    static SDL_Surface* Decode(const std::string& path);
    // Halves an RGBA32 picture (freed here when it is) towards `wanted` pixels a unit, as
    // `HalvingsTo` counts; `density` follows. Any thread.
    static SDL_Surface* Halve(SDL_Surface* picture, float& density, float wanted);

    // Starts decoding "<assetFolder>/<name>.png" for each name, each on its own thread.
    static void Start(const std::string& assetFolder, const std::vector<std::string>& names);
    // The output's pixels per canvas unit, once the window is open (0, unknown, at first; kept
    // until changed): a picture decoded after it is halved to what the output shows before it
    // waits to be taken.
    static void SetOutputScale(float pixelsPerUnit);
    // True for a name Start was given that has not been taken yet.
    static bool Has(const std::string& name);
    // The decoded picture of that name, waiting for it if it is not ready; the caller frees it.
    // Null for a name not started, already taken, or unreadable. `density` is set to its
    // pixels per canvas unit.
    static SDL_Surface* Take(const std::string& name, float* density = nullptr);
    // Waits for the workers and frees what was not taken.
    static void Release();
};

}  // namespace wenlo::engine::sdl
