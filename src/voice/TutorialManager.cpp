/*
 * Finds the scene's tutorial manager and hands scroll requests to its scroller, dropping them when
 * none is set.
 */
#include "voice/TutorialManager.h"

#include "debug/ScrollRectPinchAndZoom.h"
#include "platform/Scene.h"

namespace wenlo {

TutorialManager* TutorialManager::Instance() { return engine::FindSceneInstance<TutorialManager>(); }

void TutorialManager::ScrollTo(engine::Vec2 targetPos) {
    if (scroller) scroller->AutoScrollTo(targetPos);
}

}  // namespace wenlo
