#pragma once
#include "platform/Component.h"

namespace wenlo {

enum class SkinValueType { R = 0, G = 1, B = 2 };

// Sits on a slider and edits one part of the saved skin colour directly.
class SkinSlider : public engine::Component {
public:
    SkinValueType valueType = SkinValueType::R;

    // The slider's change handler.
    void OnValueChange(float value);
    // The slider shows the saved part again.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace wenlo
