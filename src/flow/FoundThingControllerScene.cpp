#include "flow/FoundThingControllerScene.h"

#include "flow/FlowSceneParts.h"
#include "flow/FoundThingController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildFoundThingCanvas(int sortingOrder) {
    auto canvas = flowscene::MakeOverlay("FoundThingCanvas", sortingOrder);
    auto* popup = canvas->AddComponent<FoundThingController>();

    popup->backgroundImage = flowscene::MakeImage(*canvas, "FoundThingBackground", {0, 0}, {0, 0}, flowscene::DIM_COLOR);
    engine::SceneObject* background = popup->backgroundImage->Owner();
    background->Transform().Stretch();
    background->AddComponent<engine::Button>()->onClick.Subscribe([popup] { popup->TryCloseFoundThing(); }).Detach();

    popup->foundThingBox = flowscene::MakeImage(*canvas, "FoundThingBox", {0, 60}, {600, 640}, flowscene::PANEL_COLOR);
    popup->foundThingBox->raycastTarget = false;
    popup->foundThingImage = flowscene::MakeImage(*popup->foundThingBox->Owner(), "FoundThingImage", {0, 110},
                                                  {300, 300}, engine::Color::White());
    popup->foundThingImage->raycastTarget = false;
    popup->foundThingImage->preserveAspect = true;
    popup->foundThingText = flowscene::MakeText(*popup->foundThingBox->Owner(), "FoundThingText", "", {0, -180},
                                                {540, 200}, 30);
    return canvas;
}

}  // namespace wenlo
