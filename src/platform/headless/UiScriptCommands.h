#pragma once

namespace wenlo::engine {

class ScriptRunner;

// Script commands that look at the user interface as the player sees it:
//   dump focus | dump texts
void RegisterUiCommands(ScriptRunner& runner);

}  // namespace wenlo::engine
