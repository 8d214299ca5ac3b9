#include <gtest/gtest.h>

#include "bedroom/BedroomBuilder.h"
#include "bedroom/BedroomCareObjects.h"
#include "config/DefinitionManager.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace wenlo;

// A bubble or a menu makes the room's canvas not interactable; the care objects must not grey
// out or fade under it (a disabled tint made the jar and the plant vanish and the cat fade).
TEST(RoomUnderABubble, CareObjectsKeepTheirLookWhileTheRoomTakesNoTaps) {
    engine::FakeServices services;
    engine::Scene scene;
    auto managers = std::make_unique<engine::SceneObject>("Managers");
    DefinitionManager* definitions = managers->AddComponent<DefinitionManager>();
    scene.Add(std::move(managers));
    auto roomObject = std::make_unique<engine::SceneObject>("Room");
    auto* group = roomObject->AddComponent<engine::CanvasGroup>();
    engine::SceneObject* room = scene.Add(std::move(roomObject));
    BedroomBuilder builder(*room);
    std::vector<engine::SceneObject*> objects = BuildBedroomCareObjects(builder, *definitions, nullptr);
    ASSERT_EQ(objects.size(), 14u);
    scene.Step(0.1f);

    group->interactable = false;
    for (int i = 0; i < 10; ++i) scene.Step(0.1f);
    for (engine::SceneObject* object : objects) {
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << object->Name();
        engine::Graphic* target = button->targetGraphic;
        ASSERT_NE(target, nullptr) << object->Name();
        engine::Color tint = target->TintColor();
        EXPECT_FLOAT_EQ(tint.a, 1) << object->Name();
        EXPECT_FLOAT_EQ(tint.r, 1) << object->Name();
    }
}
