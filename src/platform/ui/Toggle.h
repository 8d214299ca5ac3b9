#pragma once
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace wenlo::engine {

class Graphic;
class ToggleGroup;

// An on/off switch. A tap flips it; in a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Shown when on (its cross-fade alpha goes to 1, and to 0 when off).
    Graphic* graphic = nullptr;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return group_; }
    // Null leaves the current group.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant);

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace wenlo::engine
