/*
 * Builds the comfort settings block row by row and ties each volume or switch to a field of
 * AccessibilityOptions by a pointer to member. The code here only creates and connects objects;
 * the components it adds handle the player's input afterwards. Rows are placed by hand from the
 * block's centre, so moving one means checking its neighbours.
 */
#include "flow/AccessibilityOptionsView.h"

#include <string>

#include "flow/ComfortSwitch.h"
#include "flow/FlowSceneParts.h"
#include "flow/TextSizeChoice.h"
#include "flow/VolumeSliderBinding.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/AccessibilityOptions.h"

namespace wenlo {

namespace {

constexpr engine::Vec2 SIZE{500, 560};
constexpr engine::Vec2 BUTTON{440, 86};
constexpr engine::Vec2 TRACK{440, 32};

// `y` is the centre of the track, and the label sits 56 above it: for 210 the label is centred at
// 266.
void AddVolumeSlider(engine::SceneObject& panel, const std::string& name, const std::string& label, float y,
                     float AccessibilityOptions::*volume) {
    flowscene::MakeText(panel, name + "Label", label, {0, y + 56}, {500, 52}, flowscene::BODY_SIZE);
    engine::Image* track = flowscene::MakeSprite(panel, name + "Slider", "ui/slider_track", {0, y}, TRACK);
    // MakeSprite switches taps off, and the track needs them. The fill and knob keep them off,
    // leaving the track as the part that is pressed.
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

// The ComfortSwitch sits on the block rather than on its button, so the block carries one for each
// switch.
void AddSwitch(engine::SceneObject& block, const std::string& name, const std::string& label, float y,
               bool AccessibilityOptions::*option) {
    auto* comfort = block.AddComponent<ComfortSwitch>();
    comfort->option = option;
    comfort->name = label;
    // OFF is only a starting text; ShowLabel replaces it with the saved setting once both `label`
    // and `option` are set.
    engine::Button* button = flowscene::MakeButton(block, name + "Button", label + " OFF", {0, y}, BUTTON,
                                                   [comfort] { comfort->OnToggle(); });
    // MakeButton names the label child after the button plus "Label". The result of Find is used
    // unchecked, so both names must change together.
    comfort->label = button->Owner()->Find(name + "ButtonLabel")->GetComponent<engine::Text>();
}

}  // namespace

engine::SceneObject* AddAccessibilityOptions(engine::SceneObject& parent, engine::Vec2 position) {
    engine::SceneObject* block = parent.CreateChild("AccessibilityOptions");
    block->Transform().anchoredPosition = position;
    block->Transform().SetSize(SIZE);
    AddVolumeSlider(*block, "MusicVolume", "Music volume", 210, &AccessibilityOptions::musicVolume);
    // The 64-high knob of the music slider reaches down to 210 - 32 = 178, just where this label's
    // box begins: 96 + 56 + 26 = 178.
    AddVolumeSlider(*block, "SoundVolume", "Sound volume", 96, &AccessibilityOptions::soundVolume);
    AddSwitch(*block, "ReducedMotion", "Reduced motion", 6, &AccessibilityOptions::reducedMotion);
    // Created before its button because the click handler captures the pointer.
    auto* size = block->AddComponent<TextSizeChoice>();
    engine::Button* sizeButton =
        flowscene::MakeButton(*block, "TextSizeButton", "Text size: normal", {0, -90}, BUTTON,
                              [size] { size->OnNext(); });
    size->label = sizeButton->Owner()->Find("TextSizeButtonLabel")->GetComponent<engine::Text>();
    // The buttons are 86 high and 96 apart, which leaves a gap of 10 between them.
    AddSwitch(*block, "HighContrast", "Higher contrast", -186, &AccessibilityOptions::highContrast);
    return block;
}

}  // namespace wenlo
