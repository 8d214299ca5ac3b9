/*
 * Ties one slider to one channel of the saved skin colour, in both directions: moving it stores
 * the channel, and Refresh brings it back in line.
 */
#include "flow/SkinSlider.h"

#include "flow/SkinColour.h"
#include "platform/SceneObject.h"
#include "platform/ui/Slider.h"

namespace wenlo {

namespace {

float& Part(engine::Color& c, SkinValueType type) {
    switch (type) {
        case SkinValueType::G: return c.g;
        case SkinValueType::B: return c.b;
        case SkinValueType::R: break;
    }
    return c.r;
}

}  // namespace

void SkinSlider::Awake() {
    if (auto* slider = Owner()->GetComponent<engine::Slider>())
        slider->onValueChanged.Subscribe([this](float v) { OnValueChange(v); }).Detach();
}

void SkinSlider::OnEnable() { Refresh(); }

void SkinSlider::OnValueChange(float value) {
    // Starts from the saved colour so the other two channels keep their values.
    engine::Color c = skincolour::Saved();
    Part(c, valueType) = value;
    skincolour::Store(c);
}

void SkinSlider::Refresh() {
    engine::Color c = skincolour::Saved();
    // Set without notifying, or the refresh would come back through OnValueChange as a new store.
    if (auto* slider = Owner()->GetComponent<engine::Slider>()) slider->SetValueWithoutNotify(Part(c, valueType));
}

}  // namespace wenlo
