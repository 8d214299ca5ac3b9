#include "app/GameScriptCommands.h"

#include "app/StateScriptCommands.h"
#include "platform/headless/ScriptRunner.h"

namespace wenlo {

void RegisterGameScriptCommands(engine::ScriptRunner& runner) { RegisterStateScriptCommands(runner); }

}  // namespace wenlo
