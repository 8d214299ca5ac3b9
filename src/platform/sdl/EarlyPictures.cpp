#include "platform/sdl/EarlyPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace wenlo::engine::sdl {

namespace {

struct Early {
    std::string name;
    SDL_Surface* surface = nullptr;
    bool done = false;
    bool taken = false;
};

struct State {
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<Early> pictures;
    std::vector<std::thread> workers;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

SDL_Surface* EarlyPictures::Decode(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s || s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return converted;
}

void EarlyPictures::Start(const std::string& assetFolder, const std::vector<std::string>& names) {
    Release();
    State& state = TheState();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        for (const std::string& name : names) state.pictures.push_back({name});
    }
    IMG_Init(IMG_INIT_PNG);
    for (size_t i = 0; i < names.size(); ++i)
        state.workers.emplace_back([&state, i, path = assetFolder + "/" + names[i] + ".png"] {
            SDL_Surface* s = Decode(path);
            {
                std::lock_guard<std::mutex> lock(state.mutex);
                state.pictures[i].surface = s;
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

SDL_Surface* EarlyPictures::Take(const std::string& name) {
    State& state = TheState();
    std::unique_lock<std::mutex> lock(state.mutex);
    for (Early& e : state.pictures) {
        if (e.name != name || e.taken) continue;
        state.finished.wait(lock, [&] { return e.done; });
        e.taken = true;
        SDL_Surface* s = e.surface;
        e.surface = nullptr;
        return s;
    }
    return nullptr;
}

void EarlyPictures::Release() {
    State& state = TheState();
    for (std::thread& t : state.workers) t.join();
    state.workers.clear();
    std::lock_guard<std::mutex> lock(state.mutex);
    for (Early& e : state.pictures)
        if (e.surface) SDL_FreeSurface(e.surface);
    state.pictures.clear();
}

}  // namespace wenlo::engine::sdl
