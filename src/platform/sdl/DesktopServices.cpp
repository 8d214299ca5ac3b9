#include "platform/sdl/DesktopServices.h"

#include <SDL.h>

#include "platform/Log.h"

namespace wenlo::engine::sdl {

std::string DesktopServices::DefaultDataFolder() {
    char* pref = SDL_GetPrefPath("Wenlo", "Wenlo");
    if (!pref) {
        LogWarning(std::string("No per-user data folder (") + SDL_GetError() + "); using ./wenlo-data");
        return "wenlo-data";
    }
    std::string path = pref;
    SDL_free(pref);
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

DesktopServices::DesktopServices(const std::string& dataDir, Clock* clock, const std::string& assetFolder)
    : files(dataDir.empty() ? DefaultDataFolder() : dataDir),
      lock(files.DataPath()),
      settings(files),
      analytics(files, clock ? clock : &systemClock),
      pictures(assetFolder),
      previous_(Services::Current()) {
    services_.clock = clock ? clock : &systemClock;
    services_.random = &random;
    services_.fileSystem = &files;
    services_.settings = &settings;
    services_.analytics = &analytics;
    services_.shareSheet = &shareSheet;
    services_.browser = &browser;
    services_.network = &network;
    services_.app = &app;
    services_.sensors = &sensors;
    services_.screenCapture = &screenCapture;
    services_.pictures = &pictures;
    Services::Install(services_);
    LogInfo("Data folder: " + files.DataPath());
}

DesktopServices::~DesktopServices() { Services::Install(previous_); }

}  // namespace wenlo::engine::sdl
