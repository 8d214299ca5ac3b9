#pragma once
#include <string>
#include <vector>

#include "config/Tutorial.h"

namespace wenlo {

class WenloMiniGame;

// Which tutorials count as the same one, and whether a tutorial may show now.
class TutorialUtil {
public:
    // Every condition holds; an empty list holds. `miniGame` is the running one, or null.
    static bool CheckConditions(const Tutorial& tutorial, const WenloMiniGame* miniGame);
    static bool CheckCondition(TutorialCondition condition, const Tutorial& tutorial, const WenloMiniGame* miniGame);
    // A listed tutorial with the same ID; for an unnamed tutorial also one whose first text is
    // the same text.
    static bool ContainsMatchingTutorial(const std::vector<Tutorial>& tutorials, const Tutorial& tutorial);
    // The tutorial's ID is in the list (the done list).
    static bool ContainsMatchingTutorial(const std::vector<std::string>& tutorialIDs, const Tutorial& tutorial);
};

}  // namespace wenlo
