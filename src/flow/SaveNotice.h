#pragma once
#include "platform/Component.h"
#include "platform/Event.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

// Tells the player, quietly and for a few seconds, that the game could not save. The game keeps
// playing and tries again at the next save.
class SaveNotice : public engine::Component {
public:
    static constexpr const char* TEXT = "Your progress could not be saved just now. Wenlo will try again.";
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float SHOW_SECONDS = 5;

    // The card that appears; switched off while hidden.
    engine::SceneObject* card = nullptr;
    engine::CanvasGroup* group = nullptr;

    void Show();

protected:
    void Start() override;

private:
    engine::Subscription saveFailed_;
};

}  // namespace wenlo
