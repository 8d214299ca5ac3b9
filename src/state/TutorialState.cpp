/*
 * Records finished tutorials once each; the listener runs after the ID is in the list.
 */
#include "state/TutorialState.h"

#include <algorithm>

namespace wenlo {

void TutorialState::AddToDoneList(const std::string& id) {
    if (id.empty() || std::find(tutorialsDone.begin(), tutorialsDone.end(), id) != tutorialsDone.end()) return;
    tutorialsDone.push_back(id);
    if (onTutorialDone) onTutorialDone(id);
}

}  // namespace wenlo
