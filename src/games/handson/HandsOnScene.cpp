/*
 * Puts together the layers, fading panels and pictures of the hands-on games; the objects belong
 * to the scene tree, and the returned pointers are for the caller to set up or fade.
 */
#include "games/handson/HandsOnScene.h"

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace wenlo {

engine::CanvasGroup* HandsOnScene::AddLayer(engine::SceneObject& object, int sortingOrder) {
    object.Transform().Stretch();
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Lets the layer sort by its own number even when it sits inside another canvas.
    canvas->overrideSorting = true;
    return object.AddComponent<engine::CanvasGroup>();
}

engine::CanvasGroup* HandsOnScene::AddPanel(engine::SceneObject& layer, const std::string& name) {
    engine::SceneObject* panel = layer.CreateChild(name);
    panel->Transform().Stretch();
    return panel->AddComponent<engine::CanvasGroup>();
}

engine::Image* HandsOnScene::AddImage(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                                      engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().anchoredPosition = position;
    o->Transform().SetSize(size);
    auto* image = o->AddComponent<engine::Image>();
    if (!sprite.empty()) image->sprite = engine::Sprite::Named(sprite);
    image->color = color;
    // A picture lying over a letter or another touchable object would otherwise take its taps. A
    // caller that wants taps must switch this back on.
    image->raycastTarget = false;
    return image;
}

}  // namespace wenlo
