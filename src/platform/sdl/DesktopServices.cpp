/*
 * Builds the set of desktop services, publishes it through Services::Install and puts the earlier
 * set back on destruction. The data folder is settled first, since the lock, settings and
 * analytics are built on files. Choosing the default folder also moves up files left in the older
 * nested one, which therefore happens before the lock is built.
 */
#include "platform/sdl/DesktopServices.h"

#include <SDL.h>

#include <filesystem>

#include "platform/Log.h"

namespace wenlo::engine::sdl {

void DesktopServices::MoveOldDataFolder(const std::string& oldFolder, const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(oldFolder, ec)) return;
    int moved = 0, kept = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(oldFolder, ec)) {
        fs::path target = fs::path(folder) / entry.path().filename();
        std::error_code one;
        if (fs::exists(target, one)) {
            ++kept;
            continue;
        }
        // A failed rename leaves the entry where it was, so it counts as kept and the old folder
        // stays.
        fs::rename(entry.path(), target, one);
        if (one) {
            ++kept;
            LogWarning("Could not move " + entry.path().string() + " to " + folder + ": " + one.message());
        } else {
            ++moved;
        }
    }
    // fs::remove does not delete a directory that still has entries, so files survive even if
    // listing failed and kept stayed 0.
    if (kept == 0) fs::remove(oldFolder, ec);
    if (moved > 0 || kept > 0)
        LogInfo("Moved " + std::to_string(moved) + " file(s) of the old save folder " + oldFolder + " to " + folder +
                (kept > 0 ? "; " + std::to_string(kept) + " left there" : ""));
}

std::string DesktopServices::DefaultDataFolder() {
    // An empty organisation keeps the folder's name single: ~/.local/share/Wenlo.
    char* pref = SDL_GetPrefPath("", "Wenlo");
    if (!pref) {
        LogWarning(std::string("No per-user data folder (") + SDL_GetError() + "); using ./wenlo-data");
        return "wenlo-data";
    }
    std::string path = pref;
    SDL_free(pref);
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    // Earlier builds named both the organisation and the game: Wenlo/Wenlo.
    MoveOldDataFolder(path + "/Wenlo", path);
    return path;
}

// Members are built in the header's order, not this list's: files must stay declared before lock,
// and lock before settings.
DesktopServices::DesktopServices(const std::string& dataDir, Clock* clock, const std::string& assetFolder)
    : files(dataDir.empty() ? DefaultDataFolder() : dataDir),
      lock(files.DataPath()),
      settings(files),
      analytics(files, clock ? clock : &systemClock),
      pictures(assetFolder),
      previous_(Services::Current()) {
    // Apart from a clock passed in, which the caller must keep alive, these pointers lead into
    // this object.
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

// Restores the set saved at construction, so nested instances must be destroyed in reverse order.
DesktopServices::~DesktopServices() { Services::Install(previous_); }

}  // namespace wenlo::engine::sdl
