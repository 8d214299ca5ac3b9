/*
 * Assembles a care object as a parent with a ring and a shape as children, then adds the button
 * and the controller to the parent. The caller owns the result and attaches it to the scene.
 */
#include "care/WenloObjectControllerScene.h"

#include "care/WenloObjectController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildWenloObject(const std::string& name, const std::string& definitionID,
                                                      engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    auto object = std::make_unique<engine::SceneObject>(name);
    object->Transform().anchoredPosition = position;
    object->Transform().SetSize(size);

    // Behind the object, so the shape stays visible.
    engine::SceneObject* highlight = object->CreateChild("Highlight");
    // Negative margins push the ring 14 units past each side, so a 100 by 80 object gets a 128 by
    // 108 ring.
    highlight->Transform().Stretch(-14, -14, -14, -14);
    auto* ring = highlight->AddComponent<engine::Image>();
    ring->color = engine::Color(1.0f, 0.95f, 0.7f, 0.5f);
    ring->raycastTarget = false;

    engine::SceneObject* shape = object->CreateChild("Shape");
    shape->Transform().Stretch();
    auto* image = shape->AddComponent<engine::Image>();
    image->color = color;

    // The button must sit on the same object as the controller, whose Awake looks for it there.
    // Its graphic is on a child, so it is set by hand.
    object->AddComponent<engine::Button>()->targetGraphic = image;
    auto* controller = object->AddComponent<WenloObjectController>();
    controller->definitionID = definitionID;
    controller->highlight = highlight;
    return object;
}

}  // namespace wenlo
