#include "app/StateScriptCommands.h"

#include <ostream>

#include "platform/headless/ScriptRunner.h"
#include "state/GameState.h"

namespace wenlo {

void RegisterStateScriptCommands(engine::ScriptRunner& runner) {
    runner.Register("dump state", "dump state", [](engine::ScriptRunner& r, const std::vector<std::string>& a) {
        if (!a.empty()) return std::string("usage");
        // Exactly what a save made now would write, time stamp and play time included.
        GameState& state = GameState::Instance();
        state.OnSave();
        r.Out() << state.ToJson() << std::endl;
        return std::string();
    });
}

}  // namespace wenlo
