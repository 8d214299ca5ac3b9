#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "games/MiniGameConnections.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace wenlo {

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

struct BooksGameDefinition;
class LetterController;
class LetterSlotController;

// The books' word puzzle: a phrase for the companion's mood on two rows of gaps, a few of its
// letters scattered for the player to drag back. A whole phrase dissolves and the host starts
// the next one.
class BooksGame : public engine::Component {
public:
    enum class State : int32_t {
        InitializeSlots = 0,
        InitializeLetters = 1,
        Active = 2,
        WaitForSuccess = 3,
        Success = 4,
        Cancel = 5,
        Wait = 6,
    };
    static const char* ToString(State state);

    static constexpr float FEEDBACK_BOOST = 15;
    // Seconds.
    static constexpr float WAIT_FOR_SUCCESS_TIME = 1;
    static constexpr float SUCCESS_TIME = 1.33f;

    // Scene data.
    WenloMiniGame* host = nullptr;
    engine::Image* background = nullptr;
    engine::Image* moodFeedback = nullptr;
    engine::Image* boostMoodFeedback = nullptr;
    std::vector<LetterSlotController*> slots0;
    std::vector<LetterSlotController*> slots1;
    std::vector<engine::Image*> slotImages0;
    std::vector<engine::Image*> slotImages1;
    // Canvas units.
    int slotStartX = 0;
    int slotSpacingX = 0;

    State state = State::Wait;
    float currentMoodFeedback = 0;
    float feedbackTimer = 0;
    float successTimer = 0;
    std::vector<LetterSlotController*> eligibleSlots;
    LetterController* activeLetter = nullptr;
    int currentTargetsFilled = 0;
    int customizationIndex = 0;
    std::vector<std::string> lastPhrases;

    // The phrase of the puzzle on show.
    const std::string& CurrentPhrase() const { return currentPhrase_; }

    void OnCloseButton();
    void OnCustomizationButton(int index);
    WenloMiniGame::CustomizationSettings GetCustomizationSettings() const;

    LetterController* GetActiveLetter() const { return activeLetter; }
    void SetActiveLetter(LetterController* letter) { activeLetter = letter; }
    void ClearActiveLetter() { activeLetter = nullptr; }
    // Placed letters and their gaps first, the letters still to place on top.
    void ReorderOnDrop();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void UpdateInitializeSlots();
    void UpdateInitializeLetters();
    void UpdateActive();
    void UpdateWaitForSuccess(float dt);
    void UpdateSuccess(float dt);
    void UpdateMoodFeedback(float dt);

    std::string ChoosePhrase();
    void InitializeWord(const std::string& word, const std::vector<LetterSlotController*>& slots);
    void DistributeTargetLetters();
    engine::Vec2 ScatterPosition(const LetterController& letter) const;
    const BooksGameDefinition* Definition() const;
    int CountFilledTargets() const;

    std::string currentPhrase_;
    // Which (pack, level) lists were found empty, so each is logged once.
    uint64_t emptyListsLogged_ = 0;
    std::vector<int> drawOrder_;
    MiniGameConnections connections_;
};

}  // namespace wenlo
