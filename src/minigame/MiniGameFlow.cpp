/*
 * Finds the current scene's flow through the engine's scene lookup.
 */
#include "minigame/MiniGameFlow.h"

#include "platform/Scene.h"

namespace wenlo {

MiniGameFlow* MiniGameFlow::Instance() { return engine::FindSceneInstance<MiniGameFlow>(); }

}  // namespace wenlo
