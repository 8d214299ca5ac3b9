#include "bedroom/PlantReadingFeedbackControllerScene.h"

#include "bedroom/PlantReadingFeedbackController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

void AddPlantReadingFlower(engine::SceneObject& plant) {
    engine::SceneObject* o = plant.CreateChild("PlantReadingFlower");
    // On the middle stem, just under its top leaf (units from the drawing's centre).
    o->Transform().anchoredPosition = {2, 40};
    o->Transform().SetSize({40, 40});
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named("plantreading/flower");
    image->raycastTarget = false;
    auto* feedback = plant.AddComponent<PlantReadingFeedbackController>();
    feedback->flower = image;
}

}  // namespace wenlo
