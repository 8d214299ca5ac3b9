#pragma once
// One save text read by one of the readings, as far as anyone could tell them apart: whether it
// was read, the error, the state written back, and every log line.
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "state/GameState.h"
#include "state/SaveJsonParse.h"

namespace wenlo::test {

struct SaveReadOutcome {
    bool read = false;
    std::string error;
    std::string state;
    std::vector<std::string> lines;

    bool operator==(const SaveReadOutcome&) const = default;
};

enum class SaveReading { Fast, Reference, Chosen };

// Nothing when the fast reading leaves the text to the reference.
inline std::optional<SaveReadOutcome> ReadSaveWith(SaveReading reading, const std::string& text) {
    GameState g;
    SaveReadOutcome out;
    engine::LogCapture log;
    if (reading == SaveReading::Fast) {
#ifdef WENLO_SAVE_SIMDJSON
        std::optional<bool> read = save::FromJsonFast(text, g, out.error);
        if (!read) return std::nullopt;
        out.read = *read;
#else
        return std::nullopt;
#endif
    } else if (reading == SaveReading::Reference) {
        out.read = save::FromJsonReference(text, g, out.error);
    } else {
        out.read = save::FromJson(text, g, out.error);
    }
    for (const engine::LogLine& line : log.Lines()) out.lines.push_back(line.text);
    out.state = g.ToJson();
    return out;
}

}  // namespace wenlo::test
