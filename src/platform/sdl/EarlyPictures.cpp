/*
 * Decodes a batch of named PNGs, one worker thread each, and holds the results until the main
 * thread collects them. A worker loads its file, may halve the picture to suit the output scale,
 * then publishes surface and density under the mutex and signals. Take waits for that signal and
 * hands the surface over. Release joins the workers and frees what is left; it must follow the
 * last Start, because destroying a joinable thread ends the program.
 */
#include "platform/sdl/EarlyPictures.h"
#include "platform/sdl/PngFile.h"

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/ArtDensities.h"
#include "platform/PictureDensity.h"

namespace wenlo::engine::sdl {

namespace {

struct Early {
    std::string name;
    SDL_Surface* surface = nullptr;
    float density = ArtDensities::DEFAULT;
    bool done = false;
    bool taken = false;
};

struct State {
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<Early> pictures;
    std::vector<std::thread> workers;
    // Atomic because workers read it without the mutex while the main thread may be setting it.
    std::atomic<float> outputScale{0};
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

SDL_Surface* EarlyPictures::Decode(const std::string& path) {
    return PngFile::Load(path);
}

SDL_Surface* EarlyPictures::Halve(SDL_Surface* s, float& density, float wanted) {
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return s;
    // The count is fixed from the full-size picture, and each pass halves the density with both
    // sides: two passes take 400 x 200 at density 2 to 100 x 50 at 0.5.
    for (int halvings = HalvingsTo(s->w, s->h, density, wanted); halvings > 0; --halvings) {
        SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, s->w / 2, s->h / 2, 32, SDL_PIXELFORMAT_RGBA32);
        // Without room for the half, the whole picture still draws.
        if (!half) break;
        HalvePicture(static_cast<const uint8_t*>(s->pixels), s->w, s->h, s->pitch, static_cast<uint8_t*>(half->pixels),
                     half->pitch);
        SDL_FreeSurface(s);
        s = half;
        density *= 0.5f;
    }
    return s;
}

void EarlyPictures::SetOutputScale(float pixelsPerUnit) { TheState().outputScale = pixelsPerUnit; }

void EarlyPictures::Start(const std::string& assetFolder, const std::vector<std::string>& names) {
    Release();
    State& state = TheState();
    const ArtDensities densities(assetFolder);
    {
        // The entries all exist before the first worker starts, so the vector does not grow under
        // them and index i stays right.
        std::lock_guard<std::mutex> lock(state.mutex);
        for (const std::string& name : names) state.pictures.push_back({name});
    }
    for (size_t i = 0; i < names.size(); ++i)
        state.workers.emplace_back([&state, i, path = assetFolder + "/" + names[i] + ".png",
                                    rendered = densities.Of(names[i])] {
            // The window opens while the picture decodes; the whole picture is then held only here.
            SDL_Surface* s = Decode(path);
            float density = rendered;
            s = Halve(s, density, PictureDensityFor(rendered, state.outputScale));
            {
                std::lock_guard<std::mutex> lock(state.mutex);
                state.pictures[i].surface = s;
                state.pictures[i].density = density;
                state.pictures[i].done = true;
                state.finished.notify_all();
            }
            // SDL keeps a failed decode's error text per thread; this thread is not SDL's own.
            SDL_TLSCleanup();
        });
}

bool EarlyPictures::Has(const std::string& name) {
    State& state = TheState();
    std::lock_guard<std::mutex> lock(state.mutex);
    for (const Early& e : state.pictures)
        if (e.name == name && !e.taken) return true;
    return false;
}

SDL_Surface* EarlyPictures::Take(const std::string& name, float* density) {
    State& state = TheState();
    std::unique_lock<std::mutex> lock(state.mutex);
    for (Early& e : state.pictures) {
        if (e.name != name || e.taken) continue;
        // Waiting lets go of the mutex so workers can publish; one condition serves the whole
        // batch, so the test ignores wake-ups for other pictures.
        state.finished.wait(lock, [&] { return e.done; });
        e.taken = true;
        if (density) *density = e.density;
        SDL_Surface* s = e.surface;
        e.surface = nullptr;
        return s;
    }
    return nullptr;
}

void EarlyPictures::Release() {
    State& state = TheState();
    // Joined before locking, since a worker needs the mutex to finish and would otherwise never
    // end.
    for (std::thread& t : state.workers) t.join();
    state.workers.clear();
    std::lock_guard<std::mutex> lock(state.mutex);
    for (Early& e : state.pictures)
        if (e.surface) SDL_FreeSurface(e.surface);
    state.pictures.clear();
}

}  // namespace wenlo::engine::sdl
