#pragma once

namespace wenlo {

namespace engine {
class ScriptRunner;
}

// "dump state": one line, the game state exactly in the save file's form.
void RegisterStateScriptCommands(engine::ScriptRunner& runner);

}  // namespace wenlo
