#pragma once
#include <string>
#include <vector>

#include "config/TutorialText.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "voice/TextEffectEndHandler.h"

namespace wenlo {

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class TextFader;
class TextTyper;

// The tutorial bubble: shows a tutorial's texts one per tap, with arrows, and carries out what
// each text does to the room.
class TutorialController : public engine::Component, public TextEffectEndHandler {
public:
    enum class State { Active = 0, Success = 1, Wait = 2 };

    // Seconds.
    static constexpr float FADE_IN_TIME = 0.5f;
    static constexpr float SUCCESS_TIME = 0.5f;

    engine::Image* backgroundImage = nullptr;
    engine::Image* voiceBox = nullptr;
    engine::Text* voiceText = nullptr;
    TextTyper* typer = nullptr;
    TextFader* fader = nullptr;
    // Each with an image.
    std::vector<engine::SceneObject*> arrows;
    engine::Color textColor = engine::Color::White();
    // The colour of "Tap to continue".
    engine::Color hintColor = engine::Color::White();
    engine::SceneObject* endText = nullptr;
    TextFader* endFader = nullptr;
    std::string endTextText;

    State state = State::Wait;
    engine::SceneObject* activeArrow = nullptr;
    std::vector<TutorialText> tutorialTexts;
    int textIndex = 0;
    float successTimer = 0;
    // The top-level canvas's usual sorting order.
    int topLevelSort = 301;
    bool isShareable = false;
    bool showShareAfterTutorialFinishes = false;

    // Replaces the texts and starts the first one.
    void SetTutorialText(const std::vector<TutorialText>& texts);
    // Appends texts to the running list.
    void QueueTutorialText(const std::vector<TutorialText>& texts);
    // The bubble's tap.
    void NextStep();
    void OnTextTyperEnd(engine::SceneObject* typer) override;
    void OnTextFaderEnd(engine::SceneObject* fader) override;

    // Switches the object on and reports it unlocked.
    static void ShowObject(engine::SceneObject* obj);
    // Reports the care object above `obj` unlocked, once per run of the application.
    static void MarkAsUnlocked(engine::SceneObject* obj);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void StartText();
    void StartActive();
    void StartSuccess();
    void StartHint();
    void ClearHint();
    void ClearText();
    void SetArrowsAlpha(float alpha);
    static void SetArrowAlpha(engine::SceneObject* arrow, float alpha);
};

}  // namespace wenlo
