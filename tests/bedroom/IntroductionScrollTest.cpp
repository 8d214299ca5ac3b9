#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "bedroom/BedroomBuilder.h"
#include "bedroom/BedroomCareObjects.h"
#include "care/WenloObjectController.h"
#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"

using namespace wenlo;

namespace {

constexpr float SCREEN_WIDTH = 750;
// The room is twice the screen's width, so it slides at most this far either way.
constexpr float MAX_SCROLL = (BedroomBuilder::ROOM_WIDTH - SCREEN_WIDTH) / 2;
// Far enough inside the edge that the object can be seen and tapped.
constexpr float MARGIN = 60;

struct ShippedRoom {
    engine::FakeServices services;
    engine::Scene scene;
    DefinitionManager* definitions = nullptr;
    // Each care object's x in the room, from its left edge; at the start it stands at x - 375 on screen.
    std::map<std::string, float> roomX;

    ShippedRoom() {
        auto managers = std::make_unique<engine::SceneObject>("Managers");
        definitions = managers->AddComponent<DefinitionManager>();
        scene.Add(std::move(managers));
        ContentManifest::Apply(*definitions);
        definitions->Initialize();
        engine::SceneObject* room = scene.Add(std::make_unique<engine::SceneObject>("Room"));
        BedroomBuilder builder(*room);
        for (engine::SceneObject* object : BuildBedroomCareObjects(builder, *definitions, nullptr))
            if (auto* controller = object->GetComponent<WenloObjectController>())
                roomX[controller->definitionID] = object->Transform().anchoredPosition.x;
    }

    static bool OnScreen(float x, float scroll) {
        float screenX = x - MAX_SCROLL + std::clamp(scroll, -MAX_SCROLL, MAX_SCROLL);
        return screenX >= MARGIN && screenX <= SCREEN_WIDTH - MARGIN;
    }
};

}  // namespace

// A new object's introduction speaks of it; the player must see it while it does, so an object
// outside the starting view has its introduction slide the room to it.
TEST(IntroductionScroll, EveryIntroductionBringsItsObjectIntoView) {
    ShippedRoom room;
    int introductions = 0;
    for (const WenloObjectDefinition& definition : room.definitions->wenloObjects) {
        const Tutorial& introduction = definition.configValues.introductionTutorial;
        if (introduction.tutorialTexts.empty()) continue;
        ASSERT_TRUE(room.roomX.contains(definition.ID)) << definition.ID;
        ++introductions;
        float x = room.roomX[definition.ID];
        // The room stays where the player left it unless a text moves it; from the start, that is 0.
        float scroll = 0;
        for (const TutorialText& text : introduction.tutorialTexts) {
            if (text.scrollPosition.x != 0 || text.scrollPosition.y != 0) scroll = text.scrollPosition.x;
            if (text.scrollPosition.x != 0) break;
        }
        EXPECT_TRUE(ShippedRoom::OnScreen(x, scroll))
            << definition.ID << " at room x " << x << " stays out of view with scroll " << scroll;
    }
    EXPECT_GE(introductions, 10);
}

// "This is our room... good things in it" shows the starting objects; the candle it then names
// must be in view, not beyond the left edge.
TEST(IntroductionScroll, TheWelcomeShowsTheCandleWhenItShowsTheRoomsThings) {
    ShippedRoom room;
    const auto& texts = room.definitions->wenloDefinition.tutorial.tutorialTexts;
    auto shown = std::find_if(texts.begin(), texts.end(), [](const TutorialText& t) { return t.showObjectsA; });
    ASSERT_NE(shown, texts.end());
    EXPECT_NE(shown->tutorialText.find("good things"), std::string::npos) << shown->tutorialText;
    EXPECT_TRUE(ShippedRoom::OnScreen(room.roomX["candle"], shown->scrollPosition.x)) << room.roomX["candle"];
}
