#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace wenlo::engine {

class FrameDriver;

// Runs a line-based script against a headless game: one command per line, '#' starts a
// comment. A failing line stops the run with a message that names it.
class ScriptRunner {
public:
    // What a run can step and move: a day of game time in one command, a century of wall
    // clock in one jump, and never outside the years a date can name.
    static constexpr double MAX_WAIT_SECONDS = 86400;
    static constexpr long long MAX_FRAMES = 86400LL * 60;
    static constexpr double MAX_CLOCK_SECONDS = 100.0 * 366 * 86400;

    // Returns an error message, or the empty text on success.
    using Handler = std::function<std::string(ScriptRunner&, const std::vector<std::string>& args)>;

    ScriptRunner(FrameDriver& driver, std::ostream& out);

    // Later registrations of the same name replace earlier ones.
    void Register(const std::string& name, std::string usage, Handler handler);
    bool HasCommand(const std::string& name) const { return commands_.count(name) > 0; }
    // Every command's name, in order; the documentation lists them all.
    std::vector<std::string> CommandNames() const {
        std::vector<std::string> names;
        for (const auto& [name, command] : commands_) names.push_back(name);
        return names;
    }

    // True when every line ran; errors go to the log with the source name and line number.
    bool RunText(const std::string& text, const std::string& sourceName);
    bool RunFile(const std::string& path);
    // A single command line, for tests.
    std::string RunLine(const std::string& line);

    FrameDriver& Driver() { return driver_; }
    std::ostream& Out() { return out_; }
    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

    // Argument helpers for handlers; they return false on a malformed value.
    static bool ParseFloat(const std::string& text, double& out);
    static bool ParseInt(const std::string& text, long long& out);

private:
    struct Command {
        std::string usage;
        Handler handler;
    };
    void RegisterBuiltins();

    FrameDriver& driver_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
    bool quit_ = false;
};

// The words of a line, '#' comments removed. Double quotes group words; false when a quote
// is left open.
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words);

}  // namespace wenlo::engine
