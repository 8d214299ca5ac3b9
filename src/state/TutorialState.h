#pragma once
#include <functional>
#include <string>
#include <vector>

#include "state/WenloVersionedData.h"

namespace wenlo {

// The IDs of the tutorials already shown.
class TutorialState : public WenloVersionedData {
public:
    // Set by analytics: told of every ID added to the done list.
    static inline std::function<void(const std::string& tutorialId)> onTutorialDone;

    std::vector<std::string> tutorialsDone;

    uint32_t GetCurrentVersion() const override { return 1; }

    // An empty ID, or one already in the list, changes nothing.
    void AddToDoneList(const std::string& id);
    void ResetTutorials() { tutorialsDone.clear(); }

    template <class V>
    void Fields(V& v) {
        v("ver", ver);
        v("tutorialsDone", tutorialsDone);
    }
};

}  // namespace wenlo
