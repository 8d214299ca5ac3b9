#include "bedroom/BedroomView.h"

#include "bedroom/BedroomBuilder.h"
#include "debug/ScrollRectPinchAndZoom.h"
#include "flow/GameFlowManagerScene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace wenlo {

BedroomView BuildBedroomView(engine::SceneObject& parent) {
    BedroomView view;
    // The room is its own scroll content, so that its objects stay its direct children and every
    // drag that starts on one of them reaches the scroll view.
    view.room = parent.CreateChild("Room");
    view.room->Transform().SetSize({BedroomBuilder::ROOM_WIDTH, BedroomBuilder::ROOM_HEIGHT});
    // The room's middle, the bed, starts in the middle of the screen.
    view.room->Transform().anchoredPosition = {0, 0};
    view.room->AddComponent<engine::Canvas>()->sortingOrder = flowlayers::ROOM;
    view.room->AddComponent<engine::CanvasGroup>();
    // Invisible, but it catches the drags that start on scenery.
    view.room->AddComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0);

    // Drawn after the room at the same order: the soft edges stay put while the room scrolls.
    view.viewport = parent.CreateChild("RoomViewport");
    view.viewport->Transform().Stretch();
    view.viewport->AddComponent<engine::Canvas>()->sortingOrder = flowlayers::ROOM;
    engine::SceneObject* vignette = view.viewport->CreateChild("Vignette");
    vignette->Transform().Stretch();
    auto* edges = vignette->AddComponent<engine::Image>();
    edges->sprite = engine::Sprite::Named("overlay/vignette");
    edges->raycastTarget = false;

    auto* scrollRect = view.room->AddComponent<engine::ScrollRect>();
    scrollRect->content = view.room;
    scrollRect->viewport = view.viewport;
    scrollRect->movementType = engine::ScrollRect::MovementType::Elastic;
    // A soft glide that settles quickly, so a flick never sends the room far.
    scrollRect->decelerationRate = 0.08f;
    view.scroller = view.room->AddComponent<ScrollRectPinchAndZoom>();
    view.scroller->scrollRect = scrollRect;
    view.scroller->mainCanvasTransform = view.viewport;
    return view;
}

}  // namespace wenlo
