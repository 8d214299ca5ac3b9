// The fast save reading against the reference on the same text: when the fast one settles a
// text, the state, the warnings and the error must be the reference's.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "FuzzGlobals.h"
#include "platform/Log.h"
#include "platform/fakes/FakeServices.h"
#include "state/GameState.h"
#include "state/SaveJsonParse.h"

using namespace wenlo;

namespace {

struct Outcome {
    bool read = false;
    std::string error;
    std::string state;
    std::vector<std::string> lines;
};

std::optional<Outcome> Read(bool fast, const std::string& text) {
    GameState g;
    Outcome out;
    engine::LogCapture log;
    if (fast) {
        std::optional<bool> read = save::FromJsonFast(text, g, out.error);
        if (!read) return std::nullopt;
        out.read = *read;
    } else {
        out.read = save::FromJsonReference(text, g, out.error);
    }
    for (const engine::LogLine& line : log.Lines()) out.lines.push_back(line.text);
    out.state = g.ToJson();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::FakeServices* services = new engine::FakeServices();
    (void)services;
    std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::ForgetRun();
    std::optional<Outcome> fast = Read(true, text);
    if (fast) {
        Outcome reference = *Read(false, text);
        if (fast->read != reference.read || fast->error != reference.error || fast->state != reference.state ||
            fast->lines != reference.lines)
            std::abort();
    }
    fuzz::ForgetRun();
    return 0;
}
