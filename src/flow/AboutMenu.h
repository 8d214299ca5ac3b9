#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
class Image;
class SceneObject;
}  // namespace engine

// The credits page: the credits scroll up by themselves, start again from `repeatPosition` once
// they have passed `repeatAtPosition`, and follow a finger that drags them.
class AboutMenu : public engine::Component {
public:
    enum class State { Active = 0, Success = 1 };

    engine::SceneObject* scrollCredits = nullptr;
    // Canvas units per second.
    float speed = 100;
    float startPosition = 100;
    float repeatAtPosition = 4800;
    float repeatPosition = 0;
    engine::CanvasGroup* aboutMenuGroup = nullptr;
    engine::CanvasGroup* credits = nullptr;
    engine::Image* socialMediaBar = nullptr;
    float FADE_TIME = 0.33f;
    State state = State::Active;
    float fadeTimer = 0;

    void OnCloseButton();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void FinishOpening();
    void Scroll(float dt);
    void SetBarAlpha(float alpha);
};

}  // namespace wenlo
