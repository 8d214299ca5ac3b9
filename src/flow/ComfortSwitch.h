#pragma once
#include <string>

#include "platform/Component.h"
#include "state/AccessibilityOptions.h"

namespace wenlo {

namespace engine {
class Text;
}

// An on/off comfort setting ("Reduced motion", "Higher contrast"): it shows the current save's
// setting whenever it appears, and a tap flips it, applies it to the engine at once and saves.
class ComfortSwitch : public engine::Component {
public:
    engine::Text* label = nullptr;
    bool AccessibilityOptions::*option = nullptr;
    // The label before " ON" or " OFF".
    std::string name;

    void OnToggle();

protected:
    void OnEnable() override;

private:
    void ShowLabel();
};

}  // namespace wenlo
