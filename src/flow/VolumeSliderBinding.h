#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "state/AccessibilityOptions.h"

namespace wenlo {

namespace engine {
class Slider;
}

// Ties a slider to one volume of the current save: it shows the stored value whenever it
// appears (the save may have been replaced meanwhile), and a change is applied to the mixer at
// once and saved.
class VolumeSliderBinding : public engine::Component {
public:
    engine::Slider* slider = nullptr;
    float AccessibilityOptions::*volume = &AccessibilityOptions::musicVolume;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription changed_;
};

}  // namespace wenlo
