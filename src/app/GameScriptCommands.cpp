/*
 * Registers script commands that read and drive the running game through its singletons. The
 * handlers keep no state and look the managers up on each run, so a scene that lacks one gives a
 * message. A handler answers with an empty string when it did its work, and otherwise with the
 * text of the problem. Dumps go to the runner's output as a single JSON line, apart from that
 * answer.
 */
#include "app/GameScriptCommands.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "app/StateScriptCommands.h"
#include "flow/GameFlowManager.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/headless/InputScriptCommands.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/UiScriptCommands.h"
#include "platform/ui/Text.h"
#include "state/GameStateManager.h"
#include "voice/TutorialController.h"
#include "voice/VoiceController.h"

namespace wenlo {

namespace {

// One line: the states by name first, then what is queued and shown.
nlohmann::ordered_json DumpFlow(const GameFlowManager& flow) {
    // The ordered kind keeps keys in the order they are assigned; the plain json type would sort
    // them by name and scatter the states among the queue sizes.
    nlohmann::ordered_json j;
    j["state"] = ToString(flow.state);
    j["roomState"] = ToString(flow.roomState);
    j["interactionState"] = ToString(flow.interactionState);
    j["menuState"] = ToString(flow.menuState);
    j["interactionMenuState"] = ToString(flow.interactionMenuState);
    j["roomCustomizationOptionsState"] = ToString(flow.roomCustomizationOptionsState);
    j["interactionMenuCustomizationOptionsState"] = ToString(flow.interactionMenuCustomizationOptionsState);
    j["backButtonEnabled"] = flow.BackButtonIsEnabled();
    // An empty name stands for no current interaction, so the key is present in every dump.
    j["currentInteraction"] = flow.currentInteraction ? flow.currentInteraction->Name() : "";
    j["tutorialQueue"] = flow.tutorialQueue.size();
    j["introductionTutorialQueue"] = flow.introductionTutorialQueue.size();
    j["interactionTutorialQueue"] = flow.interactionTutorialQueue.size();
    j["midInteractionTutorialQueue"] = flow.midInteractionTutorialQueue.size();
    j["postInteractionTutorialQueue"] = flow.postInteractionTutorialQueue.size();
    j["voiceQueue"] = flow.voiceQueue.size();
    j["pauseIntroductionTutorials"] = flow.pauseIntroductionTutorials;
    j["bedroomPlayTime"] = flow.BedroomPlayTime();
    // The component is looked up even while its canvas is hidden. Line by line the text then needs
    // four things: a canvas, that canvas active, the controller on it and a text object in the
    // controller. When one is missing the dump has an empty text.
    auto* voice = flow.voiceCanvas ? flow.voiceCanvas->GetComponent<VoiceController>() : nullptr;
    bool voiceShowing = flow.voiceCanvas && flow.voiceCanvas->ActiveSelf();
    j["voiceText"] = voiceShowing && voice && voice->voiceText ? voice->voiceText->text : "";
    auto* tutorial = flow.tutorialCanvas ? flow.tutorialCanvas->GetComponent<TutorialController>() : nullptr;
    // True only with a controller present, which is what lets the next lines use the pointer
    // without another null test.
    bool tutorialShowing = flow.tutorialCanvas && flow.tutorialCanvas->ActiveSelf() && tutorial;
    // While nothing shows, -1 fails the range test below before the list is touched. An index past
    // the end also gives an empty text: with 3 texts, 0 to 2 print and 3 does not.
    int index = tutorialShowing ? tutorial->textIndex : -1;
    j["tutorialText"] = index >= 0 && index < static_cast<int>(tutorial->tutorialTexts.size())
                            ? tutorial->tutorialTexts[index].tutorialText
                            : "";
    return j;
}

}  // namespace

void RegisterGameScriptCommands(engine::ScriptRunner& runner) {
    engine::RegisterInputCommands(runner);
    engine::RegisterUiCommands(runner);
    RegisterStateScriptCommands(runner);
    runner.Register("dump flow", "dump flow", [](engine::ScriptRunner& r, const std::vector<std::string>&) {
        GameFlowManager* flow = GameFlowManager::Instance();
        if (!flow) return std::string("dump flow: there is no game flow in the scene");
        r.Out() << DumpFlow(*flow).dump() << std::endl;
        return std::string();
    });
    // Ends the running mini-game's round as a whole round would, for scripts that are about the
    // care around a game rather than the game itself.
    runner.Register("debug finish", "debug finish", [](engine::ScriptRunner&, const std::vector<std::string>& a) {
        if (!a.empty()) return std::string("usage");
        GameFlowManager* flow = GameFlowManager::Instance();
        // Null is passed down the chain, so the single test on the host covers three cases: no
        // flow manager, no current interaction, and an interaction with no mini-game on it or
        // above it.
        engine::SceneObject* interaction = flow ? flow->currentInteraction : nullptr;
        WenloMiniGame* host = interaction ? interaction->GetComponentInParent<WenloMiniGame>() : nullptr;
        if (!host) return std::string("debug finish: no mini-game is running");
        host->FinishMiniGame(false, host->_firstRound, 1);
        return std::string();
    });
    // The debug console's mood buttons, which move the mood ten at a time.
    runner.Register("debug mood", "debug mood +N | debug mood -N (N a multiple of 10)",
                    [](engine::ScriptRunner&, const std::vector<std::string>& a) {
                        long long change = 0;
                        // The order matters: the argument is read only once there is exactly one,
                        // and the range is tested only on a parsed number. +30 passes, 25 fails on
                        // its remainder of 5, and -120 fails on the range.
                        if (a.size() != 1 || !engine::ScriptRunner::ParseInt(a[0], change) || change % 10 != 0 ||
                            change < -100 || change > 100)
                            return std::string("usage");
                        GameStateManager* manager = GameStateManager::Instance();
                        if (!manager) return std::string("debug mood: there is no state manager in the scene");
                        // At most one of the two loops runs, by the sign of the change. +30 makes
                        // steps 0, 1 and 2, so three additions; -20 makes steps 0 and -1, so two
                        // removals; 0 changes nothing.
                        for (long long step = 0; step < change / 10; ++step) manager->DEBUG_ADD_MOOD();
                        for (long long step = 0; step > change / 10; --step) manager->DEBUG_REMOVE_MOOD();
                        return std::string();
                    });
    // The companion finds a thing for the altar: at random with the pop-up, as the debug menu
    // adds one, or a named one quietly and only once, as a reading awards it.
    runner.Register("debug find", "debug find [THING_ID]",
                    [](engine::ScriptRunner&, const std::vector<std::string>& a) {
                        if (a.size() > 1) return std::string("usage");
                        GameFlowManager* flow = GameFlowManager::Instance();
                        if (!flow) return std::string("debug find: there is no game flow in the scene");
                        // With more than one argument already refused, the other branch can rely
                        // on a[0] being there.
                        if (a.empty()) flow->StartFoundRandomThing(nullptr);
                        else flow->StartFoundSpecificThing(nullptr, a[0], false, true, false);
                        return std::string();
                    });
}

}  // namespace wenlo
