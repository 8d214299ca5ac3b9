/*
 * Runs a text script against a frame driver, one command per line. RunFile loads the text for
 * RunText, which counts the lines and gives them to RunLine; that splits a line into words, finds
 * the command in the map and calls its handler with the remaining words. A handler reports through
 * its returned string, empty for success, and reaches the driver, the output stream and the quit
 * flag through the runner passed to it. The constructor registers the built-in commands, so
 * registrations made afterwards can replace them.
 */
#include "platform/headless/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeClock.h"
#include "platform/headless/FrameDriver.h"
#include "platform/ui/CanvasGroup.h"

namespace wenlo::engine {

bool SplitScriptLine(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::string cur;
    // `any` records that a word has begun, which `cur` alone cannot show: in `tap ""` the second
    // word is empty but still counts. Quotes may also open inside a word, so `a"b c"d` is the
    // single word `ab cd`.
    bool quoted = false, any = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            any = true;
        } else if (ch == '#' && !quoted) {
            // The comment need not follow a blank: `wait 5#x` gives the words "wait" and "5".
            break;
        } else if ((ch == ' ' || ch == '\t' || ch == '\r') && !quoted) {
            // A carriage return ends a word like a blank does, because RunFile reads in binary
            // mode and leaves one at the end of each CRLF line.
            if (any) words.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += ch;
            any = true;
        }
    }
    if (any) words.push_back(cur);
    return !quoted;
}

// The whole text must be one number: "12px" fails at the 'p', although `out` may already hold 12
// by then, so callers must not use it after a false. A leading '+' is skipped by hand because
// std::from_chars does not take one. Values out of range fail, but "inf" and "nan" pass, which
// leaves range checks to the callers.
bool ScriptRunner::ParseFloat(const std::string& text, double& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && b != e;
}

// Follows the rules of ParseFloat for whole numbers: "1.5" fails at the point, and a value too
// large for long long fails through `ec`.
bool ScriptRunner::ParseInt(const std::string& text, long long& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && b != e;
}

// Both arguments are kept as references and must outlive the runner.
ScriptRunner::ScriptRunner(FrameDriver& driver, std::ostream& out) : driver_(driver), out_(out) { RegisterBuiltins(); }

void ScriptRunner::Register(const std::string& name, std::string usage, Handler handler) {
    commands_[name] = {std::move(usage), std::move(handler)};
}

std::string ScriptRunner::RunLine(const std::string& line) {
    std::vector<std::string> words;
    if (!SplitScriptLine(line, words)) return "a double quote is not closed";
    if (words.empty()) return {};
    // Two-word commands ("dump scene") come before one-word ones ("wait").
    if (words.size() >= 2) {
        // A miss falls through to the one-word lookup: for "wait 5" there is no command called
        // "wait 5", so "wait" is tried next with "5" as its argument.
        auto it = commands_.find(words[0] + " " + words[1]);
        if (it != commands_.end()) return it->second.handler(*this, {words.begin() + 2, words.end()});
    }
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) return "unknown command \"" + words[0] + "\"";
    std::string error = it->second.handler(*this, {words.begin() + 1, words.end()});
    // An error that begins with "usage" gets the registered usage text added, so a bare "tap"
    // reports "usage: tap NAME". Other errors already explain themselves and pass unchanged.
    if (!error.empty() && error.rfind("usage", 0) != 0) return error;
    if (!error.empty()) return error + ": " + it->second.usage;
    return {};
}

bool ScriptRunner::RunText(const std::string& text, const std::string& sourceName) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // The flag is tested before each line, so the lines after "quit" are skipped and the run still
    // counts as successful. Nothing here resets it: a later RunText on the same runner runs no
    // lines and returns true.
    while (!quit_ && std::getline(in, line)) {
        ++number;
        std::string error = RunLine(line);
        if (!error.empty()) {
            LogError(sourceName + ":" + std::to_string(number) + ": " + error);
            return false;
        }
    }
    return true;
}

bool ScriptRunner::RunFile(const std::string& path) {
    std::error_code ec;
    // Checked first because on some platforms a directory can be opened as a stream. The
    // error_code overload reports a bad path as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        LogError("The script " + path + " is not a file");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogError("Cannot read the script " + path);
        return false;
    }
    std::stringstream ss;
    // For an empty file this sets the fail bit of `ss`, but str() still returns the empty text,
    // which runs as a script without lines.
    ss << in.rdbuf();
    return RunText(ss.str(), path);
}

namespace {

// Appends the object and then its children, depth first, to one flat array, so a parent comes
// before its descendants. Inactive objects are listed too, and their two flags tell whether the
// object itself or an ancestor is switched off.
void DumpObject(const SceneObject& o, nlohmann::ordered_json& out) {
    // The centre is where `tap` would put its finger, in canvas units.
    Vec2 centre = o.Transform().WorldCenter();
    out.push_back({{"path", o.Path()},
                   {"activeSelf", o.ActiveSelf()},
                   {"activeInHierarchy", o.ActiveInHierarchy()},
                   {"x", std::round(centre.x)},
                   {"y", std::round(centre.y)}});
    for (size_t i = 0; i < o.ChildCount(); ++i) DumpObject(*o.Child(i), out);
}

}  // namespace

// The handlers capture nothing and work only through the runner they receive. They test the number
// of words before indexing them.
void ScriptRunner::RegisterBuiltins() {
    Register("wait", "wait SECONDS", [](ScriptRunner& r, const std::vector<std::string>& a) -> std::string {
        double s;
        if (a.size() != 1 || !ParseFloat(a[0], s)) return "usage";
        // Written as a negated range so that "nan", which ParseFloat accepts, is refused along
        // with negative and oversized values.
        if (!(s >= 0 && s <= MAX_WAIT_SECONDS)) return "wait takes 0 to 86400 seconds, not " + a[0];
        r.Driver().StepSeconds(s);
        return {};
    });
    Register("frames", "frames N", [](ScriptRunner& r, const std::vector<std::string>& a) -> std::string {
        long long n;
        if (a.size() != 1 || !ParseInt(a[0], n)) return "usage";
        if (n < 0 || n > MAX_FRAMES) return "frames takes 0 to " + std::to_string(MAX_FRAMES) + ", not " + a[0];
        // The cast cannot overflow: MAX_FRAMES is 86400 * 60 = 5,184,000, well inside an int.
        r.Driver().StepFrames(static_cast<int>(n));
        return {};
    });
    Register("clock", "clock +SECONDS | clock -SECONDS",
             [](ScriptRunner& r, const std::vector<std::string>& a) -> std::string {
                 double s;
                 // The sign is required because the command shifts the clock rather than setting
                 // it: "clock 60" is refused, "clock +60" moves it a minute ahead. The empty test
                 // must precede the look at the first character.
                 if (a.size() != 1 || a[0].empty() || (a[0][0] != '+' && a[0][0] != '-') || !ParseFloat(a[0], s))
                     return "usage";
                 if (!(std::fabs(s) <= MAX_CLOCK_SECONDS))
                     return "clock moves at most 100 years at once, not " + a[0];
                 FakeClock* clock = r.Driver().Clock();
                 if (!clock) return "this run has no settable clock";
                 // The clock counts 10,000,000 ticks to the second, so "clock +60" adds
                 // 600,000,000. The target is checked before the clock is advanced, so a refused
                 // jump leaves the clock where it was.
                 double target = static_cast<double>(clock->UtcNowTicks()) + s * 1e7;
                 if (target < static_cast<double>(DateTime(1601, 1, 1, 0, 0, 0).Ticks()) ||
                     target > static_cast<double>(DateTime(9999, 12, 31, 0, 0, 0).Ticks()))
                     return "clock would leave the years 1601 to 9999";
                 clock->AdvanceSeconds(s);
                 return {};
             });
    Register("pause", "pause", [](ScriptRunner& r, const std::vector<std::string>& a) -> std::string {
        if (!a.empty()) return "usage";
        r.Driver().GetScene().SetApplicationPaused(true);
        return {};
    });
    Register("resume", "resume", [](ScriptRunner& r, const std::vector<std::string>& a) -> std::string {
        if (!a.empty()) return "usage";
        r.Driver().GetScene().SetApplicationPaused(false);
        return {};
    });
    Register("dump scene", "dump scene", [](ScriptRunner& r, const std::vector<std::string>& a) -> std::string {
        if (!a.empty()) return "usage";
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        DumpObject(r.Driver().GetScene().Root(), out);
        // Each dump is a single line of JSON, and std::endl flushes it so that a reader sees it
        // before the next command runs.
        r.Out() << out.dump() << std::endl;
        return {};
    });
    Register("dump object", "dump object NAME", [](ScriptRunner& r, const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "usage";
        Scene& scene = r.Driver().GetScene();
        SceneObject* o = scene.FindObject(a[0], false);
        if (!o) o = scene.FindObject(a[0], true);
        if (!o) return "no object named \"" + a[0] + "\"";
        Vec2 centre = o->Transform().WorldCenter();
        // Unlike "dump scene", the centre is not rounded here.
        nlohmann::ordered_json out = {{"path", o->Path()},
                                      {"activeInHierarchy", o->ActiveInHierarchy()},
                                      {"center", {centre.x, centre.y}},
                                      {"alpha", CanvasGroup::EffectiveAlpha(o)}};
        r.Out() << out.dump() << std::endl;
        return {};
    });
    Register("quit", "quit", [](ScriptRunner& r, const std::vector<std::string>& a) -> std::string {
        if (!a.empty()) return "usage";
        // Only raises the flag; RunText notices it before its next line.
        r.RequestQuit();
        return {};
    });
    Register("screenshot", "screenshot FILE", [](ScriptRunner& r, const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "usage";
        Presenter* p = r.Driver().EnsurePresenter();
        if (!p) return "this run cannot draw, so it cannot take a screenshot";
        // Drawn without stepping, so taking a picture never changes the run.
        p->Draw(r.Driver().GetScene());
        if (!p->SaveScreenshot(a[0])) return "could not save the screenshot " + a[0];
        LogInfo("Saved a screenshot to " + a[0]);
        return {};
    });
}

}  // namespace wenlo::engine
