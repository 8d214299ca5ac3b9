/*
 * Runs the diary as a state machine. OnEnable resets it, the first Start or Update picks the page
 * to show, and after that the button handlers change the state while Update carries opening,
 * closing and deleting to their end. InitializePage puts a whole page on screen, so handlers that
 * turn, remove or alter a page change the journal's data first and then call it. SetBookAlpha
 * reads the state to decide which side of the book takes input, so the state must be set before
 * it. The close button ends the visit as a success or a cancellation, depending on what is
 * written.
 */
#include "journal/JournalGame.h"

#include <algorithm>
#include <cmath>

#include "analytics/WenloAnalytics.h"
#include "audio/AudioManager.h"
#include "care/WenloUtil.h"
#include "config/ConfigLines.h"
#include "flow/GameFlowManager.h"
#include "flow/InteractionMenu.h"
#include "flow/TextInputMenu.h"
#include "journal/CompanionStateUtil.h"
#include "journal/JournalCover.h"
#include "journal/JournalGameDefinitionUtil.h"
#include "journal/JournalPageText.h"
#include "journal/JournalStateUtil.h"
#include "journal/PromptController.h"
#include "journal/StickyNote.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "sharing/ImageShareController.h"
#include "state/CompanionState.h"

namespace wenlo {

namespace {

// Without a random source the lower bound is returned, so a page turn then plays at pitch 0.9.
float RandomRange(float min, float max) {
    engine::Random* random = engine::Services::Current().random;
    return random ? random->Range(min, max) : min;
}

void SetGroup(engine::CanvasGroup* group, float alpha, bool live) {
    if (!group) return;
    group->alpha = alpha;
    group->interactable = live;
    group->blocksRaycasts = live;
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

// An empty value gives an empty line instead of a label with nothing after it.
std::string Line(const char* label, const std::string& value) {
    return value.empty() ? std::string() : std::string(label) + value;
}

}  // namespace

const char* JournalGame::ToString(State s) {
    switch (s) {
        case State::Initialize: return "Initialize";
        case State::ClosedJournal: return "ClosedJournal";
        case State::JournalOpening: return "JournalOpening";
        case State::Journal: return "Journal";
        case State::Success: return "Success";
        case State::Cancel: return "Cancel";
        case State::JournalClosing: return "JournalClosing";
        case State::DeletingPage: return "DeletingPage";
    }
    return "Initialize";
}

// Update makes the same call while the state is Initialize, so whichever runs first does the work;
// initialized_ stops a second run.
void JournalGame::Start() {
    if (state == State::Initialize) UpdateInitialize();
}

void JournalGame::OnEnable() {
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        flow->ClearCurrentInteraction();
        // The callbacks capture this object, which is why the subscriptions are kept and cancelled
        // in OnDisable.
        closeSubscription_ = flow->OnCloseInteraction.Subscribe([this] { OnCloseButton(); });
    }
    if (InteractionMenu* menu = InteractionMenu::Instance()) {
        menu->Clear();
        customizationSubscription_ = menu->OnInteractionCustomization.Subscribe([](int) {
            if (ImageShareController* share = ImageShareController::Instance()) share->HideButton();
        });
        tutorialSubscription_ = menu->OnInteractionTutorial.Subscribe([this] {
            if (host) host->ShowTutorial();
        });
    }
    state = State::Initialize;
    initialized_ = false;
}

void JournalGame::OnDisable() {
    closeSubscription_.Cancel();
    customizationSubscription_.Cancel();
    tutorialSubscription_.Cancel();
    activePrompt = selectedPrompt = nullptr;
}

bool JournalGame::IsPaused() const { return host && host->_pauseMiniGame; }

void JournalGame::Update(float dt) {
    // Comes before the pause check, so a page is set up even when the game starts paused.
    if (state == State::Initialize) {
        UpdateInitialize();
        return;
    }
    if (IsPaused()) return;
    switch (state) {
        case State::JournalOpening: UpdateOpening(dt); break;
        case State::JournalClosing: UpdateClosing(dt); break;
        case State::DeletingPage: UpdateDeleting(dt); break;
        default: break;
    }
}

// Ends in one of two ways: a later round with a current page goes straight back to the open book,
// while otherwise the closed cover is shown over a page that is still unfinished or newly made.
void JournalGame::UpdateInitialize() {
    if (initialized_) return;
    initialized_ = true;
    moodIncreaseFactor = 1;
    if (book) book->Transform().anchoredPosition = {0, 0};
    // A menu closing restarts the round; the book stays open at the page the player was on.
    if (host && !host->_firstRound && JournalStateUtil::GetCurrentPageIndex() >= 0) {
        InitializePage(JournalStateUtil::GetCurrentPage());
        if (cover) cover->LayOutStickers();
        state = State::Journal;
        SetBookAlpha(1);
        return;
    }
    JournalState::JournalPage* shown = JournalStateUtil::GetLatestPage();
    // A finished page stays as it is; the visit starts a new one.
    if (!shown || (JournalStateUtil::HasSelectedPrompt(shown) && JournalStateUtil::HasWrittenSomething(shown)))
        shown = &JournalStateUtil::CreateNewPage();
    WenloUtil::SetAlpha(moon, 1);
    WenloUtil::SetAlpha(tarot, 1);
    InitializePage(shown);
    if (cover) cover->LayOutStickers();
    state = State::ClosedJournal;
    SetBookAlpha(0);
}

// Cross-fades the two sides of the book: 0 shows just the cover, 1 just the pages. At 0.25 both
// are active, the pages at alpha 0.25 and the cover at 0.75. Input depends on the state and not on
// the alpha, so during JournalOpening and JournalClosing neither side can be tapped.
void JournalGame::SetBookAlpha(float openAlpha) {
    openAlpha = std::clamp(openAlpha, 0.0f, 1.0f);
    const bool open = state == State::Journal || state == State::DeletingPage;
    if (openJournal) {
        openJournal->Owner()->SetActive(openAlpha > 0);
        SetGroup(openJournal, openAlpha, open);
    }
    if (closedJournal) {
        closedJournal->Owner()->SetActive(openAlpha < 1);
        SetGroup(closedJournal, 1 - openAlpha, state == State::ClosedJournal);
    }
}

void JournalGame::OnJournalOpen() {
    if (state != State::ClosedJournal || IsPaused()) return;
    journalOpeningProgress = 0;
    state = State::JournalOpening;
    PlaySound(openJournalClip, pageTurnVolume, RandomRange(0.9f, 1.1f), false);
}

void JournalGame::UpdateOpening(float dt) {
    journalOpeningProgress += dt;
    // Tested before the division below, so an opening time of 0 opens the book at once instead of
    // dividing by zero.
    if (journalOpeningProgress >= journalOpeningTimeInS) {
        state = State::Journal;
        SetBookAlpha(1);
        return;
    }
    SetBookAlpha(journalOpeningProgress / journalOpeningTimeInS);
}

void JournalGame::OnJournalClose() {
    state = State::JournalClosing;
    // Closing runs the opening's timer backwards, from the full time down to 0, so both share the
    // same fade.
    journalOpeningProgress = journalOpeningTimeInS;
    // The stickers are laid out now because the cover starts to show through on the next frames
    // and points may have changed while the book was open.
    if (cover) cover->LayOutStickers();
    PlaySound(openJournalClip, pageTurnVolume, RandomRange(0.9f, 1.1f), false);
}

void JournalGame::UpdateClosing(float dt) {
    journalOpeningProgress -= dt;
    if (journalOpeningProgress <= 0) {
        state = State::ClosedJournal;
        SetBookAlpha(0);
        return;
    }
    SetBookAlpha(journalOpeningProgress / journalOpeningTimeInS);
}

// Makes the given page the current one and rebuilds everything on screen from it. A page without a
// prompt shows the cards and the instruction; one with a prompt shows the note, the entry, the
// day's lines and the watermark. Null stands for a new page.
void JournalGame::InitializePage(JournalState::JournalPage* shownPage) {
    if (!shownPage) shownPage = &JournalStateUtil::CreateNewPage();
    JournalState& journal = JournalStateUtil::State();
    // For a page in the list, currentPage shares the listed object, so later edits reach the list.
    // For one outside it, a copy is made and edits stay in that copy.
    const int index = JournalStateUtil::GetIndexOfPage(shownPage);
    // A page outside the list (the loaded copy) is shown as it is.
    journal.currentPage = index >= 0 ? journal.pages[static_cast<size_t>(index)]
                                     : std::make_shared<JournalState::JournalPage>(*shownPage);
    JournalState::JournalPage& p = *journal.currentPage;

    // A page without a time is stamped when first shown; the date, the time and the comparison
    // with today in ShowDayLines all rely on it.
    if (p.timeUtc <= 0) p.timeUtc = WenloUtil::UtcTimeNow();
    const engine::DateTime local = WenloUtil::ToLocalDate(p.timeUtc);
    if (date) date->text = JournalPageText::FormatDate(local, JournalStateUtil::GetDateTimeNow());
    if (time) time->text = JournalPageText::FormatTime(local);

    const bool hasPrompt = JournalStateUtil::HasSelectedPrompt(&p);
    ShowPrompts(p);
    if (stickyNote) {
        stickyNote->ResetNote();
        stickyNote->Owner()->SetActive(hasPrompt);
        if (hasPrompt) stickyNote->ShowPrompt(p.prompt, JournalGameDefinitionUtil::FindPromptColorForStrength(p.strength));
        stickyNote->PlaceAt(p.promptPos, p.promptRot);
    }
    SetEntry(p.entry);
    if (entry) entry->Owner()->SetActive(hasPrompt);
    // Has to follow SetEntry, which switches the hint on for an empty entry; without a prompt
    // there is nothing to write about yet.
    if (entryHint && !hasPrompt) entryHint->Owner()->SetActive(false);
    if (pageNumber) {
        // Counted from 1 for the reader: index 0 shows "pg 1". A page outside the list has no
        // number.
        const int at = JournalStateUtil::GetIndexOfPage(&p);
        pageNumber->text = at >= 0 ? "pg " + std::to_string(at + 1) : std::string();
    }
    if (instruction) {
        // A fade still running from an earlier page would go on changing the alpha, so it is
        // stopped before the new value is set.
        WenloUtil::StopSequence(*this, instructionFade_);
        instruction->Owner()->SetActive(!hasPrompt);
        WenloUtil::SetAlpha(instruction, 0);
        if (!hasPrompt) instructionFade_ = WenloUtil::FadeGraphic(*this, instruction, 0, 1, FADE_TIME, 0, false);
    }
    ShowDayLines(p);
    if (stickerWatermark) {
        stickerWatermark->Owner()->SetActive(false);
        if (hasPrompt) {
            if (const JournalStickerDefinition* def = JournalGameDefinitionUtil::FindStickerDefinitionForStrength(p.strength)) {
                stickerWatermark->sprite = def->spriteLineArt;
                stickerWatermark->Owner()->SetActive(true);
            } else {
                engine::LogWarning(std::string("def is null ") + wenlo::ToString(p.strength));
            }
        }
    }
    ShowConfirmation(false);
    UpdateNavigation();
}

void JournalGame::ShowPrompts(JournalState::JournalPage& p) {
    const bool shown = !JournalStateUtil::HasSelectedPrompt(&p);
    // Hidden before the early return, so cards from a previous page disappear when this page
    // already has its prompt.
    for (PromptController* card : prompts) card->Owner()->SetActive(false);
    activePrompt = selectedPrompt = nullptr;
    if (!shown) return;
    // Must run before the offer is read, or used-up prompts could leave places without a card.
    JournalStateUtil::RefillPromptsIfNeeded();
    const auto& offer = JournalStateUtil::State().prompts;
    const int n = static_cast<int>(prompts.size());
    for (int i = 0; i < n && i < static_cast<int>(offer.size()); ++i) {
        PromptController* card = prompts[static_cast<size_t>(i)];
        // Spreads the cards evenly from edge to edge: with three cards between -300 and 300 they
        // stand at -300, 0 and 300. A single card goes to the middle, which also avoids dividing
        // by n - 1 = 0. The height is drawn at random for each card.
        const float x = n > 1 ? promptMinX + static_cast<float>(i) * (promptMaxX - promptMinX) / static_cast<float>(n - 1)
                              : (promptMinX + promptMaxX) / 2;
        card->Owner()->Transform().anchoredPosition = {x, RandomRange(promptMinY, promptMaxY)};
        card->ResetCard();
        const JournalState::JournalPrompt& prompt = offer[static_cast<size_t>(i)];
        card->SetPrompt(prompt.strength, CompanionStateUtil::GetNarrativePhase(), prompt.promptID);
        card->Owner()->SetActive(true);
    }
}

void JournalGame::ShowDayLines(JournalState::JournalPage& p) {
    const bool hasPrompt = JournalStateUtil::HasSelectedPrompt(&p);
    // An unwritten page of today takes today's values; a page of an earlier day keeps its own.
    const bool today = WenloUtil::ToLocalDate(p.timeUtc).Date() == JournalStateUtil::GetDateTimeNow().Date();
    // Once something is written, the day's values are frozen with the page, even if it is opened
    // again on the same day.
    const bool refresh = today && !JournalStateUtil::HasWrittenSomething(&p);
    if (hasPrompt) {
        // The text "undefined" marks a value not yet filled in. Such a gap is filled with today's
        // value even on an older page, and the lambda below keeps the marker itself off the
        // screen.
        if (p.moonPhase == "undefined" || refresh) p.moonPhase = JournalPageText::TodaysMoonPhase();
        if (p.tarotCard == "undefined" || refresh) p.tarotCard = JournalPageText::TodaysTarotCard();
        if (p.intention == "undefined" || refresh) p.intention = JournalPageText::TodaysIntention();
    }
    auto value = [](const std::string& v) { return v == "undefined" ? std::string() : engine::SanitizeUtf8(v); };
    if (moon) moon->text = hasPrompt ? Line("Moon: ", value(p.moonPhase)) : std::string();
    if (tarot) tarot->text = hasPrompt ? Line("Tarot: ", value(p.tarotCard)) : std::string();
    if (intention)
        intention->text = hasPrompt ? Line("Intention: ", JournalPageText::InsertLinebreakInLongText(
                                                              value(p.intention), JournalPageText::INTENTION_CHARS_PER_LINE))
                                    : std::string();
}

// On the latest page both buttons stay off until something is written, so empty pages cannot pile
// up; on earlier pages they are on.
void JournalGame::UpdateNavigation() {
    const bool open = !JournalStateUtil::IsOnLatestPage() || JournalStateUtil::HasWrittenSomething();
    SetInteractable(nextPageButton, open);
    SetInteractable(deletePageButton, open);
}

// Stores and shows the same cleaned text, so page and screen cannot differ. The text is made valid
// UTF-8 before it is cut, and the cut counts code points, so no character is split. The hint
// returns when just white space is left.
void JournalGame::SetEntry(const std::string& text) {
    JournalState::JournalPage* p = JournalStateUtil::GetCurrentPage();
    // A damaged save or a pasted novel: kept readable and bounded.
    std::string safe = engine::TruncateCodePoints(engine::SanitizeUtf8(text), ENTRY_CHARACTER_LIMIT);
    if (p) p->entry = safe;
    if (entry) entry->text = safe;
    if (entryHint) entryHint->Owner()->SetActive(TrimWhiteSpace(safe).empty());
}

bool JournalGame::CanChoosePrompt() const {
    return state == State::Journal && !IsPaused() && JournalStateUtil::IsOnFreshPage();
}

void JournalGame::BeginChoosingPrompt(PromptController& card) {
    activePrompt = selectedPrompt = &card;
    if (stickyNote) stickyNote->SetPrompt(card);
    if (instruction) {
        WenloUtil::StopSequence(*this, instructionFade_);
        // Starts from the present alpha, so picking up a card while the instruction is still
        // fading in causes no jump in brightness.
        instructionFade_ = WenloUtil::FadeGraphic(*this, instruction, instruction->color.a, 0, FADE_TIME, 0, true);
    }
}

// Ends a card's drag. Over the discard area the choice is undone and nothing else happens;
// anywhere else the note is stuck, the cards fade out and the strength gains its point.
void JournalGame::OnPromptDropped(PromptController& card) {
    activePrompt = nullptr;
    engine::LogInfo("OnEndDrag");
    if (IsInDiscardArea(card.Owner()->Transform().WorldPosition())) {
        CancelChosenPrompt();
        return;
    }
    for (PromptController* other : prompts) {
        for (engine::Image* image : {other->paper, other->emoji, other->scribble}) {
            if (!image) continue;
            // The cards stay in place for the second the fade takes, so they must stop catching
            // touches at once.
            image->raycastTarget = false;
            WenloUtil::FadeGraphic(*this, image, image->color.a, 0, 1, 0, false);
        }
    }
    const StrengthType strength = card.strength;
    if (stickyNote) stickyNote->StickNote();
    // ConfirmDelete takes this point away again when the page is removed.
    CompanionStateUtil::IncrementStrength(strength);
    PlaySound(successClip, successVolume, 1, false);
}

// The prompt and strength are written to the page first, because InitializePage decides from the
// page whether to show cards or a note. The day's lines get their text there too, so their fade
// comes after it.
void JournalGame::ChoosePrompt(const std::string& promptID, StrengthType strength, StrengthLevel narrativePhase) {
    JournalState::JournalPage* p = JournalStateUtil::GetCurrentPage();
    if (!p) return;
    p->prompt = promptID;
    p->strength = strength;
    CompanionStateUtil::State().currentStrength = strength;
    InitializePage(p);
    FadeDayLines();
    WenloAnalytics::PromptSelected(narrativePhase, strength);
}

void JournalGame::FadeDayLines() {
    WenloUtil::FadeGraphic(*this, moon, 0, 1, 0.7f, 0.1f, false);
    WenloUtil::FadeGraphic(*this, tarot, 0, 1, 0.7f, 0.9f, false);
    WenloUtil::FadeGraphic(*this, intention, 0, 1, 0.7f, 1.8f, false);
    if (stickerWatermark && stickerWatermark->Owner()->ActiveSelf())
        WenloUtil::FadeGraphic(*this, stickerWatermark, 0, 0.85f, 1, 0.5f, false);
}

// With the prompt cleared, InitializePage treats the page as fresh and deals the cards again.
void JournalGame::CancelChosenPrompt() {
    JournalState::JournalPage* p = JournalStateUtil::GetCurrentPage();
    if (p) {
        p->prompt.clear();
        p->strength = StrengthType::Undefined;
    }
    if (stickyNote) {
        stickyNote->ResetNote();
        stickyNote->Owner()->SetActive(false);
    }
    InitializePage(p);
}

bool JournalGame::MayWithdrawNote() const {
    return JournalStateUtil::IsOnLatestPage() && !JournalStateUtil::HasWrittenSomething();
}

// Without a discard area no drop counts as discarded.
bool JournalGame::IsInDiscardArea(engine::Vec2 worldPoint) const {
    return discardPromptArea && WenloUtil::OverlapRectTransform(*discardPromptArea, worldPoint);
}

// Shows the prompt in large type by queueing a one-page tutorial for the game flow, which spares
// the journal a reading view of its own. It is marked playAlways so that the shared ID does not
// keep later prompts from being shown.
void JournalGame::ShowPromptReading(const std::string& prompt) {
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow || prompt.empty()) return;
    Tutorial reading;
    reading.tutorialID = "PromptReading";
    reading.playAlways = true;
    reading.shareable = false;
    TutorialText text;
    text.tutorialText = prompt;
    text.showTopLevel = true;
    text.displayType = TextDisplayType::Fade;
    reading.tutorialTexts.push_back(std::move(text));
    flow->interactionTutorialQueue.push_back(std::move(reading));
}

void JournalGame::OnEntryTapped() {
    if (state != State::Journal || IsPaused() || !JournalStateUtil::HasSelectedPrompt()) return;
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow) return;
    flow->StartTextInputMenu(
        "Dear journal,", ENTRY_CHARACTER_LIMIT,
        [this](const std::string& text) {
            SetEntry(text);
            // The first words on the latest page unlock the next and delete buttons, so they are
            // refreshed as soon as the text is in.
            UpdateNavigation();
        },
        [] {}, "Done");
    // The menu opens empty; the page's words are there to go on with.
    if (TextInputMenu* menu = flow->textInputCanvas ? flow->textInputCanvas->GetComponent<TextInputMenu>() : nullptr;
        menu && menu->inputField)
        if (const JournalState::JournalPage* p = JournalStateUtil::GetCurrentPage()) menu->inputField->SetTextWithoutNotify(p->entry);
}

void JournalGame::GoToPrevPage() {
    if (state != State::Journal || IsPaused()) return;
    // There is nothing before the first page but the cover, so going back from it closes the book.
    if (JournalStateUtil::IsOnFirstPage()) {
        OnJournalClose();
        return;
    }
    PlayPageTurn();
    JournalStateUtil::SetJournalToPreviousPage();
    InitializePage(JournalStateUtil::GetCurrentPage());
}

void JournalGame::GoToNextPage() {
    if (state != State::Journal || IsPaused()) return;
    if (JournalStateUtil::IsOnLatestPage()) {
        if (!JournalStateUtil::HasWrittenSomething()) return;
        JournalStateUtil::CreateNewPage();
    }
    // After a new page is made, the current one should no longer be the latest. If it still is,
    // there is nowhere to go, and the method leaves before the sound plays.
    if (JournalStateUtil::IsOnLatestPage()) return;
    PlayPageTurn();
    JournalStateUtil::SetJournalToNextPage();
    InitializePage(JournalStateUtil::GetCurrentPage());
}

void JournalGame::PlayPageTurn() {
    const int n = static_cast<int>(pageTurnSounds.size());
    if (n == 0) return;
    // With one sound there is nothing to draw from.
    if (n > 1) {
        engine::Random* random = engine::Services::Current().random;
        // Steps on from the last sound and wraps round: with 4 sounds, index 3 and a step of 2
        // give 5 % 4 = 1.
        randomPageIndex = (randomPageIndex + (random ? random->Range(0, n - 1) : 0)) % n;
    } else {
        randomPageIndex = 0;
    }
    PlaySound(pageTurnSounds[static_cast<size_t>(randomPageIndex)], pageTurnVolume, RandomRange(0.9f, 1.1f), false);
}

// Removes nothing yet; it brings up the question, and ConfirmDelete does the work.
void JournalGame::DeleteCurrentPage() {
    if (state != State::Journal || IsPaused()) return;
    ShowConfirmation(true);
}

void JournalGame::CancelDelete() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClick();
    ShowConfirmation(false);
}

// The question fades in but goes at once, with a fade time of 0. The menu button is hidden while
// it is up. InitializePage also calls this with false, so a newly shown page starts without the
// question.
void JournalGame::ShowConfirmation(bool shown) {
    if (confirmPageDelete) {
        WenloUtil::FadeCanvas(*this, confirmPageDelete, confirmPageDelete->alpha, shown ? 1 : 0, shown ? FADE_TIME : 0,
                              false);
        confirmPageDelete->interactable = shown;
        confirmPageDelete->blocksRaycasts = shown;
    }
    GameFlowManager* flow = GameFlowManager::Instance();
    if (flow && flow->menuButton) flow->menuButton->Owner()->SetActive(!shown);
}

void JournalGame::ConfirmDelete() {
    if (state != State::Journal) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClick();
    ShowConfirmation(false);
    JournalState::JournalPage* p = JournalStateUtil::GetCurrentPage();
    // The index and the strength are read before RemovePage, after which the page is no longer in
    // the list and its pointer must not be used.
    const int index = JournalStateUtil::GetCurrentPageIndex();
    if (p) CompanionStateUtil::DecrementStrength(p->strength);
    JournalStateUtil::RemovePage(p);
    // Moves to the page before the removed one: index 3 leads to 2, and index 0 stays at 0.
    JournalStateUtil::SetJournalToPage(std::max(0, index - 1));
    deletePageTimer = 0;
    state = State::DeletingPage;
    PlaySound(openJournalClip, pageTurnVolume, RandomRange(0.9f, 1.1f), false);
}

// The removed page's text stays on screen while it fades, because InitializePage waits for the
// end. Halfway through the duration the alpha is 0.5. It returns to 1 before the next page is
// shown, and if no page is left InitializePage makes a new one.
void JournalGame::UpdateDeleting(float dt) {
    deletePageTimer += dt;
    if (pageInfo) pageInfo->alpha = std::max(0.0f, 1 - deletePageTimer / deletePageDuration);
    if (deletePageTimer < deletePageDuration) return;
    if (pageInfo) pageInfo->alpha = 1;
    state = State::Journal;
    InitializePage(JournalStateUtil::GetCurrentPage());
    SetBookAlpha(1);
}

// Presses while the book is closing, while a page is being deleted or after the visit has ended
// are ignored. The state changes before the host is called, so a second press cannot end the visit
// twice.
void JournalGame::OnCloseButton() {
    if (state != State::ClosedJournal && state != State::JournalOpening && state != State::Journal) return;
    if (ImageShareController* share = ImageShareController::Instance()) share->HideButton();
    if (!JournalStateUtil::HasWrittenSomething()) {
        state = State::Cancel;
        if (host) host->CancelMiniGame();
        return;
    }
    state = State::Success;
    if (host) host->FinishMiniGame(false, false, moodIncreaseFactor);
}

void JournalGame::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, float volume, float pitch,
                            bool secondChannel) {
    if (!clip) return;
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (secondChannel) audio->PlayInteractionSoundsB(clip, volume, pitch);
    else audio->PlayInteractionSoundsA(clip, volume, pitch);
}

}  // namespace wenlo
