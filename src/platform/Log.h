#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wenlo::engine {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void Log(LogLevel level, std::string_view message);

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every log line while it lives; tests assert on what the player's log would show.
// Captures nest: the newest one receives the lines. Standard error stays quiet unless echo is set.
class LogCapture {
public:
    explicit LogCapture(bool echoToStderr = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    friend void Log(LogLevel, std::string_view);
    std::vector<LogLine> lines_;
    bool echo_;
    LogCapture* previous_;
};

// An extra listener beside standard error, such as the on-screen debug console.
using LogListener = std::function<void(LogLevel, std::string_view)>;
int AddLogListener(LogListener listener);
void RemoveLogListener(int id);

}  // namespace wenlo::engine
