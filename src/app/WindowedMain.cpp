#include "app/WindowedMain.h"

#include "showcase/DemoScene.h"
#include "app/GameScene.h"
#include "app/InstallPaths.h"
#include "app/LaunchOptions.h"
#include "config/ContentManifest.h"
#include "platform/DateTime.h"
#include "platform/fakes/FakeClock.h"
#include "platform/sdl/SdlApp.h"

namespace wenlo {

int RunWindowed(const LaunchOptions& options) {
    if (!options.contentDir.empty()) ContentManifest::SetRoot(options.contentDir);
    else if (std::string installed = InstalledContentFolder(); !installed.empty()) ContentManifest::SetRoot(installed);

    engine::sdl::WindowOptions window;
    window.dataDir = options.dataDir;
    window.assetFolder = AssetFolder();
    window.screenshotPath = options.screenshot;
    if (options.frames > 0) window.maxFrames = static_cast<int>(options.frames);
    // With both, the picture is of the last frame.
    if (options.frames > 0 && !options.screenshot.empty()) window.screenshotFrames = static_cast<int>(options.frames);

    // With --now the wall clock is fake and moves with game time, as in headless runs.
    engine::FakeClock fakeClock;
    if (!options.now.empty()) {
        engine::DateTime start;
        engine::DateTime::TryParseIso(options.now, start);
        fakeClock.SetUtcNow(start);
        fakeClock.SetLocalOffsetHours(options.utcOffsetHours);
        window.clock = &fakeClock;
    }
    auto perFrame = [&](float dt) {
        if (window.clock) fakeClock.AdvanceSeconds(dt);
    };
    if (options.demo) return engine::sdl::RunWindowed(window, BuildDemoScene, perFrame);
    // The room's largest pictures, drawn in every first frame whatever the time and mood.
    window.earlyPictures = {"room/wall", "room/floor"};
    const GameSceneOptions sceneOptions{.debugOverlay = WantsDebugOverlay(options.debug),
                                        .debugStartMenu = options.debug};
    return engine::sdl::RunWindowed(
        window, [sceneOptions](engine::Scene& scene) { BuildStartScene(scene, sceneOptions); }, perFrame);
}

}  // namespace wenlo
