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

    // Starts decoding "<assetFolder>/<name>.png" for each name, each on its own thread.
    static void Start(const std::string& assetFolder, const std::vector<std::string>& names);
    // True for a name Start was given that has not been taken yet.
    static bool Has(const std::string& name);
    // The decoded picture of that name, waiting for it if it is not ready; the caller frees it.
    // Null for a name not started, already taken, or unreadable.
    static SDL_Surface* Take(const std::string& name);
    // Waits for the workers and frees what was not taken.
    static void Release();
};

}  // namespace wenlo::engine::sdl
