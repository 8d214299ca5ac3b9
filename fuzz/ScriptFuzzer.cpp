// The runner's script parser: splitting, quoting, numbers and every command's arguments, run
// against an empty scene so that a command's own work stays small.
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeClock.h"
#include "platform/headless/FrameDriver.h"
#include "platform/headless/InputScriptCommands.h"
#include "platform/headless/ScriptRunner.h"

using namespace wenlo::engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LogCapture* quiet = new LogCapture();
    quiet->Clear();
    std::string text(reinterpret_cast<const char*>(data), size);
    Scene scene;
    FakeClock clock;
    FrameDriver driver(scene, &clock);
    std::ostringstream out;
    ScriptRunner runner(driver, out);
    RegisterInputCommands(runner);
    // Long waits are allowed by the runner and only cost time; keep each input quick.
    runner.Register("wait", "wait SECONDS", [](ScriptRunner&, const std::vector<std::string>& a) -> std::string {
        double s;
        if (a.size() != 1 || !ScriptRunner::ParseFloat(a[0], s)) return "usage";
        return s >= 0 && s <= ScriptRunner::MAX_WAIT_SECONDS ? "" : "range";
    });
    runner.Register("frames", "frames N", [](ScriptRunner& r, const std::vector<std::string>& a) -> std::string {
        long long n;
        if (a.size() != 1 || !ScriptRunner::ParseInt(a[0], n)) return "usage";
        if (n < 0 || n > ScriptRunner::MAX_FRAMES) return "range";
        r.Driver().StepFrames(static_cast<int>(n % 4));
        return {};
    });
    std::istringstream lines(text);
    std::string line;
    for (int n = 0; n < 64 && std::getline(lines, line); ++n) {
        std::vector<std::string> words;
        SplitScriptLine(line, words);
        runner.RunLine(line);
        if (runner.QuitRequested()) break;
    }
    return 0;
}
