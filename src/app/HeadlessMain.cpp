/*
 * Runs the game on a fake clock, with recording or fake services in place of the platform's, and
 * reports through the exit code. The data folder is locked first, then the services are installed,
 * and only then is the scene built on them. Plain frames run before the script, and the screenshot
 * comes last. At the end the order is reversed: the scene closes while the services are still
 * installed, then they are taken away. Status 1 means the lock was not held, the script failed or
 * the screenshot failed.
 */
#include "app/HeadlessMain.h"
#include "app/InstallPaths.h"
#include "app/ServiceScriptCommands.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>

#include "app/GameScene.h"
#include "app/GameScriptCommands.h"
#include "app/LaunchOptions.h"
#include "config/ContentManifest.h"
#include "platform/DateTime.h"
#include "platform/DataFolderLock.h"
#include "platform/FileSettingsStore.h"
#include "flow/PrivacyDialog.h"
#include "platform/LocalFileSystem.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/sdl/SdlPictureLoader.h"
#include "platform/SystemClock.h"
#include "platform/fakes/FakeClock.h"
#include "platform/fakes/RecordingServices.h"
#include "platform/headless/FrameDriver.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/sdl/OffscreenPresenter.h"

namespace wenlo {

namespace {

std::string TemporaryDataDir() {
    // mkdtemp overwrites the six X characters in place, so it needs this writable string and not a
    // constant. If it fails, the data goes to a folder relative to the working directory.
    std::string pattern = (std::filesystem::temp_directory_path() / "wenlo-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return "wenlo-data";
    return pattern;
}

}  // namespace

int RunHeadless(const LaunchOptions& options) {
    engine::FakeClock clock;
    if (!options.now.empty()) {
        engine::DateTime start;
        // The result can be ignored because ParseLaunchOptions has already refused a text that
        // does not parse.
        engine::DateTime::TryParseIso(options.now, start);
        clock.SetUtcNow(start);
    } else {
        // Without a start time the fake clock begins at the real present.
        clock.SetUtcNow(engine::DateTime(engine::SystemClock().UtcNowTicks()));
    }
    clock.SetLocalOffsetHours(options.utcOffsetHours);

    engine::Random random(std::random_device{}());
    // The seed is optional, so a given 0 still pins the generator.
    if (options.seed) random.PinSeed(*options.seed);
    std::string dataDir = options.dataDir.empty() ? TemporaryDataDir() : options.dataDir;
    if (options.dataDir.empty()) engine::LogInfo("Headless run keeps its data in " + dataDir);
    engine::LocalFileSystem files(dataDir);
    engine::DataFolderLock lock(dataDir);
    // Leaves before the settings are opened, so a run without the lock does not touch them.
    if (!lock.Held()) return 1;
    // Kept in the data folder as on the desktop, so a second run remembers the first.
    engine::FileSettingsStore settings(files);
    // Scripts test the game, not the first-start dialog: unless asked for it, the runner is a
    // player who accepted it on an earlier start.
    if (!options.privacyDialog && !settings.HasKey(PrivacyDialog::ACCEPTED_PREF_KEY))
        settings.SetInt(PrivacyDialog::ACCEPTED_PREF_KEY, 1);
    engine::RecordingAnalytics analytics;
    analytics.recordOnlyWithConsent = true;
    engine::RecordingShareSheet shareSheet;
    engine::RecordingBrowser browser;
    engine::FakeNetwork network;
    engine::FakeApp app;
    engine::FakeSensors sensors;
    engine::FakeScreenCapture screenCapture;
    engine::sdl::SdlPictureLoader pictures(AssetFolder());

    engine::Services services;
    services.clock = &clock;
    services.random = &random;
    services.fileSystem = &files;
    services.settings = &settings;
    services.analytics = &analytics;
    services.shareSheet = &shareSheet;
    services.browser = &browser;
    services.network = &network;
    services.app = &app;
    services.sensors = &sensors;
    services.screenCapture = &screenCapture;
    services.pictures = &pictures;
    // The pointers lead to locals of this function, which therefore have to outlive the scene.
    engine::Services::Install(services);

    if (!options.contentDir.empty()) ContentManifest::SetRoot(options.contentDir);
    else if (std::string installed = InstalledContentFolder(); !installed.empty()) ContentManifest::SetRoot(installed);

    int exitCode = 0;
    // Owned outside the block below, so that the driver and the runner, which work on the scene,
    // are destroyed before it is closed.
    auto ownedScene = std::make_unique<engine::Scene>();
    {
        engine::Scene& scene = *ownedScene;
        BuildStartScene(scene, {.debugOverlay = WantsDebugOverlay(options.debug), .debugStartMenu = options.debug});
        engine::FrameDriver driver(scene, &clock);
        driver.presenterFactory = [] { return engine::CreateOffscreenPresenter(750, 1334, AssetFolder()); };
        engine::ScriptRunner runner(driver, std::cout);
        RegisterGameScriptCommands(runner);
        RegisterServiceScriptCommands(runner, analytics, app, sensors);

        // An unset count is -1: it becomes one frame without a script and none with one, leaving
        // the stepping to the script. A given count is kept, so 60 with a script runs 60 frames
        // first.
        long long frames = options.frames >= 0 ? options.frames : (options.script.empty() ? 1 : 0);
        for (long long i = 0; i < frames && !app.QuitRequested(); ++i) driver.StepFrame();
        if (!options.script.empty() && !runner.RunFile(options.script)) exitCode = 1;
        if (exitCode == 0 && !options.screenshot.empty()) {
            // The quotes keep a path with spaces as one argument.
            std::string error = runner.RunLine("screenshot \"" + options.screenshot + "\"");
            if (!error.empty()) {
                engine::LogError(error);
                exitCode = 1;
            }
        }
    }
    // Closing the scene closes the game as quitting the application would: it saves.
    engine::CloseSceneAtExit(std::move(ownedScene));
    // Must follow the closing of the scene, whose save still needs the services, and come before
    // the locals they point to are gone.
    engine::Services::Install({});
    return exitCode;
}

}  // namespace wenlo
