#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Text;
}

// The "Text size" button of the comfort settings: each tap takes the next size (normal, large,
// larger, then normal again), applies it to every text at once and saves.
class TextSizeChoice : public engine::Component {
public:
    engine::Text* label = nullptr;

    void OnNext();

protected:
    void OnEnable() override;

private:
    void ShowLabel();
};

}  // namespace wenlo
