/*
 * Looks up the scene's flow by its interface type alone.
 */
#include "care/CareFlow.h"

#include "platform/Scene.h"

namespace wenlo {

CareFlow* CareFlow::Instance() { return engine::FindSceneInstance<CareFlow>(); }

}  // namespace wenlo
