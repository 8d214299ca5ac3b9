/*
 * Matches the dimmer's tap blocking to its alpha every frame.
 */
#include "flow/MenuBackground.h"

#include "platform/ui/CanvasGroup.h"

namespace wenlo {

void MenuBackground::LateUpdate(float) {
    if (group) group->blocksRaycasts = group->alpha >= VISIBLE_ALPHA;
}

}  // namespace wenlo
