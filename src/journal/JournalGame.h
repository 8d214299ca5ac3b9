#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/StrengthType.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Sequence.h"
#include "state/JournalState.h"

namespace wenlo {

namespace engine {
class AudioClip;
class Button;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

class JournalCover;
class PromptController;
class StickyNote;
class WenloMiniGame;

// The diary: the closed book shows its stickers; open, the current page offers five prompt
// cards, and once one is stuck on the page it shows the day's moon, card and intention and
// takes what the player writes. Pages can be leafed through and deleted.
class JournalGame : public engine::Component {
public:
    enum class State : int32_t {
        Initialize = 0,
        ClosedJournal = 1,
        JournalOpening = 2,
        Journal = 3,
        Success = 4,
        Cancel = 5,
        JournalClosing = 6,
        DeletingPage = 7,
    };
    static const char* ToString(State state);

    static constexpr float FADE_TIME = 0.33f;
    // Code points a page holds; more is cut off when it is written.
    static constexpr int ENTRY_CHARACTER_LIMIT = 1200;
    static constexpr const char* INSTRUCTION_TEXT = "Tap a card to read it. Drag one onto the page.";
    static constexpr const char* WRITE_HINT_TEXT = "Tap here to write...";

    // Scene data. Positions are in the page's own units.
    WenloMiniGame* host = nullptr;
    float promptMinX = -200, promptMaxX = 200;
    float promptMinY = 375, promptMaxY = 375;
    // The clamp of the cards' positions on the page.
    float maxX = 290, maxYMove = 420;
    engine::SceneObject* book = nullptr;
    engine::SceneObject* page = nullptr;
    engine::Text* date = nullptr;
    engine::Text* time = nullptr;
    engine::Text* moon = nullptr;
    engine::Text* tarot = nullptr;
    engine::Text* intention = nullptr;
    engine::Text* pageNumber = nullptr;
    engine::Text* instruction = nullptr;
    engine::Text* entry = nullptr;
    engine::Text* entryHint = nullptr;
    std::vector<PromptController*> prompts;
    StickyNote* stickyNote = nullptr;
    engine::Image* stickerWatermark = nullptr;
    engine::RectTransform* discardPromptArea = nullptr;
    std::shared_ptr<const engine::AudioClip> successClip;
    float successVolume = 0.5f;
    std::shared_ptr<const engine::AudioClip> openJournalClip;
    std::vector<std::shared_ptr<const engine::AudioClip>> pageTurnSounds;
    float pageTurnVolume = 0.5f;
    int randomPageIndex = 0;
    engine::CanvasGroup* confirmPageDelete = nullptr;
    engine::CanvasGroup* pageInfo = nullptr;
    engine::CanvasGroup* closedJournal = nullptr;
    engine::CanvasGroup* openJournal = nullptr;
    float journalOpeningTimeInS = 1;
    float journalOpeningProgress = 0;
    engine::Button* nextPageButton = nullptr;
    engine::Button* previousPageButton = nullptr;
    engine::Button* deletePageButton = nullptr;
    float deletePageDuration = 2;
    float deletePageTimer = 0;
    JournalCover* cover = nullptr;

    State state = State::Initialize;
    float moodIncreaseFactor = 1;
    PromptController* activePrompt = nullptr;
    PromptController* selectedPrompt = nullptr;

    // The book's buttons.
    void OnJournalOpen();
    void OnJournalClose();
    void GoToPrevPage();
    void GoToNextPage();
    void DeleteCurrentPage();
    void CancelDelete();
    void ConfirmDelete();
    void OnCloseButton();
    // A tap on the page's writing: the text-input menu, holding what is written.
    void OnEntryTapped();

    // What the cards and the note ask.
    bool IsPaused() const;
    bool CanChoosePrompt() const;
    void BeginChoosingPrompt(PromptController& card);
    void OnPromptDropped(PromptController& card);
    void ChoosePrompt(const std::string& promptID, StrengthType strength, StrengthLevel narrativePhase);
    void CancelChosenPrompt();
    // True when a note let go there should be withdrawn (nothing written, latest page).
    bool MayWithdrawNote() const;
    bool IsInDiscardArea(engine::Vec2 worldPoint) const;
    // The prompt in the tutorial bubble.
    void ShowPromptReading(const std::string& prompt);
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, float volume, float pitch, bool secondChannel);
    void InitializePage(JournalState::JournalPage* shownPage);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void UpdateInitialize();
    void UpdateOpening(float dt);
    void UpdateClosing(float dt);
    void UpdateDeleting(float dt);
    void SetBookAlpha(float openAlpha);
    void ShowPrompts(JournalState::JournalPage& shownPage);
    void ShowDayLines(JournalState::JournalPage& shownPage);
    void UpdateNavigation();
    void PlayPageTurn();
    void FadeDayLines();
    void ShowConfirmation(bool shown);
    void SetEntry(const std::string& text);

    engine::Subscription closeSubscription_;
    engine::Subscription customizationSubscription_;
    engine::Subscription tutorialSubscription_;
    engine::SequenceHandle instructionFade_;
    bool initialized_ = false;
};

}  // namespace wenlo
