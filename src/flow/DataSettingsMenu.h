#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Text;
}

// The local data page behind "Data Settings...": says what is recorded, where, and how to stop
// and delete it, and does both. It opens over the privacy dialog or page and closes back to it.
class DataSettingsMenu : public engine::Component {
public:
    engine::Text* whereText = nullptr;
    engine::Text* resultText = nullptr;

    void OnStopButton();
    void OnDeleteButton();
    void OnCloseButton();

protected:
    void OnEnable() override;
};

}  // namespace wenlo
