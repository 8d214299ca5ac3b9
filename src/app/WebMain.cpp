// The browser's main: the page passes its query (?now=...&seed=...&frames=...&fixed=1) as
// arguments, then the game runs in the web backend.
#include <cstdlib>
#include <string>

#include "app/GameScene.h"
#include "config/ContentManifest.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/fakes/FakeClock.h"
#include "platform/web/WebApp.h"

namespace {

wenlo::engine::FakeClock g_fakeClock;
bool g_fakeTime = false;

}  // namespace

int main(int argc, char** argv) {
    wenlo::ContentManifest::SetRoot("/content");
    wenlo::engine::web::WebOptions options;
    // The page's background (#2b2440), so the bars on a long phone are part of the page.
    options.letterbox[0] = 0x2b / 255.0f;
    options.letterbox[1] = 0x24 / 255.0f;
    options.letterbox[2] = 0x40 / 255.0f;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i], value = argv[i + 1];
        if (name == "--now") {
            wenlo::engine::DateTime start;
            if (wenlo::engine::DateTime::TryParseIso(value, start)) {
                g_fakeClock.SetUtcNow(start);
                g_fakeTime = true;
                options.clock = &g_fakeClock;
            } else {
                wenlo::engine::LogWarning("Ignored the start time \"" + value.substr(0, 60) + "\"");
            }
        } else if (name == "--seed") {
            options.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        } else if (name == "--frames") {
            options.maxFrames = std::max(0, std::atoi(value.c_str()));
        } else if (name == "--fixed") {
            options.fixedSteps = value == "1";
        }
    }
    // With a start time the wall clock is fake and moves with game time, as on the desktop.
    // A players' build: no developer's overlay.
    auto build = [](wenlo::engine::Scene& scene) { wenlo::BuildGameScene(scene); };
    wenlo::engine::web::RunWeb(options, build, [](float dt) {
        if (g_fakeTime) g_fakeClock.AdvanceSeconds(dt);
    });
    return 0;
}
