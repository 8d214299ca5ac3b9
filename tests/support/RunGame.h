#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace wenlo::test {

struct RunGameOptions {
    // The data folder; empty runs on a fresh one that goes with the run.
    std::string dataDir{};
    // The run's clock (--now), when set.
    std::string now{};
    int seed = 1;
    // Further command-line flags, as typed.
    std::string args{};
    // The log (the error stream) joins the output; otherwise it is dropped.
    bool withLog = true;
};

// Runs the headless game binary on the script text (no script when empty) and collects what it
// prints.
inline CommandResult RunGame(const std::string& script, const RunGameOptions& options = {}) {
    TempFolder run("wenlo-run");
    const std::string dataDir = options.dataDir.empty() ? run.path + "/data" : options.dataDir;
    std::string cmd =
        std::string(WENLO_BINARY) + " --headless --data-dir " + dataDir + " --seed " + std::to_string(options.seed);
    if (!options.now.empty()) cmd += " --now " + options.now;
    if (!options.args.empty()) cmd += " " + options.args;
    if (!script.empty()) {
        std::ofstream(run.path + "/test.script") << script;
        cmd += " --script " + run.path + "/test.script";
    }
    cmd += options.withLog ? " 2>&1" : " 2>/dev/null";
    return RunCommand(cmd);
}

// The text of a script of tests/scripts.
inline std::string TestScript(const std::string& name) {
    std::ifstream in(std::string(WENLO_TEST_SCRIPTS) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every line of the output that is a JSON object or a list of objects (what the `dump` commands
// print); log lines, which start with "[Level]", are not.
inline std::vector<nlohmann::json> JsonLines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind('{', 0) == 0 || line.rfind("[{", 0) == 0)
            lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

}  // namespace wenlo::test
