#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace wenlo {

// The companion's side of care: the mood change of a use, the affirmations and the welcome.
class WenloManager : public engine::Component {
public:
    // The instance in the current scene, or null.
    static WenloManager* Instance();

    // Changes the mood by a care effect, with smaller gains near the top of the scale.
    static void DoWenlo(float effect);
    // Redraws the companion's variables, then chooses a line of the list with them.
    static std::string ChooseText(const std::vector<std::string>& list);

    // Queues the welcome: the first-run introduction, or an affirmation once that is done.
    // `quick` fades the line in instead of typing it.
    void DoWelcomeMessage(bool quick);
    // Scene button actions: the companion speaks an affirmation for its mood.
    void DoMoodUpdate();
    void DoSelfUpdate();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace wenlo
