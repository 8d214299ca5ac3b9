/*
 * Assembles the game's object tree under a single "Game" root and hands it to the scene when it is
 * complete. BuildStartScene either calls BuildGameScene straight away or first puts up a debug
 * menu that calls it later. BuildGameScene connects managers, room, interface and effects by
 * passing on the pointers that earlier steps returned, so the order of its calls matters:
 * definitions and the room come early, and the game state manager comes after everything it reads.
 */
#include "app/GameScene.h"

#include <utility>

#include "altar/AltarRules.h"
#include "bedroom/BedroomBuilder.h"
#include "bedroom/BedroomButtonsLook.h"
#include "bedroom/BedroomCareObjects.h"
#include "bedroom/BedroomCompanion.h"
#include "bedroom/BedroomEffects.h"
#include "bedroom/BedroomFurniture.h"
#include "bedroom/BedroomMess.h"
#include "bedroom/BedroomMoodUi.h"
#include "bedroom/BedroomView.h"
#include "bedroom/BedroomWalls.h"
#include "audio/AudioManagerScene.h"
#include "audio/HeartManagerScene.h"
#include "care/MoodBarControllerScene.h"
#include "care/MoodManager.h"
#include "care/MoodManagerScene.h"
#include "care/WenloManagerScene.h"
#include "config/DefinitionManager.h"
#include "config/DefinitionManagerScene.h"
#include "customization/CustomizationCatalogueScene.h"
#include "customization/CustomizationMenusScene.h"
#include "customization/CustomizationRules.h"
#include "debug/DebugStartMenu.h"
#include "debug/DebugUIScene.h"
#include "flow/FlowSceneParts.h"
#include "flow/GameFlowManager.h"
#include "flow/GameFlowManagerScene.h"
#include "flow/PrivacyScene.h"
#include "flow/SaveNoticeScene.h"
#include "games/handson/books/BooksCustomization.h"
#include "games/handson/bubbles/BubblesCustomization.h"
#include "planner/CompanionPlannerScene.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/EventSystem.h"
#include "progression/ProgressionScene.h"
#include "sharing/ImageShareControllerScene.h"
#include "state/GameStateManager.h"
#include "state/GameStateManagerScene.h"
#include "voice/TutorialManager.h"
#include "voice/VoiceController.h"

namespace wenlo {

namespace {

// The developer's actions, one button each in the overlay.
void AddDebugActions(engine::SceneObject& debugUi) {
    using Action = void (GameStateManager::*)();
    // Pairs a button's label with the member function it runs, so a new action without arguments
    // needs only a row here.
    constexpr std::pair<const char*, Action> ACTIONS[] = {
        {"DEBUG_RESET_TUTORIALS", &GameStateManager::DEBUG_RESET_TUTORIALS},
        {"DEBUG_RESET_SAVE", &GameStateManager::DEBUG_RESET_SAVE},
        {"DEBUG_ADD_MOOD", &GameStateManager::DEBUG_ADD_MOOD},
        {"DEBUG_REMOVE_MOOD", &GameStateManager::DEBUG_REMOVE_MOOD},
        {"DEBUG_ADD_DAY", &GameStateManager::DEBUG_ADD_DAY},
        {"DEBUG_RESET_ALTAR", &GameStateManager::DEBUG_RESET_ALTAR},
        {"DEBUG_ADD_ALTAR_THING", &GameStateManager::DEBUG_ADD_ALTAR_THING},
        {"DEBUG_RESET_TAROT", &GameStateManager::DEBUG_RESET_TAROT},
    };
    // Named, not a structured binding: the browser build's clang 14 cannot capture one.
    for (const auto& entry : ACTIONS) {
        // Copied into the lambda by value, because the buttons live on after this function and its
        // local table are gone.
        auto action = entry.second;
        AddDebugActionButton(debugUi, entry.first, [action] {
            // The manager is looked up at each press rather than when the button is made; with no
            // instance the press does nothing.
            if (GameStateManager* manager = GameStateManager::Instance()) (manager->*action)();
        });
    }
}

}  // namespace

void BuildStartScene(engine::Scene& scene, const GameSceneOptions& options) {
    if (!options.debugStartMenu) {
        BuildGameScene(scene, options);
        return;
    }
    // The scene is captured by reference and must outlive the menu. The options are copied, since
    // the caller's object may be gone by the time the menu starts the game.
    scene.Add(CreateDebugStartMenu([&scene, options] { BuildGameScene(scene, options); }));
}

bool WantsDebugOverlay(bool debugFlag) {
#ifdef NDEBUG
    // Builds that define NDEBUG follow the flag; the others ask for the overlay whatever the flag
    // says.
    return debugFlag;
#else
    (void)debugFlag;
    return true;
#endif
}

void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
    engine::Contrast::SetInks(flowscene::CONTRAST_DARK_INK, flowscene::CONTRAST_LIGHT_INK);
    // Owns the whole tree while it is put together. The raw pointers taken below stay valid when
    // ownership moves to the scene at the end, because the objects themselves do not move.
    auto game = std::make_unique<engine::SceneObject>("Game");
    game->Transform().Stretch();

    game->CreateChild("EventSystem")->AddComponent<engine::EventSystem>();
    engine::SceneObject* managers = game->CreateChild("Managers");
    DefinitionManager* definitions = AddDefinitionManager(*managers);
    AddWenloManager(*managers);

    BedroomView view = BuildBedroomView(*game);
    BedroomBuilder room(*view.room);
    engine::Image* walls = BuildBedroomWalls(room);
    BuildBedroomFurniture(room);
    engine::SceneObject* interactions = game->CreateChild("Interactions");
    interactions->Transform().Stretch();
    engine::SceneObject* ui = game->CreateChild("UI");
    ui->Transform().Stretch();

    auto moodBar = BuildMoodBar();
    DressMoodBar(*moodBar);
    // Must come before AddGameFlow: the mood manager is given a plain pointer to the bar, and the
    // flow then takes ownership. After that move moodBar is null, so the reverse order would hand
    // the manager nothing.
    MoodManager* moodManager = AddMoodManager(*managers, moodBar.get());
    GameFlowManager* flow = AddGameFlow(*managers, *ui, view.room, walls, std::move(moodBar));
    AddCustomizationMenus(*flow, *ui);
    // Made when the flow wakes; the dialog holds the game until the player answers it once.
    AddPrivacy(*flow, *ui);
    AddAudioManager(*managers);
    AddImageShareController(*ui);
    AddSaveNotice(*ui);
    StyleBedroomButtons(*ui);
    // The flow finds altar things and names the room's looks through these.
    AltarRules::Install();
    CustomizationRules::Install();
    auto* tutorialManager = managers->AddComponent<TutorialManager>();
    tutorialManager->scroller = view.scroller;
    AddCompanionPlanner(*managers);

    // Comes after the mood manager, which it is given, and after the flow, whose voice controller
    // then gets the companion as its speaker.
    engine::SceneObject* companion = BuildBedroomCompanion(room, *moodManager);
    // The voice bubble's tail points at the companion wherever the room has slid.
    if (auto* voice = flow->voiceCanvas ? flow->voiceCanvas->GetComponent<VoiceController>() : nullptr)
        voice->speaker = companion;
    BuildBedroomCareObjects(room, *definitions, interactions);
    BuildBedroomMessAndDecoration(room);
    BuildBedroomEffects(room, *moodManager);
    // Runs after the last of the room's parts is in, so the sort numbers set by the effects are
    // counted too. A part given its number later would miss this pass.
    room.ApplyDrawingOrder();

    // The welcome reveals the starting objects' drawings.
    for (engine::SceneObject* object : StartingCareObjects(*view.room))
        if (engine::SceneObject* shape = object->Find("Shape")) tutorialManager->tutorialObjectsA.push_back(shape);
    // From here to FillMoodDefinition the definitions are filled in code. This has to be finished
    // before AddGameStateManager, which has them parsed; the first two steps also take the room,
    // which is furnished by now.
    BuildProgressionDefinition(*definitions, *view.room);
    BuildCustomizationCatalogue(*definitions, *view.room);
    AddBooksCustomizationItems(definitions->customizationItems);
    AddBubblesCustomization(*definitions);
    FillMoodDefinition(*definitions);
    AddHeartManager(*managers, view.room);

    // Last among the managers: enabling it parses the definitions and creates the mini-games.
    // The bedroom root: progression restores the care objects among its direct children.
    AddGameStateManager(*managers, view.room);
    // The option is taken as it stands: WantsDebugOverlay is not consulted here, so whoever fills
    // in the options decides.
    if (options.debugOverlay) {
        engine::SceneObject* debugUi = game->AddChild(CreateDebugUI());
        AddDebugActions(*debugUi);
        StyleDebugConsole(*debugUi);
    }
    scene.Add(std::move(game));
}

}  // namespace wenlo
