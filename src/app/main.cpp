#include "app/HeadlessMain.h"
#include "app/LaunchOptions.h"
#include "app/WindowedMain.h"
#include "config/ContentManifest.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
    wenlo::LaunchOptions options;
    int exitCode = 0;
    if (!wenlo::ParseLaunchOptions(argc, argv, options, exitCode)) return exitCode;
    if (!options.contentDir.empty()) wenlo::ContentManifest::SetRoot(options.contentDir);
    // Without its texts the game would only log a fault per file; one clear line is better.
    if (!options.demo && !wenlo::ContentManifest::RootExists()) {
        wenlo::engine::LogError("There is no content folder at " + wenlo::ContentManifest::Root() +
                                "; the game cannot start without its texts");
        return 1;
    }
    if (options.headless) return wenlo::RunHeadless(options);
    return wenlo::RunWindowed(options);
}
