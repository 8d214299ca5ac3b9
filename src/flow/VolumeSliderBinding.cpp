/*
 * Links a slider to the volume that the member pointer selects. The handler captures this, so it
 * is subscribed on enable and cancelled on disable.
 */
#include "flow/VolumeSliderBinding.h"

#include "audio/AudioManager.h"
#include "platform/ui/Slider.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace wenlo {

void VolumeSliderBinding::OnEnable() {
    if (!slider) return;
    const float stored = GameState::Instance().accessibilityOptions.*volume;
    // Set without notifying, since showing the stored value is not a change to apply or save.
    slider->SetValueWithoutNotify(AccessibilityOptions::Level(stored));
    changed_ = slider->onValueChanged.Subscribe([this](float value) {
        GameState::Instance().accessibilityOptions.*volume = AccessibilityOptions::Level(value);
        if (auto* audio = AudioManager::Instance()) audio->UpdateVolumes();
        GameStateManager::RequestSave();
    });
}

void VolumeSliderBinding::OnDisable() { changed_.Cancel(); }

}  // namespace wenlo
