#include "flow/AccessibilityOptionsView.h"

#include <string>

#include "flow/FlowSceneParts.h"
#include "flow/ReducedMotionToggle.h"
#include "flow/VolumeSliderBinding.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/AccessibilityOptions.h"

namespace wenlo {

namespace {

constexpr engine::Vec2 SIZE{500, 380};
constexpr engine::Vec2 TRACK{440, 32};

void AddVolumeSlider(engine::SceneObject& panel, const std::string& name, const std::string& label, float y,
                     float AccessibilityOptions::*volume) {
    flowscene::MakeText(panel, name + "Label", label, {0, y + 48}, {500, 48}, flowscene::BODY_SIZE);
    engine::Image* track = flowscene::MakeSprite(panel, name + "Slider", "ui/slider_track", {0, y}, TRACK);
    track->raycastTarget = true;
    engine::SceneObject* trackObject = track->Owner();
    engine::Image* fill = flowscene::MakeSprite(*trackObject, name + "Fill", "ui/slider_fill", {}, TRACK);
    // The slider stretches the fill by its anchors from the start of the track to the value.
    fill->Transform().sizeDelta = {};
    fill->Transform().anchoredPosition = {};
    engine::Image* knob = flowscene::MakeSprite(*trackObject, name + "Knob", "ui/slider_knob", {}, {64, 64});

    auto* slider = trackObject->AddComponent<engine::Slider>();
    slider->targetGraphic = track;
    slider->fillRect = fill->Owner();
    slider->handleRect = knob->Owner();
    flowscene::SetWarmColors(*slider);
    auto* binding = trackObject->AddComponent<VolumeSliderBinding>();
    binding->slider = slider;
    binding->volume = volume;
}

}  // namespace

engine::SceneObject* AddAccessibilityOptions(engine::SceneObject& parent, engine::Vec2 position) {
    engine::SceneObject* block = parent.CreateChild("AccessibilityOptions");
    block->Transform().anchoredPosition = position;
    block->Transform().SetSize(SIZE);
    AddVolumeSlider(*block, "MusicVolume", "Music volume", 60, &AccessibilityOptions::musicVolume);
    AddVolumeSlider(*block, "SoundVolume", "Sound volume", -80, &AccessibilityOptions::soundVolume);
    auto* motion = block->AddComponent<ReducedMotionToggle>();
    engine::Button* motionButton = flowscene::MakeButton(*block, "ReducedMotionButton", "Reduced motion OFF",
                                                         {0, -190}, {440, 90}, [motion] { motion->OnToggle(); });
    motion->label = motionButton->Owner()->Find("ReducedMotionButtonLabel")->GetComponent<engine::Text>();
    return block;
}

}  // namespace wenlo
