/*
 * Finds the scene's WatchManager, whose rate HeartManager reads on each beat.
 */
#include "audio/WatchManager.h"

#include "platform/Scene.h"

namespace wenlo {

WatchManager* WatchManager::Instance() { return engine::FindSceneInstance<WatchManager>(); }

}  // namespace wenlo
