#pragma once

namespace wenlo {

namespace engine {
class ScriptRunner;
}

// Adds the game's own script commands (input, state and flow dumps) to the engine's.
void RegisterGameScriptCommands(engine::ScriptRunner& runner);

}  // namespace wenlo
