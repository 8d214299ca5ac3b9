#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "care/CareMiniGame.h"
#include "config/WenloObjectEffectDefinition.h"
#include "analytics/WenloMiniGameId.h"
#include "platform/Analytics.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

// The frame around every mini-game: fades its layers in and out, counts the play time, tells
// the game flow when the interaction is in or on its way out, reports the end to analytics and
// turns the end of a round into the care object's finish or cancel.
//
// The game flow restarts a round by switching the host's scene object off and on, so the
// host belongs on the object that holds `interactionCanvas`. The background and overlay
// canvases are separate objects that the host switches on and off itself.
class WenloObjectState;

class WenloMiniGame : public engine::Component, public CareMiniGame {
public:
    enum class FadeState : int32_t { FadeIn = 0, In = 1, FadeOut = 2, Out = 3 };
    static const char* ToString(FadeState state);

    // Text keys to values, as the analytics report carries them.
    using CustomizationSettings = engine::AnalyticsParameters;
    using CustomizationSettingsProvider = std::function<CustomizationSettings()>;

    // Seconds.
    static constexpr float FADE_IN_TIME = 0.5f;
    static constexpr float FADE_OUT_TIME = 0.5f;

    // Scene data. Any canvas or panel may be absent. A canvas is a whole layer; a panel is the
    // part of a layer that fades when a round restarts.
    WenloMiniGameId gameId = WenloMiniGameId::Null;
    engine::CanvasGroup* interactionCanvas = nullptr;
    engine::CanvasGroup* interactionPanel = nullptr;
    engine::CanvasGroup* backgroundCanvas = nullptr;
    engine::CanvasGroup* backgroundPanel = nullptr;
    engine::CanvasGroup* overlayCanvas = nullptr;
    engine::CanvasGroup* overlayPanel = nullptr;
    // The game flow hides the menu button and mood bar while this mini-game runs.
    bool hideTopLevelUserInterface = false;

    // Set at each start of a use.
    std::string definitionID;
    WenloObjectEffectDefinition _effect;
    // The tapped care object in the bedroom.
    engine::SceneObject* wenloObject = nullptr;

    bool _shouldRestart = false;
    bool _shouldExit = false;
    // Set by the game flow while a menu or tutorial covers the game; mini-games stop
    // advancing their active states while it is set.
    bool _pauseMiniGame = false;
    // True in the first round after a tap, false in restarted rounds.
    bool _firstRound = false;
    bool _tutorialNeeded = false;
    bool _midInteraction = false;

    // Seconds since the tap, summed over restarted rounds.
    double playTimer = 0;
    FadeState fadeState = FadeState::Out;
    // Filled when enabled, in the order interaction, background, overlay.
    std::vector<engine::CanvasGroup*> canvases;
    std::vector<engine::CanvasGroup*> panels;

    // The interaction menu may open only when fully faded in.
    bool CanStartMenu() const { return fadeState == FadeState::In; }

    // Prepares the first round of a use. It does not report MiniGameStart: the care object
    // reports it once per use.
    void OnStartMiniGame(engine::SceneObject* wenloObject, const std::string& ID,
                         const WenloObjectEffectDefinition& effect) override;
    void OnRestartMiniGame(const WenloObjectEffectDefinition& effect) override;
    WenloMiniGameId MiniGameId() const override { return gameId; }

    // The round is over; `factor` scales the care effect (1 for a full round). Only the first
    // finish or cancel of a round counts; later ones are ignored.
    void FinishMiniGame(bool shouldRestart, bool firstRound, float factor);
    // The player leaves without finishing.
    void CancelMiniGame();
    // Shows the care object's interaction tutorial now, whatever was shown before.
    void ShowTutorial();

    // Mini-games describe their current customization for the end report; when several add a
    // provider, the last one's answer is used.
    void AddCustomizationSettingsProvider(CustomizationSettingsProvider provider);
    // None when no provider was added.
    std::optional<CustomizationSettings> GetCustomizationSettings() const;

    // The round has already been finished or cancelled.
    bool RoundEnded() const { return roundEnded_; }

protected:
    void OnEnable() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    void EndRound(bool cancel, bool shouldRestart, bool firstRound, float factor);
    engine::Sequence FadeIn();
    engine::Sequence FadeOutAndFinish(bool firstRound, float factor);
    engine::Sequence FadeOutAndCancel();
    void NotifyInteractionFadeIn();
    void NotifyInteractionFadeOut();
    // The state of the care object this use belongs to, or null (logged).
    WenloObjectState* FindCareObjectState() const;
    void FinishCareObject(bool firstRound, float factor);
    void CancelCareObject();

    std::vector<CustomizationSettingsProvider> customizationProviders_;
    engine::Subscription tutorialRequest_;
    engine::SequenceHandle fadeInSequence_;
    bool roundEnded_ = false;
};

}  // namespace wenlo
