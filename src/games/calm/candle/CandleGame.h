#pragma once
#include <memory>
#include <string>

#include "flow/InteractionHookup.h"
#include "games/calm/candle/CandleBurn.h"
#include "games/calm/candle/CandleGameDefinition.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "state/CandleState.h"

namespace wenlo {

namespace engine {
class Animator;
class AudioClip;
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// A candle to light and let burn, with an intention or something to let go of written first.
// While it burns the glow turns through its colours over the chosen duration and the care is
// applied every loop; the flame stays upright as the phone tilts and flickers when tapped.
class CandleGame : public engine::Component {
public:
    enum class State { Initialize = 0, Unlit = 1, Active = 2, Success = 3, Cancel = 4, Wait = 5 };

    // Scene data.
    WenloMiniGame* host = nullptr;
    CandleGameDefinition definition;
    float deltaColor = 0.125f;
    engine::SceneObject* flameContainer = nullptr;
    engine::SceneObject* flame = nullptr;
    engine::SceneObject* glowContainer = nullptr;
    engine::Image* shape = nullptr;
    engine::Image* outline = nullptr;
    engine::Image* wax = nullptr;
    engine::Image* decoration = nullptr;
    engine::Text* candleText = nullptr;
    int characterLimit = 50;
    engine::Animator* textAnimator = nullptr;
    engine::Button* intentionButton = nullptr;
    engine::Button* lettingGoButton = nullptr;
    std::shared_ptr<const engine::AudioClip> whooshClip;
    float volume = 1;
    float pitch = 1;

    int customizationGlowIndex = 0;
    int customizationWaxIndex = 0;
    engine::SceneObject* glow = nullptr;
    engine::Color glowStart = engine::Color::White();
    engine::Color glowEnd = engine::Color::White();
    State state = State::Initialize;
    // Timer and care loops (loopTime 10 s, maxLoops 10).
    CandleBurn burn;
    CandleEntryType currentEntryType = CandleEntryType::None;

    void OnCloseButton();
    void OnCustomizationButton(int index);
    void OnDurationOptions();
    WenloMiniGame::CustomizationSettings GetCustomizationSettings() const;
    void OnInteractWithCandle();
    void OnIntentionButton();
    void OnLettingGoButton();
    void OnCandleTextSet(const std::string& text);
    void OnCandleTextCancelled();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;

private:
    void UpdateInitialize();
    void StartUnlit();
    void OpenTextInput(CandleEntryType type, const std::string& title);
    void StoreCandleEntry(const std::string& text, CandleEntryType type);
    void StartActiveWithText();
    void LightWithoutText();
    void StartActive();
    void FadeOutButtons();
    void UpdateActive(float dt);
    void RotateFlame(float dt);
    void ApplyCare(int applications);

    engine::Image* glowImage_ = nullptr;
    // An empty text was submitted: the next start lights the candle as a tap would.
    bool lightWithoutText_ = false;
    InteractionHookup hookup_;
};

}  // namespace wenlo
