#include "app/GameScriptCommands.h"

#include "platform/headless/ScriptRunner.h"

namespace wenlo {

void RegisterGameScriptCommands(engine::ScriptRunner& runner) { (void)runner; }

}  // namespace wenlo
