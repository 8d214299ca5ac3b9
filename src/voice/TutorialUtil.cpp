/*
 * Decides whether a tutorial's conditions let it show and whether a list already holds that
 * tutorial. Conditions are tested one by one and the first that fails settles the answer. Nothing
 * is stored here, so each answer depends on the arguments and the mini-game's flag alone.
 */
#include "voice/TutorialUtil.h"

#include <algorithm>

#include "minigame/WenloMiniGame.h"

namespace wenlo {

namespace {

// The display type counts too, so the same words shown in another way are a different text.
bool SameText(const TutorialText& a, const TutorialText& b) {
    return a.tutorialText == b.tutorialText && a.displayType == b.displayType;
}

}  // namespace

bool TutorialUtil::CheckConditions(const Tutorial& tutorial, const WenloMiniGame* miniGame) {
    return std::all_of(tutorial.tutorialConditions.begin(), tutorial.tutorialConditions.end(),
                       [&](TutorialCondition c) { return CheckCondition(c, tutorial, miniGame); });
}

bool TutorialUtil::CheckCondition(TutorialCondition condition, const Tutorial&, const WenloMiniGame* miniGame) {
    switch (condition) {
        case TutorialCondition::OnlyIfMiniGameTutorialNeeded: return miniGame && miniGame->_tutorialNeeded;
    }
    // A condition without a case above does not block the tutorial.
    return true;
}

bool TutorialUtil::ContainsMatchingTutorial(const std::vector<Tutorial>& tutorials, const Tutorial& tutorial) {
    for (const Tutorial& listed : tutorials) {
        if (listed.tutorialID == tutorial.tutorialID) return true;
        // Named tutorials never get this far in matching: two different IDs stay distinct even
        // when their first texts agree. The emptiness checks must come before front().
        if (tutorial.tutorialID.empty() && !tutorial.tutorialTexts.empty() && !listed.tutorialTexts.empty() &&
            SameText(listed.tutorialTexts.front(), tutorial.tutorialTexts.front()))
            return true;
    }
    return false;
}

bool TutorialUtil::ContainsMatchingTutorial(const std::vector<std::string>& tutorialIDs, const Tutorial& tutorial) {
    return std::find(tutorialIDs.begin(), tutorialIDs.end(), tutorial.tutorialID) != tutorialIDs.end();
}

}  // namespace wenlo
