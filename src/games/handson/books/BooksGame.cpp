/*
 * Runs a puzzle in which scattered letters are put back into the slots of a phrase. Update drives
 * a state machine: one step picks the pack and phrase and lays out the slots, the next scatters or
 * fills the letters, and play then lasts until every eligible slot is filled. Two timed waits
 * follow before the host hears of the success. eligibleSlots ties the steps together: it is
 * rebuilt for each phrase and serves for matching, counting, dissolving and drawing order.
 */
#include "games/handson/books/BooksGame.h"

#include <algorithm>

#include "audio/MelodyUtil.h"
#include "care/WenloUtil.h"
#include "config/BooksGameUtil.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "customization/MiniGameCustomization.h"
#include "flow/GameFlowManager.h"
#include "games/handson/books/BooksPuzzle.h"
#include "games/handson/books/LetterController.h"
#include "games/handson/books/LetterSlotController.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Utf8.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

// Shown when no pack offers a single phrase, so a puzzle is never empty and never completes
// on its own.
const std::vector<std::string> FALLBACK_PHRASES = {"Turn the page"};

// Scattered letters keep clear of the rows and of the top of the screen.
constexpr float ROW_CLEARANCE = 80;
// Measured down from the top edge: in an area 1334 high, whose centre is 0, no letter's centre
// goes above 667 - 250 = 417.
constexpr float TOP_CLEARANCE = 250;
constexpr float SCATTER_SHARE = 0.85f;

// Without a random service the low end is returned, so the layout is still valid but the same each
// time.
float RandomRange(float a, float b) {
    engine::Random* random = engine::Services::Current().random;
    return random ? random->Range(a, b) : a;
}

MoodLevel CurrentMoodLevel() { return GameState::Instance().state.CalculateCurrentMoodLevel(); }

}  // namespace

const char* BooksGame::ToString(State state) {
    switch (state) {
        case State::InitializeSlots: return "InitializeSlots";
        case State::InitializeLetters: return "InitializeLetters";
        case State::Active: return "Active";
        case State::WaitForSuccess: return "WaitForSuccess";
        case State::Success: return "Success";
        case State::Cancel: return "Cancel";
        case State::Wait: return "Wait";
    }
    return "Unknown";
}

// A slot enters eligibleSlots at most once per phrase, so both rows together bound it and the draw
// order, and a round need not reallocate.
void BooksGame::Awake() {
    const size_t all = slots0.size() + slots1.size();
    eligibleSlots.reserve(all);
    drawOrder_.reserve(all);
    lastPhrases.reserve(BooksPuzzle::PHRASE_MEMORY + 1);
}

// Returns to the first state, so switching the game on again starts a new puzzle. The phrase is
// chosen in the next unpaused or setup Update, not here.
void BooksGame::OnEnable() {
    activeLetter = nullptr;
    eligibleSlots.clear();
    currentTargetsFilled = 0;
    for (auto* row : {&slots0, &slots1})
        for (LetterSlotController* slot : *row) slot->DeactivateSlot();
    connections_.Connect(host, "Words", [this] { OnCloseButton(); }, [this](int i) { OnCustomizationButton(i); });
    state = State::InitializeSlots;
}

void BooksGame::Start() {
    // Registered here and not in OnEnable, where switching the game on again would add a second
    // provider.
    if (host) host->AddCustomizationSettingsProvider([this] { return GetCustomizationSettings(); });
}

void BooksGame::OnDisable() {
    connections_.Disconnect();
    activeLetter = nullptr;
}

// Once all letters are in place, closing ends the round through FinishMiniGame instead of
// cancelling it. The state changes before the host is called, so a repeated close does nothing; in
// the remaining states the button is ignored.
void BooksGame::OnCloseButton() {
    if (!host) return;
    if (state == State::WaitForSuccess) {
        state = State::Wait;
        host->FinishMiniGame(false, host->_firstRound, 1);
    } else if (state == State::Active) {
        state = State::Cancel;
        host->CancelMiniGame();
    }
}

void BooksGame::OnCustomizationButton(int index) {
    if (index != 0) return;
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->StartInteractionCustomizationOptions(CustomizationItemType::BooksWordPack, "Words");
}

WenloMiniGame::CustomizationSettings BooksGame::GetCustomizationSettings() const {
    const BooksGameDefinition* definition = Definition();
    if (!definition) return {{"booksWords", std::string()}};
    return MiniGameCustomization::GetReport("booksWords", definition->customization, customizationIndex);
}

const BooksGameDefinition* BooksGame::Definition() const {
    const DefinitionManager* definitions = DefinitionManager::Instance();
    return definitions ? &definitions->interactionDefinitions.booksGameDefinition : nullptr;
}

void BooksGame::Update(float dt) {
    // States ordered before Active still run during a pause, so the order of the State values
    // matters here.
    if (host && host->_pauseMiniGame && state >= State::Active) return;
    UpdateMoodFeedback(dt);
    switch (state) {
        case State::InitializeSlots: UpdateInitializeSlots(); break;
        case State::InitializeLetters: UpdateInitializeLetters(); break;
        case State::Active: UpdateActive(); break;
        case State::WaitForSuccess: UpdateWaitForSuccess(dt); break;
        case State::Success: UpdateSuccess(dt); break;
        default: break;
    }
}

void BooksGame::UpdateMoodFeedback(float dt) {
    const float mood = GameState::Instance().state.GetMood();
    float boost = 1;
    if (const DefinitionManager* definitions = DefinitionManager::Instance())
        boost = definitions->moodDefinition.boostAlphaMultiplier.GetValue(CurrentMoodLevel());
    // While the timer runs, the display shows the raised or lowered mood from UpdateActive; the
    // stored mood itself is not changed.
    WenloUtil::DoMoodFeedback(moodFeedback, boostMoodFeedback, feedbackTimer > 0 ? currentMoodFeedback : mood, boost,
                              WenloUtil::MOOD_PULSE_PER_SECOND, WenloUtil::MOOD_FADE_PER_SECOND, false);
    if (feedbackTimer > 0) feedbackTimer -= dt;
}

void BooksGame::UpdateInitializeSlots() {
    const BooksGameDefinition* definition = Definition();
    if (definition && !definition->customization.empty()) {
        const std::string id = host ? host->definitionID : std::string();
        customizationIndex =
            MiniGameCustomization::GetCustomizationIndex(id, CustomizationItemType::BooksWordPack, definition->customization);
        const auto& pack = definition->customization[static_cast<size_t>(customizationIndex)];
        if (background) background->color = pack.background;
        // A pack without a valid picture leaves the current one in place.
        if (moodFeedback && pack.mood.Valid()) moodFeedback->sprite = pack.mood;
        if (boostMoodFeedback && pack.boostMood.Valid()) boostMoodFeedback->sprite = pack.boostMood;
    }
    currentPhrase_ = ChoosePhrase();
    engine::LogInfo("Books: the page reads \"" + currentPhrase_ + "\"");
    std::string word0, word1;
    BooksGameUtil::SplitPhrase(currentPhrase_, static_cast<int>(slots0.size()), static_cast<int>(slots1.size()), word0,
                               word1);
    // InitializeWord appends to this list, so it is emptied once before both rows and not between
    // them.
    eligibleSlots.clear();
    currentTargetsFilled = 0;
    InitializeWord(word0, slots0);
    InitializeWord(word1, slots1);
    // Needs the slots of both rows, since a letter may fit a slot in the other word.
    DistributeTargetLetters();
    feedbackTimer = 0;
    state = State::InitializeLetters;
}

// Searches for the first list that holds a phrase, so an empty list in a pack does not stop the
// game. The result points into the definition, and FALLBACK_PHRASES steps in if the search finds
// nothing.
std::string BooksGame::ChoosePhrase() {
    const BooksGameDefinition* definition = Definition();
    const MoodLevel level = NormalizedMoodLevel(CurrentMoodLevel());
    const std::vector<std::string>* phrases = nullptr;
    if (definition && !definition->customization.empty()) {
        const auto& packs = definition->customization;
        const size_t chosen = static_cast<size_t>(std::clamp(customizationIndex, 0, static_cast<int>(packs.size()) - 1));
        // The chosen pack's level, then its other levels, then the other packs.
        for (size_t p = 0; p < packs.size() && !phrases; ++p) {
            // The index wraps round: with three packs and pack 1 chosen, the order is 1, 2, 0.
            const auto& pack = packs[(chosen + p) % packs.size()];
            for (int k = 0; k < MOODLEVEL_COUNT && !phrases; ++k) {
                const auto& list = pack.phraseMoodText.GetText(static_cast<MoodLevel>((static_cast<int>(level) + k) % MOODLEVEL_COUNT));
                if (!list.empty()) phrases = &list;
            }
        }
        // Compares addresses, not contents: a different address means that another list was taken,
        // and null means that none was found. Both cases are logged.
        if (phrases != &packs[chosen].phraseMoodText.GetText(level)) {
            // One bit stands for a pack and level, so its warning is logged once and not every
            // round. The remainder keeps the shift below 64, beyond which it would be undefined.
            const uint64_t bit = uint64_t{1} << ((chosen * MOODLEVEL_COUNT + static_cast<size_t>(level)) % 64);
            if (!(emptyListsLogged_ & bit)) {
                emptyListsLogged_ |= bit;
                engine::LogWarning("Books: word pack \"" + packs[chosen].customizationID + "\" has no " +
                                   wenlo::ToString(level) + " phrases; showing another list's.");
            }
        }
    }
    return BooksPuzzle::ChoosePhrase(phrases ? *phrases : FALLBACK_PHRASES, lastPhrases);
}

void BooksGame::InitializeWord(const std::string& word, const std::vector<LetterSlotController*>& slots) {
    // Slots are counted in code points, not bytes, so an accented letter of two bytes still takes
    // one slot.
    const std::u32string characters = engine::DecodeUtf8(word);
    const int S = static_cast<int>(slots.size());
    int L = static_cast<int>(characters.size());
    int o = 0;
    if (L > S) {
        engine::LogInfo("Word " + word + " is too long. Truncating.");
        L = S;
    } else {
        // Rounds down: seven characters in ten slots start at index 1, with one slot free before
        // them and two after.
        o = (S - L) / 2;
    }
    // Slots outside the word are switched off explicitly, as the last phrase may have used them.
    for (int i = 0; i < S; ++i)
        if (i < o || i >= o + L) slots[static_cast<size_t>(i)]->DeactivateSlot();
    if (L > 0) {
        const Melody melody = MelodyUtil::GetDefaultMelody(L);
        for (int k = 0; k < L; ++k) {
            LetterSlotController* slot = slots[static_cast<size_t>(o + k)];
            const char32_t c = characters[static_cast<size_t>(k)];
            // A space stays as a gap and never becomes eligible, so it needs no letter to complete
            // the phrase. It still uses up its position in the melody.
            if (c == U' ') {
                slot->DeactivateSlot();
                continue;
            }
            slot->ActivateSlot(engine::EncodeUtf8(std::u32string(1, c)), MelodyUtil::CalculatePitchInMelody(melody, k, -7));
            eligibleSlots.push_back(slot);
        }
    }
    // The word is centred on the row.
    int x = slotStartX + (L % 2 == 1 ? slotSpacingX / 2 : 0);
    for (LetterSlotController* slot : slots) {
        slot->Owner()->Transform().anchoredPosition.x = static_cast<float>(x);
        x += slotSpacingX;
    }
}

// Links letters and slots both ways, so equal characters are interchangeable. In "Moon" both "o"
// slots accept either "o" letter, and both letters list the two slots.
void BooksGame::DistributeTargetLetters() {
    // Clearing takes a pass of its own, because the linking pass also writes to the letters of
    // other slots and a later clear would erase those links.
    for (LetterSlotController* slot : eligibleSlots) {
        slot->ClearTargetLetters();
        if (LetterController* letter = slot->GetPrimaryTargetLetter()) letter->targetSlots.clear();
    }
    for (LetterSlotController* slot : eligibleSlots) {
        for (LetterSlotController* other : eligibleSlots) {
            if (other != slot && other->Character() != slot->Character()) continue;
            LetterController* letter = other->GetPrimaryTargetLetter();
            if (!letter) continue;
            slot->AddTargetLetter(letter);
            letter->targetSlots.push_back(slot);
        }
    }
}

engine::Vec2 BooksGame::ScatterPosition(const LetterController& letter) const {
    const engine::SceneObject* parent = letter.Owner()->Parent();
    const engine::Vec2 area = parent ? parent->Transform().Size() : engine::Vec2{750, 1334};
    const engine::Vec2 size = letter.Owner()->Transform().Size();
    const float dx = (area.x / 2 - size.x / 2) * SCATTER_SHARE;
    const float dy = (area.y / 2 - size.y / 2) * SCATTER_SHARE;
    const float x = RandomRange(-dx, dx);
    const bool below = RandomRange(0.0f, 1.0f) < 0.5f;
    const float y = below ? RandomRange(-dy, -ROW_CLEARANCE)
                          : RandomRange(ROW_CLEARANCE, std::min(dy, area.y / 2 - TOP_CLEARANCE));
    return {x, y};
}

void BooksGame::UpdateInitializeLetters() {
    int uses = 0;
    if (host) {
        if (WenloObjectState* record = GameState::Instance().FindWenloObjectState(StringHash(host->definitionID)))
            uses = static_cast<int>(record->uses.size());
    }
    const int E = static_cast<int>(eligibleSlots.size());
    const int n = BooksPuzzle::ScatterCount(uses, E);
    drawOrder_.clear();
    for (int i = 0; i < E; ++i) drawOrder_.push_back(i);
    engine::Random* random = engine::Services::Current().random;
    // A partial shuffle: each step fixes place i with a random pick from the rest, so the first n
    // entries are distinct slots. E is one past the last index, so Range must exclude its upper
    // end. Without a random service the first n slots are taken in order.
    for (int i = 0; i < n; ++i) {
        const int j = random ? random->Range(i, E) : i;
        std::swap(drawOrder_[static_cast<size_t>(i)], drawOrder_[static_cast<size_t>(j)]);
    }
    for (int i = 0; i < E; ++i) {
        LetterSlotController* slot = eligibleSlots[static_cast<size_t>(drawOrder_[static_cast<size_t>(i)])];
        if (i < n) {
            if (LetterController* letter = slot->GetPrimaryTargetLetter()) slot->ActivateTarget(ScatterPosition(*letter));
        } else {
            // Letters that start in place are counted at once; otherwise the first UpdateActive
            // would take them for new drops and show a mood boost.
            slot->FillTarget();
            ++currentTargetsFilled;
        }
    }
    // Comes after the loop because the drawing order depends on which slots are filled.
    ReorderOnDrop();
    feedbackTimer = 0;
    state = State::Active;
}

// Counts afresh from the slots, so a letter lifted out again lowers the number without any
// bookkeeping.
int BooksGame::CountFilledTargets() const {
    int f = 0;
    for (const LetterSlotController* slot : eligibleSlots) f += slot->IsTargetFilled();
    return f;
}

void BooksGame::UpdateActive() {
    const int f = CountFilledTargets();
    const float mood = GameState::Instance().state.GetMood();
    if (f != currentTargetsFilled) {
        // The swing grows with the number now filled, not with the size of the step: going from 3
        // to 4 adds four boosts, and going from 4 back to 3 takes off three.
        const float change = static_cast<float>(f) * FEEDBACK_BOOST;
        currentMoodFeedback = f > currentTargetsFilled ? mood + change : mood - change;
        currentTargetsFilled = f;
        feedbackTimer = WenloUtil::MOOD_FEEDBACK_TIME;
    }
    // Without the check for an empty list, zero filled out of zero would count as a finished
    // phrase.
    if (!eligibleSlots.empty() && f == static_cast<int>(eligibleSlots.size())) {
        successTimer = WAIT_FOR_SUCCESS_TIME;
        state = State::WaitForSuccess;
    }
}

// Lets the finished phrase stand for a moment, then dissolves its letters and reuses the same
// timer for the length of the dissolve.
void BooksGame::UpdateWaitForSuccess(float dt) {
    successTimer -= dt;
    if (successTimer > 0) return;
    successTimer = SUCCESS_TIME;
    for (LetterSlotController* slot : eligibleSlots)
        if (LetterController* letter = slot->GetDroppedLetter()) letter->Dissolve();
    state = State::Success;
}

void BooksGame::UpdateSuccess(float dt) {
    successTimer -= dt;
    if (successTimer > 0) return;
    // Set before the host is told, so that the success is reported once even if the host calls
    // back into the game.
    state = State::Wait;
    if (host) host->FinishMiniGame(true, host->_firstRound, 1);
}

// Restacks by moving objects to the end of their siblings, so whatever is moved last lies on top.
// The result from bottom to top is filled slots with their letters, then empty slots, then loose
// letters, which keeps the loose ones within reach.
void BooksGame::ReorderOnDrop() {
    for (LetterSlotController* slot : eligibleSlots) {
        if (!slot->IsTargetFilled()) continue;
        slot->Owner()->SetAsLastSibling();
        // Relies on a filled slot having a dropped letter; there is no null check.
        slot->GetDroppedLetter()->Owner()->SetAsLastSibling();
    }
    // Goes backwards so that the first empty slot ends above the ones after it.
    for (auto it = eligibleSlots.rbegin(); it != eligibleSlots.rend(); ++it)
        if (!(*it)->IsTargetFilled()) (*it)->Owner()->SetAsLastSibling();
    for (LetterSlotController* slot : eligibleSlots) {
        LetterController* letter = slot->GetPrimaryTargetLetter();
        if (!letter) continue;
        bool accepted = false;
        // Looks through all slots, because a letter may rest in the slot of an equal character and
        // not in its own.
        for (const LetterSlotController* s : eligibleSlots) accepted = accepted || (s->GetDroppedLetter() == letter && s->IsTargetFilled());
        if (!accepted) letter->Owner()->SetAsLastSibling();
    }
}

}  // namespace wenlo
