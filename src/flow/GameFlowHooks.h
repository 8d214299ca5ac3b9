#pragma once
#include <functional>
#include <string>

#include "config/CustomizationItemType.h"
#include "config/ImageShare.h"
#include "config/MoodText.h"
#include "platform/Sprite.h"
#include "state/AltarState.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

class GameFlowManager;

// What other subsystems supply to the game flow. Each installs its part (AltarRules::Install,
// ImageShareController::InstallHooks, ...) into `installed`, which the flow reads as
// GameFlowManager::hooks. An unset hook does nothing (and finds nothing), so the flow runs in a
// scene that lacks the subsystem.
struct GameFlowHooks {
    // The altar: records a found thing (an empty ID picks one) and returns it, or null.
    std::function<AltarState::AltarThing*(engine::SceneObject* wenloObject, const std::string& specificThingId)>
        instantiateThing;
    // The altar: whether a unique thing with this definition ID was already found. Unset, the
    // saved altar records are searched.
    std::function<bool(const std::string& definitionID)> findUniqueThing;
    // The altar: the found message texts and picture of a thing; false when its definition
    // is missing.
    std::function<bool(const AltarState::AltarThing& thing, MoodText& foundMoodText, engine::Sprite& image)>
        describeThing;
    // The share button.
    std::function<int()> shareDisplayCount;
    std::function<void()> showShareButton;
    std::function<void(const std::string& title, const std::string& description, ImageShare type)>
        showShareButtonWith;
    std::function<void()> hideShareButton;
    // Customization: the display name of the chosen item of a type, for the analytics report.
    std::function<std::string(CustomizationItemType type)> chosenItemName;
    // Progression: the player is back in the room after an interaction.
    std::function<void()> onReturnToRoom;
    // The customization lists and their info panels, filled when they open.
    std::function<void(engine::SceneObject* canvas, CustomizationItemType type, const std::string& title)>
        prepareCustomizationOptions;
    std::function<void(engine::SceneObject* canvas, const std::string& itemID)> prepareCustomizationInfo;
    // The privacy dialog: created at start from its template; `privacyDialogIsOpen` holds
    // the frame while it is up.
    std::function<engine::SceneObject*(GameFlowManager& flow)> createPrivacyDialog;
    std::function<bool()> privacyDialogIsOpen;
    std::function<void(const std::string& title, const std::string& text, bool instagramButton)> takeScreenshot;

    // The one set the flow reads.
    static GameFlowHooks installed;
};

inline GameFlowHooks GameFlowHooks::installed;

// Empties every hook the subsystems install into the flow and the records (these hooks, the mood
// and care rules, the use steps, the save manager's welcome and room questions, progression,
// customization, the altar's report, the tutorial report) and the privacy answers, as a test does between cases. The
// next Install of each subsystem fills them again.
void ResetGameGlobals();

}  // namespace wenlo
