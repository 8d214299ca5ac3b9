#include "app/GameScene.h"

#include "altar/AltarRules.h"

#include "audio/AudioManagerScene.h"
#include "audio/HeartManagerScene.h"
#include "care/MoodBarControllerScene.h"
#include "care/MoodFeedbackControllerScene.h"
#include "care/MoodManager.h"
#include "care/MoodManagerScene.h"
#include "care/MoodOverlayControllerScene.h"
#include "care/WenloManagerScene.h"
#include "care/WenloObjectControllerScene.h"
#include "config/DefinitionManager.h"
#include "config/DefinitionManagerScene.h"
#include "config/StringHash.h"
#include "customization/CustomizationCatalogueScene.h"
#include "customization/CustomizationRules.h"
#include "debug/DebugUIScene.h"
#include "flow/GameFlowManagerScene.h"
#include "minigame/TestMiniGameScene.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "progression/ProgressionScene.h"
#include "sharing/ImageShareControllerScene.h"
#include "state/GameStateManagerScene.h"
#include "voice/TutorialManager.h"

namespace wenlo {

namespace {

// The care objects of this room: the candle plays the test mini-game until its own game
// arrives; the cat is an instant care.
constexpr const char* MINI_GAME_OBJECT = "candle";
constexpr const char* INSTANT_CARE_OBJECT = "cat";

engine::Image* BuildRoom(engine::SceneObject& room) {
    room.Transform().Stretch();
    room.AddComponent<engine::Canvas>()->sortingOrder = flowlayers::ROOM;
    room.AddComponent<engine::CanvasGroup>();

    engine::SceneObject* wallsObject = room.CreateChild("Walls");
    wallsObject->Transform().Stretch();
    auto* walls = wallsObject->AddComponent<engine::Image>();
    walls->color = engine::Color::Hex(0x6E7FA3);
    walls->raycastTarget = false;

    engine::SceneObject* floor = room.CreateChild("Floor");
    floor->Transform().anchorMin = {0, 0};
    floor->Transform().anchorMax = {1, 0.3f};
    floor->Transform().sizeDelta = {0, 0};
    floor->Transform().anchoredPosition = {0, 0};
    auto* floorImage = floor->AddComponent<engine::Image>();
    floorImage->color = engine::Color::Hex(0x5A4A45);
    floorImage->raycastTarget = false;
    return walls;
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    auto game = std::make_unique<engine::SceneObject>("Game");
    game->Transform().Stretch();

    game->CreateChild("EventSystem")->AddComponent<engine::EventSystem>();
    engine::SceneObject* managers = game->CreateChild("Managers");
    DefinitionManager* definitions = AddDefinitionManager(*managers);
    AddWenloManager(*managers);

    engine::SceneObject* room = game->CreateChild("Room");
    engine::Image* walls = BuildRoom(*room);
    engine::SceneObject* interactions = game->CreateChild("Interactions");
    interactions->Transform().Stretch();
    engine::SceneObject* ui = game->CreateChild("UI");
    ui->Transform().Stretch();

    auto moodBar = BuildMoodBar();
    MoodManager* moodManager = AddMoodManager(*managers, moodBar.get());
    AddGameFlow(*managers, *ui, room, walls, std::move(moodBar));
    AddAudioManager(*managers);
    AddImageShareController(*ui);
    // The flow finds altar things and names the room's looks through these.
    AltarRules::Install();
    CustomizationRules::Install();
    auto* tutorialManager = managers->AddComponent<TutorialManager>();

    BuildCompanionPoses(*room, *moodManager);
    room->AddChild(BuildMoodOverlay());
    room->AddChild(BuildMoodFeedback());

    if (auto* candle = definitions->FindWenloObjectDefinition(StringHash(MINI_GAME_OBJECT))) {
        candle->miniGameTemplate = [] { return BuildTestMiniGame(WenloMiniGameId::Candle); };
        candle->miniGameParent = interactions;
    }
    if (auto* cat = definitions->FindWenloObjectDefinition(StringHash(INSTANT_CARE_OBJECT)))
        cat->miniGameTemplate = nullptr;
    room->AddChild(
        BuildWenloObject("Candle Button", MINI_GAME_OBJECT, {-170, -250}, {180, 240}, engine::Color::Hex(0xF1C27D)));
    room->AddChild(
        BuildWenloObject("Cat Button", INSTANT_CARE_OBJECT, {170, -330}, {220, 160}, engine::Color::Hex(0x8D7B6A)));
    // The other care objects, the mess, what appears on which day, and the room's looks.
    AddMissingCareObjects(*room);
    // The welcome reveals the starting objects' shapes.
    for (engine::SceneObject* object : StartingCareObjects(*room))
        if (engine::SceneObject* shape = object->Find("Shape")) tutorialManager->tutorialObjectsA.push_back(shape);
    AddBedroomMess(*room);
    BuildProgressionDefinition(*definitions, *room);
    BuildCustomizationCatalogue(*definitions, *room);
    AddHeartManager(*managers, room);

    // Last among the managers: enabling it parses the definitions and creates the mini-games.
    // The bedroom root: progression restores the care objects among its direct children.
    AddGameStateManager(*managers, room);
    game->AddChild(CreateDebugUI());
    scene.Add(std::move(game));
}

}  // namespace wenlo
