/*
 * Changes the journal part of the game state: which page is current, the offer of prompts, and the
 * stickers with their sizes. Pages are shared pointers and are told apart by address, with -1 as
 * the index of a page that is not in the list. RefillPromptsIfNeeded decides whether the offer is
 * stale and lets PopulatePrompts choose five cards by the level's row of picks. UpdateStickers
 * sizes stickers by strength level and awards missing ones. Stickers are stored by value, so
 * pointers to them last only until the list grows or is reordered.
 */
#include "journal/JournalStateUtil.h"

#include <algorithm>

#include "analytics/WenloAnalytics.h"
#include "care/TimeUtil.h"
#include "config/ConfigLines.h"
#include "journal/CompanionStateUtil.h"
#include "journal/JournalGameDefinitionUtil.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

engine::Random* Rng() { return engine::Services::Current().random; }

// Without a random generator the first index is taken. The result is used as an index, so count
// must be above zero.
int RandomIndex(int count) { return Rng() ? Rng()->Range(0, count) : 0; }

// Without a generator this is the middle of the range, which puts an awarded sticker at 0, 0.
float RandomReal(float min, float max) { return Rng() ? Rng()->Range(min, max) : (min + max) / 2; }

}  // namespace

JournalState& JournalStateUtil::State() { return GameState::Instance().state.journalState; }

int JournalStateUtil::GetCurrentPageIndex() { return GetIndexOfPage(GetCurrentPage()); }

int JournalStateUtil::GetIndexOfPage(const Page* page) {
    if (!page) return -1;
    const std::vector<PagePtr>& pages = State().pages;
    // Compares addresses, not contents, so two pages with the same text stay distinct. A removed
    // page that is still current gives -1.
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i].get() == page) return static_cast<int>(i);
    return -1;
}

bool JournalStateUtil::IsOnLatestPage() {
    // With no pages and no current page this is -1 + 1 == 0, so an empty journal counts as being
    // on its latest page.
    return GetCurrentPageIndex() + 1 == static_cast<int>(State().pages.size());
}

JournalStateUtil::Page* JournalStateUtil::GetLatestPage() {
    return State().pages.empty() ? nullptr : State().pages.back().get();
}

void JournalStateUtil::SetJournalToPage(int index) {
    JournalState& state = State();
    // Has to come before the clamp, whose upper bound would be -1 here, below its lower bound of
    // 0.
    if (state.pages.empty()) {
        state.currentPage = nullptr;
        return;
    }
    index = std::clamp(index, 0, static_cast<int>(state.pages.size()) - 1);
    state.currentPage = state.pages[static_cast<size_t>(index)];
}

void JournalStateUtil::SetJournalToPreviousPage() { SetJournalToPage(std::max(0, GetCurrentPageIndex() - 1)); }

void JournalStateUtil::SetJournalToNextPage() {
    // With no current page the index is -1, so this goes to the first page. In an empty journal
    // the minimum is -1 and SetJournalToPage clears the current page.
    SetJournalToPage(std::min(GetCurrentPageIndex() + 1, static_cast<int>(State().pages.size()) - 1));
}

JournalStateUtil::Page& JournalStateUtil::CreateNewPage() {
    JournalState& state = State();
    PagePtr page = std::make_shared<Page>();
    page->timeUtc = TimeUtil::UtcTimeNow();
    state.pages.push_back(page);
    WenloAnalytics::JournalNewPage(static_cast<int32_t>(state.pages.size()));
    // The page lives on the heap, so the reference stays good when the list of pointers grows, for
    // as long as some pointer holds the page.
    return *page;
}

void JournalStateUtil::RemovePage(const Page* page) {
    const int index = GetIndexOfPage(page);
    // Read before the erase, which may free the page if the list held its last pointer. The
    // current page is not changed here: if it is the one removed, its index is -1 until
    // SetJournalToPage is called. A page that is not found is still reported, with index -1.
    const StrengthType strength = page ? page->strength : StrengthType::Undefined;
    if (index >= 0) State().pages.erase(State().pages.begin() + index);
    WenloAnalytics::JournalRemovePage(index, strength);
}

bool JournalStateUtil::IsOnFreshPage() { return !HasSelectedPrompt(GetCurrentPage()); }

bool JournalStateUtil::HasSelectedPrompt(const Page* page) {
    // A prompt of nothing but white space counts as none, and so does a null page, which is why
    // IsOnFreshPage is also true without a current page.
    return page && !TrimWhiteSpace(page->prompt).empty();
}

bool JournalStateUtil::HasWrittenSomething(const Page* page) {
    return page && !TrimWhiteSpace(page->entry).empty();
}

void JournalStateUtil::SetPromptPosition(engine::Vec3 pos, engine::Quaternion rot) {
    if (Page* page = GetCurrentPage()) {
        page->promptPos = pos;
        page->promptRot = rot;
    }
}

engine::DateTime JournalStateUtil::GetDateTimeNow() { return TimeUtil::ToLocalDate(TimeUtil::UtcTimeNow()); }

void JournalStateUtil::RefillPromptsIfNeeded() {
    const JournalState& state = State();
    const int step = CompanionStateUtil::GetNarrativeStep();
    // The offer stays the same while the journal is reopened, and changes with the narrative step
    // or the page count. If it was filled at 3 pages and one is deleted, 2 no longer matches 3 and
    // five new cards are chosen.
    if (!state.prompts.empty() && state.promptsNarrativeStep == step &&
        state.lastPopulatedPage == static_cast<int>(state.pages.size()))
        return;
    PopulatePrompts(step, CompanionStateUtil::GetNarrativePhase(step));
}

bool JournalStateUtil::PopulatePrompts(int narrativeStep, StrengthLevel level) {
    JournalState& state = State();
    state.prompts.clear();
    // The step and page count are recorded before the choosing, so an offer that comes out short
    // but not empty is also kept until one of them changes.
    state.promptsNarrativeStep = narrativeStep;
    state.lastPopulatedPage = static_cast<int>(state.pages.size());
    const JournalStrengthLevelDefinition* levelDef = JournalGameDefinitionUtil::FindJournalStrengthLevelDefinition(level);
    using P = Pick;
    // One row for each level, indexed by the level's numeric value, and one column for each card.
    // The rows must therefore keep the order of the enum. Picks are drawn independently, so the
    // three Main0 cards of the fourth row can repeat a prompt.
    static constexpr Pick ROWS[5][5] = {
        {P::Random, P::Random, P::Random, P::CuriosityZestOrHope, P::Random},
        {P::Main0, P::Main1, P::Random, P::CuriosityZestOrHope, P::Random},
        {P::Main0, P::Main1, P::Main2, P::CuriosityZestOrHope, P::Random},
        {P::Main0, P::Main0, P::Main0, P::CuriosityZestOrHope, P::Random},
        {P::Previous, P::Main0, P::Main0, P::CuriosityZestOrHope, P::Random},
    };
    const int row = static_cast<int>(level);
    if (row < 0 || row >= 5) return false;
    for (Pick pick : ROWS[row]) {
        std::optional<JournalState::JournalPrompt> prompt = ChooseByPick(levelDef, pick);
        // A strength without prompts at this level (the previous strength before any choice,
        // or a gap in the texts) is stood in for by another prompt of the level.
        if (!prompt && levelDef) prompt = ChooseAnyPrompt(*levelDef);
        // Without a level definition no pick can succeed, so the first card already ends here with
        // an empty offer. A later failure keeps the cards chosen before it.
        if (!prompt) {
            engine::LogWarning(std::string("Journal: no prompts for the level ") + ToString(level) + "; offering " +
                               std::to_string(state.prompts.size()));
            return false;
        }
        state.prompts.push_back(std::move(*prompt));
    }
    return true;
}

std::optional<JournalState::JournalPrompt> JournalStateUtil::ChooseByPick(
    const JournalStrengthLevelDefinition* levelDefinition, Pick pick) {
    switch (pick) {
        case Pick::Random: return ChoosePrompt(levelDefinition, ChooseRandomStrength());
        case Pick::Main0: return ChoosePrompt(levelDefinition, CompanionStateUtil::GetMainStrength(0));
        case Pick::Main1: return ChoosePrompt(levelDefinition, CompanionStateUtil::GetMainStrength(1));
        case Pick::Main2: return ChoosePrompt(levelDefinition, CompanionStateUtil::GetMainStrength(2));
        case Pick::Previous: return ChoosePrompt(levelDefinition, CompanionStateUtil::GetCurrentStrength());
        case Pick::CuriosityZestOrHope: return ChoosePrompt(levelDefinition, ChooseCuriosityZestOrHope());
    }
    return std::nullopt;
}

std::optional<JournalState::JournalPrompt> JournalStateUtil::ChoosePrompt(
    const JournalStrengthLevelDefinition* levelDefinition, StrengthType strength) {
    if (!levelDefinition) return std::nullopt;
    const JournalStrengthPromptsDefinition* set =
        JournalGameDefinitionUtil::FindJournalStrengthPromptsDefinition(*levelDefinition, strength);
    if (!set || set->prompts.empty()) return std::nullopt;
    const int count = static_cast<int>(set->prompts.size());
    const int start = RandomIndex(count);
    // The walk wraps round once: with 4 prompts, a start of 2 and no text at 2 and 3, it goes 2,
    // 3, 0 and takes 0 if that has text.
    int index = start;
    // The first prompt with text from a random start; an all-empty set gives its empty start.
    do {
        if (!set->prompts[static_cast<size_t>(index)].prompt.empty()) break;
        index = (index + 1) % count;
    } while (index != start);
    return JournalState::JournalPrompt{strength, set->prompts[static_cast<size_t>(index)].prompt};
}

std::optional<JournalState::JournalPrompt> JournalStateUtil::ChooseAnyPrompt(
    const JournalStrengthLevelDefinition& levelDefinition) {
    std::vector<const JournalStrengthPromptsDefinition*> sets;
    for (const JournalStrengthFactorDefinition& factor : levelDefinition.factorDefinitions)
        for (const JournalStrengthPromptsDefinition& set : factor.strengthPrompts)
            if (set.strengthType != StrengthType::Undefined &&
                std::any_of(set.prompts.begin(), set.prompts.end(), [](auto& p) { return !p.prompt.empty(); }))
                sets.push_back(&set);
    if (sets.empty()) return std::nullopt;
    // The draw is among sets, not single prompts, so a strength with one prompt gets the same draw
    // as one with ten. ChoosePrompt then finds the set again by its strength and skips its empty
    // prompts.
    return ChoosePrompt(&levelDefinition, sets[static_cast<size_t>(RandomIndex(static_cast<int>(sets.size())))]->strengthType);
}

StrengthType JournalStateUtil::ChooseRandomStrength() {
    // Relies on the strengths being numbered from 0 to STRENGTH_COUNT - 1 without gaps.
    return static_cast<StrengthType>(RandomIndex(STRENGTH_COUNT));
}

StrengthType JournalStateUtil::ChooseCuriosityZestOrHope() {
    // Without a generator this is 0, which gives Curiosity.
    const float u = Rng() ? Rng()->Value() : 0;
    if (u < 0.33f) return StrengthType::Curiosity;
    if (u < 0.66f) return StrengthType::Zest;
    return StrengthType::Hope;
}

JournalState::JournalSticker* JournalStateUtil::AwardSticker(StrengthType strength, StrengthLevel level) {
    const JournalStickerDefinition* def = JournalGameDefinitionUtil::FindStickerDefinitionForStrength(strength);
    if (!def) return nullptr;
    JournalState::JournalSticker sticker;
    sticker.stickerId = def->stickerId;
    sticker.scale = GetScaleForStrengthLevel(level);
    // World units from the middle of the sticker area. At 100 canvas units each this is at most
    // 150 across and 200 up or down, within the sticker controller's default limits of 200 and
    // 280.
    sticker.x = RandomReal(-1.5f, 1.5f);
    sticker.y = RandomReal(-2, 2);
    // The new record may move the whole list in memory, so pointers taken earlier are no longer
    // valid, and this one lasts until the next such change.
    return &State().stickers.emplace_back(sticker);
}

void JournalStateUtil::UpdateStickers() {
    JournalState& state = State();
    // Everything is hidden first, so a sticker whose strength no longer ranks, or whose id has no
    // definition, stays at scale 0.
    for (JournalState::JournalSticker& sticker : state.stickers) sticker.scale = 0;
    for (int rank = 0; rank < STRENGTH_COUNT; ++rank) {
        const StrengthType strength = CompanionStateUtil::GetMainStrength(rank);
        if (strength == StrengthType::Undefined) continue;
        StrengthLevel level = CompanionStateUtil::CalculateStrengthLevel(strength);
        if (rank < 5) level = HackToEnlargeTopStrengths(level);
        // Fetched anew for each strength, because AwardSticker in an earlier round may have moved
        // the records.
        std::vector<JournalState::JournalSticker*> stickers = GetStickersForStrength(strength);
        if (stickers.empty()) {
            AwardSticker(strength, level);
            continue;
        }
        for (JournalState::JournalSticker* sticker : stickers) sticker->scale = GetScaleForStrengthLevel(level);
    }
}

std::vector<JournalState::JournalSticker*> JournalStateUtil::GetStickersForStrength(StrengthType strength) {
    std::vector<JournalState::JournalSticker*> result;
    for (JournalState::JournalSticker& sticker : State().stickers) {
        const JournalStickerDefinition* def = JournalGameDefinitionUtil::FindStickerDefinitionByID(sticker.stickerId);
        if (def && def->strength == strength) result.push_back(&sticker);
    }
    return result;
}

int JournalStateUtil::GetStickerCount() {
    const std::vector<JournalState::JournalSticker>& stickers = State().stickers;
    // Stickers at scale 0 are still in the list but hidden, so they are not counted.
    return static_cast<int>(std::count_if(stickers.begin(), stickers.end(), [](auto& s) { return s.scale > 0; }));
}

void JournalStateUtil::MoveStickerToTop(const JournalState::JournalSticker* sticker) {
    std::vector<JournalState::JournalSticker>& stickers = State().stickers;
    for (size_t i = 0; i < stickers.size(); ++i) {
        if (&stickers[i] != sticker) continue;
        // Copied first, since the erase shifts the later records down over this slot. Moving A in
        // A, B, C gives B, C, A. Afterwards the caller's pointer no longer points to the moved
        // sticker, unless it was already last.
        const JournalState::JournalSticker copy = stickers[i];
        stickers.erase(stickers.begin() + static_cast<std::ptrdiff_t>(i));
        stickers.push_back(copy);
        return;
    }
}

StrengthLevel JournalStateUtil::HackToEnlargeTopStrengths(StrengthLevel level) {
    // One step up in the enum's order; Celebration stays where it is, at scale 1.
    return static_cast<StrengthLevel>(
        std::min(static_cast<int>(level) + 1, static_cast<int>(StrengthLevel::Celebration)));
}

float JournalStateUtil::GetScaleForStrengthLevel(StrengthLevel level) {
    switch (level) {
        case StrengthLevel::Safety: return 0.2f;
        case StrengthLevel::Care: return 0.4f;
        case StrengthLevel::Context: return 0.6f;
        case StrengthLevel::Epiphany: return 0.8f;
        case StrengthLevel::Celebration: return 1.0f;
    }
    // Reached only by a value outside the enum, which gets the smallest size.
    return 0.2f;
}

}  // namespace wenlo
