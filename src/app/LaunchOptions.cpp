/*
 * Declares the options to CLI11, which fills the caller's struct directly, then handles by hand
 * the two values that need more: the optional seed and the start time.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "platform/DateTime.h"
#include "platform/headless/ScriptRunner.h"

namespace wenlo {

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& o, int& exitCode) {
    CLI::App app{"Wenlo: a calm game about looking after yourself and a small companion."};
    app.add_flag("--headless", o.headless, "Run without a window (tests, scripts)");
    app.add_flag("--demo", o.demo, "Show the engine's showcase scene");
    app.add_flag("--debug", o.debug, "Show the developer's overlay and its actions");
    app.add_option("--data-dir", o.dataDir, "Folder for the save file and settings");
    app.add_option("--now", o.now, "Start a fake wall clock at this UTC time, e.g. 2026-03-01T09:00:00Z");
    app.add_option("--utc-offset", o.utcOffsetHours, "Local time zone offset in hours for the fake clock")
        ->check(CLI::Range(-14.0, 14.0));
    uint32_t seed = 0;
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the random generator");
    // The range is checked only on a given value, so the default of -1 survives and tells later
    // code that no count was asked for.
    app.add_option("--frames", o.frames, "Stop after this many frames")
        ->check(CLI::Range(0LL, engine::ScriptRunner::MAX_FRAMES));
    app.add_option("--script", o.script, "Run a script of commands (see docs/scripting.md)")->check(CLI::ExistingFile);
    app.add_option("--screenshot", o.screenshot, "Save a PNG of the frame, then quit");
    app.add_option("--content-dir", o.contentDir, "Folder of the configuration texts");
    app.add_flag("--privacy-dialog", o.privacyDialog,
                 "Headless: show the first-start privacy dialog unless this data folder accepted it");
    // CLI11 also reports a request for help by throwing, so this path is not only for errors.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version end well; every bad option ends with status 1.
        exitCode = app.exit(e) == 0 ? 0 : 1;
        return false;
    }
    // Tests whether the option was given, not its value, so a seed of 0 counts.
    if (*seedOpt) o.seed = seed;
    if (!o.now.empty()) {
        // Parsed only as a check and then dropped; the runs parse the text again and rely on this
        // having succeeded.
        engine::DateTime parsed;
        if (!engine::DateTime::TryParseIso(o.now, parsed)) {
            std::fprintf(stderr, "--now: not a date and time: %s\n", o.now.c_str());
            exitCode = 1;
            return false;
        }
    }
    exitCode = 0;
    return true;
}

}  // namespace wenlo
