#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/StrengthType.h"
#include "platform/DateTime.h"
#include "state/JournalState.h"

namespace wenlo {

struct JournalStrengthLevelDefinition;

// Every operation on the journal's pages, prompt offer and stickers in the current game.
class JournalStateUtil {
public:
    using Page = JournalState::JournalPage;
    using PagePtr = std::shared_ptr<JournalState::JournalPage>;

    static JournalState& State();
    static JournalState& GetJournalState() { return State(); }

    // Pages.
    static Page* GetCurrentPage() { return State().currentPage.get(); }
    static int GetCurrentPageIndex();
    static int GetIndexOfPage(const Page* page);
    static bool IsOnFirstPage() { return GetCurrentPageIndex() <= 0; }
    static bool IsOnLatestPage();
    static Page* GetLatestPage();
    // Clamped into the pages; no page at all when there are none.
    static void SetJournalToPage(int index);
    static void SetJournalToPreviousPage();
    static void SetJournalToNextPage();
    // Appended, stamped now and reported; the current page stays as it was.
    static Page& CreateNewPage();
    static void RemovePage(const Page* page);
    static bool IsOnFreshPage();
    static bool HasSelectedPrompt(const Page* page);
    static bool HasSelectedPrompt() { return HasSelectedPrompt(GetCurrentPage()); }
    static bool HasWrittenSomething(const Page* page);
    static bool HasWrittenSomething() { return HasWrittenSomething(GetCurrentPage()); }
    static void SetPromptPosition(engine::Vec3 pos, engine::Quaternion rot);
    static engine::DateTime GetDateTimeNow();

    // Prompts. Refills the offer unless it was filled for this step and page count.
    static void RefillPromptsIfNeeded();
    // False when the offer came out short of five (logged).
    static bool PopulatePrompts(int narrativeStep, StrengthLevel level);
    // One prompt of the strength; none when the level has no prompts for it.
    static std::optional<JournalState::JournalPrompt> ChoosePrompt(const JournalStrengthLevelDefinition* levelDefinition,
                                                                   StrengthType strength);
    static StrengthType ChooseRandomStrength();
    static StrengthType ChooseCuriosityZestOrHope();

    // Stickers. None when the strength has no sticker picture.
    static JournalState::JournalSticker* AwardSticker(StrengthType strength, StrengthLevel level);
    static void UpdateStickers();
    static std::vector<JournalState::JournalSticker*> GetStickersForStrength(StrengthType strength);
    static int GetStickerCount();
    static void MoveStickerToTop(const JournalState::JournalSticker* sticker);
    static StrengthLevel HackToEnlargeTopStrengths(StrengthLevel level);
    static float GetScaleForStrengthLevel(StrengthLevel level);

private:
    enum class Pick { Random, Main0, Main1, Main2, Previous, CuriosityZestOrHope };
    static std::optional<JournalState::JournalPrompt> ChooseByPick(const JournalStrengthLevelDefinition* levelDefinition,
                                                                   Pick pick);
    // Any prompt with text of the level, when the wanted strength has none.
    static std::optional<JournalState::JournalPrompt> ChooseAnyPrompt(
        const JournalStrengthLevelDefinition& levelDefinition);
};

}  // namespace wenlo
