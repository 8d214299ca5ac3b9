#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/ImageShare.h"
#include "config/TutorialText.h"

namespace wenlo {

enum class TutorialCondition : int32_t { OnlyIfMiniGameTutorialNeeded = 0 };

// A scripted sequence of bubble texts; also carries the results of readings.
struct Tutorial {
    // An empty ID is never added to the done list.
    std::string tutorialID;
    // Shown even when its ID is already done.
    bool playAlways = false;
    // All must hold when the tutorial is tried.
    std::vector<TutorialCondition> tutorialConditions;
    // A tutorial without texts is never shown.
    std::vector<TutorialText> tutorialTexts;
    bool shareable = false;
    std::string shareTitle;
    std::string shareDescription;
    ImageShare shareType = ImageShare::Unknown;
};

}  // namespace wenlo
