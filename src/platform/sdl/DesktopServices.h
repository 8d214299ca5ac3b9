#pragma once
#include <string>

#include "platform/DataFolderLock.h"
#include "platform/FileSettingsStore.h"
#include "platform/FrameScreenCapture.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/LocalFileSystem.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/SystemClock.h"
#include "platform/sdl/DesktopNetwork.h"
#include "platform/sdl/DesktopShareSheet.h"
#include "platform/sdl/SdlAppControl.h"
#include "platform/sdl/SdlBrowser.h"
#include "platform/sdl/SdlPictureLoader.h"
#include "platform/sdl/SdlSensors.h"

namespace wenlo::engine::sdl {

// Every platform service of a desktop run, installed while this object lives (the previous
// set comes back after). The data folder is SDL's per-user folder for the game unless one
// is given.
class DesktopServices {
public:
    // `dataDir` empty: DefaultDataFolder(). `clock` null: the system clock; a test or a
    // `--now` run passes its own.
    // `assetFolder`: the rendered art, for the picture loader.
    explicit DesktopServices(const std::string& dataDir = {}, Clock* clock = nullptr,
                             const std::string& assetFolder = {});
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // SDL_GetPrefPath for the game (~/.local/share/Wenlo on Linux), without the trailing
    // separator; "wenlo-data" in the working folder when SDL cannot name one. A save left in
    // the old doubled folder (Wenlo/Wenlo) is moved up once.
    static std::string DefaultDataFolder();
    // Moves every file of `oldFolder` into `folder` that `folder` does not have yet, then
    // removes `oldFolder` if it is left empty. A file both hold stays in both: nothing is lost.
    static void MoveOldDataFolder(const std::string& oldFolder, const std::string& folder);

    const Services& Installed() const { return services_; }

    SystemClock systemClock;
    Random random;
    LocalFileSystem files;
    // Taken before any file of the folder is read.
    DataFolderLock lock;
    FileSettingsStore settings;
    JsonLinesAnalytics analytics;
    DesktopShareSheet shareSheet;
    SdlBrowser browser;
    DesktopNetwork network;
    SdlAppControl app;
    SdlSensors sensors;
    FrameScreenCapture screenCapture;
    SdlPictureLoader pictures;

private:
    Services services_;
    Services previous_;
};

}  // namespace wenlo::engine::sdl
