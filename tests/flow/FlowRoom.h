/*
 * Builds a complete game-flow scene in code, on fake services, and gives tests short ways to drive
 * and question it. The constructor clears the global state, assembles managers, room, overlays and
 * the two care objects, collects pointers to the parts, and then adds the tree to the scene and
 * runs one frame. After that a test acts through taps, keys or direct calls, lets time pass with
 * Step or Wait, and reads the state through In, Now, Asserts and VoiceLine. Time advances only
 * through those frames.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "care/CareRules.h"
#include "care/MoodBarControllerScene.h"
#include "care/MoodManager.h"
#include "care/MoodManagerScene.h"
#include "care/WenloManagerScene.h"
#include "care/WenloObjectController.h"
#include "care/WenloObjectControllerScene.h"
#include "config/DefinitionManager.h"
#include "flow/FoundThingController.h"
#include "flow/GameFlowHooks.h"
#include "flow/GameFlowManager.h"
#include "flow/GameFlowManagerScene.h"
#include "flow/InteractionMenu.h"
#include "flow/MainMenu.h"
#include "flow/TextInputMenu.h"
#include "flow/ToggleOptionsMenu.h"
#include "minigame/TestMiniGame.h"
#include "minigame/TestMiniGameScene.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "voice/TutorialController.h"
#include "voice/TutorialManager.h"
#include "voice/VoiceController.h"

namespace wenlo::test {

inline constexpr float FRAME = 1.0f / 60;

// The game state lives in globals that outlast a scene. Both the constructor and the destructor
// call this, so a run neither inherits state nor leaves any behind.
inline void ForgetFlowRun() {
    GameState::ResetInstance();
    ResetGameGlobals();
}

// Each text becomes one entry of normal display type, in the given order.
inline Tutorial MakeTutorial(const std::string& id, std::vector<std::string> texts, bool playAlways = false) {
    Tutorial t;
    t.tutorialID = id;
    t.playAlways = playAlways;
    for (auto& text : texts) {
        TutorialText entry;
        entry.tutorialText = text;
        entry.displayType = TextDisplayType::Normal;
        t.tutorialTexts.push_back(entry);
    }
    return t;
}

// An effect with one line per mood level, so every finished round speaks.
inline WenloObjectEffectDefinition EffectWithLines(const std::string& name) {
    // The mood level is part of each text, so a test can tell from the spoken line which level was
    // chosen, for instance "Candle very bad".
    WenloObjectEffectDefinition effect;
    effect.name = name;
    effect.strength = 1;
    effect.veryGoodMoodText = {name + " very good"};
    effect.goodMoodText = {name + " good"};
    effect.neutralMoodText = {name + " neutral"};
    effect.badMoodText = {name + " bad"};
    effect.veryBadMoodText = {name + " very bad"};
    return effect;
}

// The room with every overlay of the game flow, a care object "Candle Button" whose mini-game
// is the test mini-game, and an instant care "Cat Button", on fake services.
struct FlowRoom {
    // Services and log are declared before the scene, so they exist before it is built and outlive
    // it when the members are destroyed.
    engine::FakeServices services;
    engine::LogCapture log;
    std::unique_ptr<engine::Scene> scene;
    DefinitionManager* definitions = nullptr;
    GameFlowManager* flow = nullptr;
    MoodManager* mood = nullptr;
    engine::SceneObject* room = nullptr;
    engine::SceneObject* ui = nullptr;
    engine::CanvasGroup* dim = nullptr;
    VoiceController* voice = nullptr;
    TutorialController* tutorial = nullptr;
    InteractionMenu* interactionMenu = nullptr;
    MainMenu* mainMenu = nullptr;
    ToggleOptionsMenu* toggleMenu = nullptr;
    TextInputMenu* textInput = nullptr;
    FoundThingController* foundThing = nullptr;
    TutorialManager* tutorialManager = nullptr;
    engine::SceneObject* candleButton = nullptr;
    engine::SceneObject* catButton = nullptr;
    engine::SceneObject* miniGame = nullptr;
    WenloMiniGame* host = nullptr;
    TestMiniGame* game = nullptr;

    // `beforeStart` runs on the built scene just before it comes to life (to add what a test
    // needs to be there when the flow wakes).
    explicit FlowRoom(bool restartAfterFinish = false, const std::function<void(FlowRoom&)>& beforeStart = {}) {
        // This has to come before anything is built, because the parts created below may already
        // read the globals.
        ForgetFlowRun();
        CareRules::Install();
        scene = std::make_unique<engine::Scene>();
        auto root = std::make_unique<engine::SceneObject>("Game");
        root->Transform().Stretch();
        engine::SceneObject* managers = root->CreateChild("Managers");
        definitions = managers->AddComponent<DefinitionManager>();
        // The references taken below must survive later insertions: candle is used again after the
        // cat has been added. Reserving room for four definitions keeps the elements from moving;
        // adding more than four would need a larger number here.
        definitions->wenloObjects.reserve(4);
        AddWenloManager(*managers);

        room = root->CreateChild("Room");
        room->Transform().Stretch();
        room->AddComponent<engine::Canvas>();
        room->AddComponent<engine::CanvasGroup>();
        engine::SceneObject* wallsObject = room->CreateChild("Walls");
        wallsObject->Transform().Stretch();
        auto* walls = wallsObject->AddComponent<engine::Image>();
        walls->color = engine::Color::Hex(0x8899AA);
        // The walls are only a picture and must not catch taps meant for the objects in the room.
        walls->raycastTarget = false;

        ui = root->CreateChild("UI");
        ui->Transform().Stretch();
        auto moodBar = BuildMoodBar();
        // The mood manager gets a plain pointer to the bar, and the flow then takes ownership. The
        // order matters, since moodBar is empty after the move.
        mood = AddMoodManager(*managers, moodBar.get());
        flow = AddGameFlow(*managers, *ui, room, walls, std::move(moodBar));
        tutorialManager = managers->AddComponent<TutorialManager>();

        engine::SceneObject* interactions = root->CreateChild("Interactions");
        interactions->Transform().Stretch();
        WenloObjectDefinition& candle = definitions->wenloObjects.emplace_back();
        candle.ID = "candle";
        candle.configValues.effects = {EffectWithLines("Candle")};
        // Adding the mini-game under Interactions hands it to the tree; the definition keeps just
        // a pointer to it.
        candle.miniGame = interactions->AddChild(BuildTestMiniGame(WenloMiniGameId::Candle));
        WenloObjectDefinition& cat = definitions->wenloObjects.emplace_back();
        cat.ID = "cat";
        // The cat gets no mini-game, which is what makes its care instant.
        cat.configValues.effects = {EffectWithLines("Cat")};

        candleButton = room->AddChild(BuildWenloObject("Candle Button", "candle", {-150, 0}, {200, 200},
                                                       engine::Color::Hex(0xE8C170)));
        catButton = room->AddChild(BuildWenloObject("Cat Button", "cat", {150, 0}, {200, 200},
                                                    engine::Color::Hex(0x9A8C7A)));

        voice = flow->voiceCanvas->GetComponent<VoiceController>();
        tutorial = flow->tutorialCanvas->GetComponent<TutorialController>();
        interactionMenu = flow->interactionMenuCanvas->GetComponent<InteractionMenu>();
        mainMenu = flow->mainMenuCanvas->GetComponent<MainMenu>();
        toggleMenu = flow->toggleOptionsCanvas->GetComponent<ToggleOptionsMenu>();
        textInput = flow->textInputCanvas->GetComponent<TextInputMenu>();
        foundThing = flow->foundThingCanvas->GetComponent<FoundThingController>();
        dim = flow->menuBackgroundCanvas->GetComponent<engine::CanvasGroup>();
        // The definition points to the outer object of the mini-game. The part that is switched on
        // and off and carries the components is this child, so miniGame, host and game all refer
        // to it.
        miniGame = candle.miniGame->Find("TestMiniGameInteraction");
        host = miniGame->GetComponent<WenloMiniGame>();
        game = miniGame->GetComponent<TestMiniGame>();
        game->restartAfterFinish = restartAfterFinish;

        // All pointers above are set by now, but nothing has run a frame yet, so the callback can
        // change or extend any of the parts.
        if (beforeStart) beforeStart(*this);
        scene->Add(std::move(root));
        // One frame brings the components to life before the test makes its first call.
        Step();
    }
    ~FlowRoom() {
        // The scene goes first, so that no component is still alive when the globals are reset.
        scene.reset();
        ForgetFlowRun();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene->Step(FRAME);
    }
    // Whole frames until at least this many seconds have passed.
    void Wait(double seconds) {
        // Adding 0.999 before cutting off rounds a part of a frame up without adding a frame to
        // whole numbers: 0.12 seconds is 7.2 frames and becomes 8, while 0.5 seconds stays at 30.
        int frames = static_cast<int>(seconds / FRAME + 0.999);
        Step(frames);
    }
    void PressEscape() {
        // Press and release get a frame each, so the flow sees them as separate events. The call
        // therefore lets two frames pass.
        scene->Input().QueueKeyDown(engine::Key::Escape);
        Step();
        scene->Input().QueueKeyUp(engine::Key::Escape);
        Step();
    }
    // The tap calls the handler directly and skips the input queue, so it works even when an
    // overlay covers the button.
    void TapCandle() { candleButton->GetComponent<WenloObjectController>()->OnButtonClicked(); }
    void TapCat() { catButton->GetComponent<WenloObjectController>()->OnButtonClicked(); }
    // Taps the candle and waits until its mini-game has faded in.
    void OpenCandle() {
        TapCandle();
        Wait(0.6);
    }

    // Pairs the main state with the sub-state that belongs to it, as a number, so two moments can
    // be compared whatever state the flow is in.
    std::pair<GameFlowState, int> Now() const {
        switch (flow->state) {
            case GameFlowState::Room: return {flow->state, static_cast<int>(flow->roomState)};
            case GameFlowState::Interaction: return {flow->state, static_cast<int>(flow->interactionState)};
            case GameFlowState::Menu: return {flow->state, static_cast<int>(flow->menuState)};
        }
        return {flow->state, 0};
    }
    // The main state is checked along with the sub-state, because a sub-state alone does not tell
    // which part of the flow is active. The overloads pick the right field from the type of the
    // argument.
    bool In(RoomState s) const { return flow->state == GameFlowState::Room && flow->roomState == s; }
    bool In(InteractionState s) const {
        return flow->state == GameFlowState::Interaction && flow->interactionState == s;
    }
    bool In(MenuState s) const { return flow->state == GameFlowState::Menu && flow->menuState == s; }

    std::vector<std::string> Asserts() const {
        std::vector<std::string> out;
        // A line counts when the prefix stands at its very start; searching backwards from
        // position 0 tests just that. The prefix is 14 characters long and is cut off, leaving the
        // bare message.
        for (auto& line : log.Lines())
            if (line.text.rfind("WENLO ASSERT: ", 0) == 0) out.push_back(line.text.substr(14));
        return out;
    }
    // Gives an empty string when the bubble has no text object.
    std::string VoiceLine() const { return voice->voiceText ? voice->voiceText->text : std::string(); }
};

}  // namespace wenlo::test
