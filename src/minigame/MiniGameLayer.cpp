/*
 * Turns scene objects into full-screen layers and panels, each returning the canvas group used to
 * fade it.
 */
#include "minigame/MiniGameLayer.h"

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace wenlo {

engine::CanvasGroup* AddMiniGameLayer(engine::SceneObject& object, int sortingOrder) {
    object.Transform().Stretch();
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Lets the order above count even when the layer sits under another canvas.
    canvas->overrideSorting = true;
    return object.AddComponent<engine::CanvasGroup>();
}

// A panel gets no canvas of its own, so it keeps its layer's sorting order.
engine::CanvasGroup* AddMiniGamePanel(engine::SceneObject& layer, const char* name) {
    engine::SceneObject* panel = layer.CreateChild(name);
    panel->Transform().Stretch();
    return panel->AddComponent<engine::CanvasGroup>();
}

}  // namespace wenlo
