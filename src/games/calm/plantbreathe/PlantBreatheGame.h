#pragma once
#include <cstdint>
#include <string>

#include "games/calm/plantbreathe/PlantBreatheGameDefinition.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo {

namespace engine {
class Graphic;
class Image;
}  // namespace engine

// A paced breath: the plant opens while the player breathes in, rests while the breath is
// held and closes while it goes out. Each finished breath gives the care effect once, up to
// `maxBreathCount`. A tap anywhere is the scene's tap on the game.
class PlantBreatheGame : public engine::Component, public engine::IPointerClickHandler {
public:
    enum class State : int32_t { Initialize = 0, BreatheIn = 1, HoldBreath = 2, BreatheOut = 3, Success = 4, Wait = 5 };
    static const char* ToString(State state);

    // Seconds of breathing during which the screen stays awake.
    static constexpr float SCREEN_TIME = 600;

    // Scene data.
    WenloMiniGame* host = nullptr;
    PlantBreatheGameDefinition definition;
    engine::Graphic* breatheInText = nullptr;
    engine::Graphic* holdBreathText = nullptr;
    engine::Graphic* breatheOutText = nullptr;
    engine::Image* breathingImage = nullptr;
    engine::Image* backgroundImage = nullptr;
    engine::Image* boostImage = nullptr;
    int minBreathCount = 1;
    int maxBreathCount = 8;
    int tapMidInteractionBreathCount = 3;
    int midInteractionBreathCount = 3;
    float textFadeInTime = 1.0f;
    float textFadeOutTime = 0.8f;
    float boostFadeInTime = 1.5f;
    float boostFadeOutTime = 2.5f;
    float backgroundImageScaleMin = 0.8f;
    float backgroundImageScaleMax = 1.1f;

    State state = State::Initialize;
    int breathCount = 0;
    // Seconds in the current phase.
    float time = 0;
    bool firstBreathIn = true;
    int customizationIndex = 0;
    int lastSpriteIndex = 0;
    float backgroundImageStartScale = 0;
    float backgroundImageEndScale = 0;
    engine::Color breatheInStartColor, breatheInEndColor;
    engine::Color holdBreathStartColor, holdBreathEndColor;
    engine::Color breatheOutStartColor, breatheOutEndColor;
    engine::Color boostStartColor, boostEndColor;
    float screenTimer = 0;
    // The host's pause may take effect now: the first second of a breath in.
    bool pauseableState = false;

    // The game flow's close: accepted once a breath has been counted, while breathing.
    void OnCloseButton();
    void OnTap();
    // 0 the looks, 1 the pace.
    void OnCustomizationButton(int index);
    void OnRhythmOptions();
    // The stored pace, or "Focus".
    static std::string LookupPatternOption();
    WenloMiniGame::CustomizationSettings GetCustomizationSettings() const;
    // The pace in use: the stored one, or "Focus" when the stored one names no pattern.
    const PlantBreatheGameDefinition::PatternDefinition* CurrentPattern() const;

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;

private:
    void UpdateScreenWake(float dt);
    void UpdateInitialize();
    void StartBreatheIn();
    void UpdateBreatheIn(const PlantBreatheGameDefinition::PatternDefinition& pattern);
    void StartHoldBreath();
    void UpdateHoldBreath(const PlantBreatheGameDefinition::PatternDefinition& pattern);
    void StartBreatheOut();
    void UpdateBreatheOut(const PlantBreatheGameDefinition::PatternDefinition& pattern);
    void FinishBreath();
    void ShowFrame(int index);
    void SetBackgroundScale(float scale);
    float BackgroundScale() const;
    const PlantBreatheGameDefinition::CustomizationDefinition* Look() const;

    engine::Subscription closeSubscription_;
    engine::Subscription customizationSubscription_;
    engine::Subscription tutorialSubscription_;
    bool screenAwake_ = false;
    // A stored pace that names no pattern is logged once per visit.
    mutable bool loggedUnknownPattern_ = false;
};

}  // namespace wenlo
