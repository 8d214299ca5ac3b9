/*
 * Reads the transform's current world bounds at each call, caching nothing.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/RectTransform.h"

namespace wenlo::engine {

Rect RectMask2D::ClipRect() const { return Transform().WorldBounds(); }

}  // namespace wenlo::engine
