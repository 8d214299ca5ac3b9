/*
 * Sends each log message to standard error, to the newest LogCapture and to the registered
 * listeners. LogInfo, LogWarning and LogError all go through Log, which reads two pieces of global
 * state: the capture pointer and the listener list. Captures form a chain through previous_, so
 * they have to be destroyed in the reverse order of their creation. There is no locking around any
 * of this.
 */
#include "platform/Log.h"

#include <cstdio>
#include <utility>

namespace wenlo::engine {

namespace {
LogCapture* g_capture = nullptr;
struct Listener {
    int id;
    LogListener fn;
};
// A local static is built on first use, so a listener can be added while other globals are still
// being initialised.
std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}
// Ids only count up, so removing an old id cannot hit a listener added later.
int g_nextListener = 1;
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log(LogLevel level, std::string_view message) {
    bool toStderr = true;
    if (g_capture) {
        g_capture->lines_.push_back({level, std::string(message)});
        toStderr = g_capture->echo_;
    }
    if (toStderr) {
        // A string_view need not end in a zero byte, so the length is passed to the format.
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
    }
    // Copy so a listener may remove itself while being told.
    auto listeners = Listeners();
    // As this walks the copy, a listener removed by an earlier one still gets this message.
    for (auto& l : listeners) l.fn(level, message);
}

void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
void LogError(std::string_view message) { Log(LogLevel::Error, message); }

LogCapture::LogCapture(bool echoToStderr) : echo_(echoToStderr), previous_(g_capture) { g_capture = this; }

LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_) n += l.level == level ? 1 : 0;
    return n;
}

int AddLogListener(LogListener listener) {
    int id = g_nextListener++;
    Listeners().push_back({id, std::move(listener)});
    return id;
}

// An unknown id is ignored.
void RemoveLogListener(int id) {
    auto& ls = Listeners();
    for (auto it = ls.begin(); it != ls.end(); ++it)
        if (it->id == id) {
            ls.erase(it);
            return;
        }
}

}  // namespace wenlo::engine
