#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "minigame/WenloMiniGame.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "state/TarotState.h"

namespace wenlo {

namespace engine {
class AudioClip;
class Button;
class Image;
class SceneObject;
}  // namespace engine

class TarotCardController;
struct TarotCardDefinition;
struct TarotGameDefinition;

// The daily card: the deck lies face down on the table, the player may push cards about and
// taps one; it turns over and grows to the middle, and each tap on it then reads it by the
// companion's mood. One card per local day: a later visit shows the day's card at once.
class TarotGame : public engine::Component {
public:
    enum class State : int32_t {
        Initialize = 0,
        ChooseCard = 1,
        FlipCard = 2,
        ShowCard = 3,
        Success = 4,
        Cancel = 5,
        // Declared for the common shape of the games; never entered.
        Wait = 6,
    };
    static const char* ToString(State state);

    // Seconds, and the dark background's alpha behind the chosen card.
    static constexpr float FADE_IN_TIME = 1;
    static constexpr float FADE_OUT_TIME = 1;
    static constexpr float DARK_BACKGROUND_ALPHA = 0.33f;
    static constexpr const char* SHARE_TITLE = "Our cards";
    static constexpr const char* SHARE_DESCRIPTION = "These cards are ours.";

    // Scene data. The template builds one card object with its controller; cards are made
    // under `table`.
    WenloMiniGame* host = nullptr;
    std::function<std::unique_ptr<engine::SceneObject>()> cardTemplate;
    engine::SceneObject* table = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Image* darkBackground = nullptr;
    // Local units of the table.
    float maxX = 190;
    float maxY = 200;
    float maxYMove = 300;
    // World units: the drag's speed factor and its increase per frame.
    float maxSpeed = 5000;
    float maxAcceleration = 100;
    float maxScale = 0.5f;
    // Played when a card is picked up and when one turns over; may be null.
    std::shared_ptr<const engine::AudioClip> pickUpSound;
    std::shared_ptr<const engine::AudioClip> flipSound;

    State state = State::Initialize;
    std::vector<TarotCardController*> spawnedCards;
    TarotCardController* activeCard = nullptr;
    TarotCardController* chosenCard = nullptr;
    float flipCardTimer = 0;
    float targetRotation = 0;
    int customizationIndex = 0;
    float moodIncreaseFactor = 0.1f;

    // The text of the stored reversals option, "Off" when none is stored.
    static std::string GetReversalsOption();
    // The resting angle of a card at its current rotation, and whether it lands upside down.
    static void CalculateTargetRotation(const TarotCardController& card, bool reversals, float& targetRotation,
                                        bool& reversed);
    // The same rule on a bare angle in degrees.
    static void CalculateTargetRotation(float angle, bool reversals, float& targetRotation, bool& reversed);

    void OnClickCard(TarotCardController* card);
    void OnCloseButton();
    void OnCustomizationButton(int index);
    void OnReversalsOptions();
    WenloMiniGame::CustomizationSettings GetCustomizationSettings() const;
    void TryAwardTarotCard(const std::string& cardDefinitionID, bool reversed);

    bool CanDragCard() const { return state == State::ChooseCard; }
    bool IsPaused() const { return host && host->_pauseMiniGame; }
    TarotCardController* GetActiveCard() const { return activeCard; }
    void SetActiveCard(TarotCardController* card) { activeCard = card; }
    void ClearActiveCard() { activeCard = nullptr; }
    // A card left the table under a finger.
    void OnCardPickedUp();

    // The reading this visit shows: drawn now or found at the start. Kept for the whole visit,
    // so a visit that runs past midnight still reads the card it shows.
    const std::optional<TarotState::TarotReading>& CurrentReading() const { return currentReading_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void UpdateInitialize();
    void UpdateFlipCard(float dt);
    void StartFlipCard(TarotCardController* card);
    void StartShowCard();
    void StartSuccess();
    void StartCancel();
    void QueueReading();
    void ClearCards();
    void LayOutDeck(const TarotGameDefinition& definition);
    void ShowTodaysCard(const TarotGameDefinition& definition, const TarotState::TarotReading& reading);
    TarotCardController* MakeCard(const std::string& cardDefinitionID);
    void ShowFront(TarotCardController& card, const TarotCardDefinition& definition, float fadeTime);
    // The card in the current deck; when the deck lacks it, the first deck's (with a warning).
    const TarotCardDefinition* FindCard(const TarotGameDefinition& definition, const std::string& cardDefinitionID);
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, float pitch);
    // The catalogue's deck items act on the care object this game was opened from.
    void PointDeckItemsAt(engine::SceneObject* careObject);

    std::optional<TarotState::TarotReading> currentReading_;
    engine::Subscription closeSubscription_;
    engine::Subscription customizationSubscription_;
    engine::Subscription tutorialSubscription_;
    bool settingsProviderAdded_ = false;
    // The card on the table was drawn in this use of the deck (restarted rounds included).
    bool drewThisUse_ = false;
    // Content faults are logged once per card, not at every tap.
    std::string warnedMissingCard_;
    std::string warnedSilentCard_;
};

}  // namespace wenlo
