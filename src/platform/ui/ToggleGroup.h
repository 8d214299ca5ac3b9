#pragma once
#include <vector>

#include "platform/Component.h"

namespace wenlo::engine {

class Toggle;

// At most one of its toggles is on; with allowSwitchOff false, tapping the one that is on
// keeps it on, so exactly one stays on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off (raising their change events).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // With allowSwitchOff false and none on, turns the first active toggle on.
    void EnsureValidState();
    const std::vector<Toggle*>& Toggles() const { return toggles_; }

protected:
    void OnDestroy() override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace wenlo::engine
