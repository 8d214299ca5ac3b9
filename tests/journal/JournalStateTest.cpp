/*
 * Exercises the journal's rules directly on its state: paging, the five prompt cards on offer, and
 * the stickers that mirror the companion's strengths. The utilities work on shared state reached
 * through State(), so each test builds a JournalFixture first and keeps it to the end. Strength
 * values feed both the ranking behind the cards and the size of the stickers. Cards are drawn at
 * random, so several tests repeat the draw and check what must hold for any outcome.
 */
#include <gtest/gtest.h>

#include <set>

#include "journal/CompanionStateUtil.h"
#include "journal/JournalFixture.h"
#include "journal/JournalStateUtil.h"
#include "platform/Log.h"

using namespace wenlo;
using wenlo::testing::JournalFixture;

namespace {

std::vector<StrengthType> OfferedStrengths() {
    std::vector<StrengthType> strengths;
    for (const auto& prompt : JournalStateUtil::State().prompts) strengths.push_back(prompt.strength);
    return strengths;
}

bool IsCuriosityZestOrHope(StrengthType s) {
    return s == StrengthType::Curiosity || s == StrengthType::Zest || s == StrengthType::Hope;
}

}  // namespace

TEST(JournalPages, NavigationStaysInsideThePagesAndClearsWithNone) {
    JournalFixture fixture;
    JournalState& state = JournalStateUtil::State();
    // With no pages there is nothing to turn to: the current page stays null, and that still
    // counts as being on the first page.
    JournalStateUtil::SetJournalToPage(0);
    EXPECT_EQ(state.currentPage, nullptr);
    EXPECT_TRUE(JournalStateUtil::IsOnFirstPage());
    for (int i = 0; i < 3; ++i) JournalStateUtil::CreateNewPage();
    EXPECT_EQ(state.currentPage, nullptr) << "creating a page does not turn to it";

    struct Step {
        void (*move)();
        int index;
        bool first;
        bool latest;
    };
    // Each step starts where the one before it ended, so their order matters. With three pages the
    // index is held to 0..2: -5 gives 0 and previous stays there, next gives 1, 9 gives 2 and next
    // stays there, previous gives 1.
    const Step steps[] = {
        {[] { JournalStateUtil::SetJournalToPage(-5); }, 0, true, false},
        {[] { JournalStateUtil::SetJournalToPreviousPage(); }, 0, true, false},
        {[] { JournalStateUtil::SetJournalToNextPage(); }, 1, false, false},
        {[] { JournalStateUtil::SetJournalToPage(9); }, 2, false, true},
        {[] { JournalStateUtil::SetJournalToNextPage(); }, 2, false, true},
        {[] { JournalStateUtil::SetJournalToPreviousPage(); }, 1, false, false},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].move();
        EXPECT_EQ(JournalStateUtil::GetCurrentPageIndex(), steps[i].index) << "step " << i;
        EXPECT_EQ(JournalStateUtil::IsOnFirstPage(), steps[i].first) << "step " << i;
        EXPECT_EQ(JournalStateUtil::IsOnLatestPage(), steps[i].latest) << "step " << i;
    }
}

TEST(JournalPages, CreatingAndRemovingAreReportedWithPositionAndStrength) {
    JournalFixture fixture;
    fixture.services.clock.SetUtcNow(engine::DateTime(2026, 3, 1, 9, 0));
    JournalStateUtil::Page& first = JournalStateUtil::CreateNewPage();
    JournalStateUtil::Page& second = JournalStateUtil::CreateNewPage();
    EXPECT_GT(first.timeUtc, 0);
    second.strength = StrengthType::Hope;
    JournalStateUtil::RemovePage(&second);
    // Belongs to no journal: removing it leaves the pages alone but is still reported, as page -1.
    JournalStateUtil::Page stray;
    JournalStateUtil::RemovePage(&stray);
    EXPECT_EQ(JournalStateUtil::State().pages.size(), 1u);

    // Removal goes out under the creation's event name, told apart by the strength.
    const auto& events = fixture.services.analytics.events;
    // Only the last four events count, since others may come before them; end() - 4 needs at least
    // four to exist.
    ASSERT_GE(events.size(), 4u);
    const auto last = events.end() - 4;
    using V = engine::AnalyticsValue;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(last[i].name, "JournalNewPage");
    // Creation reports a number counted from 1, removal a position counted from 0, so the same
    // second page appears as 2 and then as 1.
    EXPECT_EQ(last[0].parameters.at("pageNumber"), V(int64_t{1}));
    EXPECT_EQ(last[1].parameters.at("pageNumber"), V(int64_t{2}));
    EXPECT_EQ(last[2].parameters.at("pageNumber"), V(int64_t{1}));
    EXPECT_EQ(last[2].parameters.at("strength"), V(std::string("Hope")));
    EXPECT_EQ(last[3].parameters.at("pageNumber"), V(int64_t{-1}));
}

TEST(JournalPages, FreshSelectedAndWrittenIgnoreWhiteSpace) {
    JournalFixture fixture;
    // Having no page at all also passes as a fresh one with nothing written.
    EXPECT_TRUE(JournalStateUtil::IsOnFreshPage());
    EXPECT_FALSE(JournalStateUtil::HasWrittenSomething());
    JournalStateUtil::Page& page = JournalStateUtil::CreateNewPage();
    JournalStateUtil::SetJournalToPage(0);
    page.prompt = " \t\n";
    page.entry = "  ";
    EXPECT_TRUE(JournalStateUtil::IsOnFreshPage());
    EXPECT_FALSE(JournalStateUtil::HasWrittenSomething());
    page.prompt = "What made you smile?";
    page.entry = " a cat ";
    EXPECT_FALSE(JournalStateUtil::IsOnFreshPage());
    EXPECT_TRUE(JournalStateUtil::HasSelectedPrompt());
    EXPECT_TRUE(JournalStateUtil::HasWrittenSomething());
}

TEST(JournalPrompts, EachPhaseOffersItsRowOfStrengths) {
    JournalFixture fixture;
    // The stubbed ranking: Bravery, Calm, Hope lead; the last choice was Kindness.
    CompanionStateUtil::GetOrInitializeStrengthValue(StrengthType::Bravery).strengthValue = 9;
    CompanionStateUtil::GetOrInitializeStrengthValue(StrengthType::Calm).strengthValue = 5;
    CompanionStateUtil::GetOrInitializeStrengthValue(StrengthType::Hope).strengthValue = 2;
    CompanionStateUtil::State().currentStrength = StrengthType::Kindness;
    using S = StrengthType;
    const S any = S::Undefined;  // drawn at random
    struct Row {
        StrengthLevel level;
        S expected[5];
    };
    // Care takes the two leading strengths and Context all three. Epiphany repeats the leader
    // three times, and Celebration opens with the last choice, followed by the leader twice.
    const Row rows[] = {
        {StrengthLevel::Safety, {any, any, any, any, any}},
        {StrengthLevel::Care, {S::Bravery, S::Calm, any, any, any}},
        {StrengthLevel::Context, {S::Bravery, S::Calm, S::Hope, any, any}},
        {StrengthLevel::Epiphany, {S::Bravery, S::Bravery, S::Bravery, any, any}},
        {StrengthLevel::Celebration, {S::Kindness, S::Bravery, S::Bravery, any, any}},
    };
    for (const Row& row : rows) {
        // Twenty draws a phase, so that a random card which breaks a rule has many chances to
        // show.
        for (int round = 0; round < 20; ++round) {
            ASSERT_TRUE(JournalStateUtil::PopulatePrompts(7, row.level)) << ToString(row.level);
            const auto& prompts = JournalStateUtil::State().prompts;
            ASSERT_EQ(prompts.size(), 5u) << ToString(row.level);
            for (int i = 0; i < 5; ++i) {
                if (row.expected[i] != any) {
                    EXPECT_EQ(prompts[i].strength, row.expected[i]) << ToString(row.level) << i;
                }
                // The fixture's prompt texts begin with their strength and contain their level, so
                // the text itself proves that the card was drawn from the matching list.
                EXPECT_EQ(prompts[i].promptID.rfind(ToString(prompts[i].strength), 0), 0u) << prompts[i].promptID;
                EXPECT_NE(prompts[i].promptID.find(ToString(row.level)), std::string::npos) << prompts[i].promptID;
            }
            // The fourth card is random in every phase, but only within this small set; the fifth
            // has no such limit here.
            EXPECT_TRUE(IsCuriosityZestOrHope(prompts[3].strength)) << ToString(row.level);
        }
    }
    EXPECT_EQ(JournalStateUtil::State().promptsNarrativeStep, 7);
}

TEST(JournalPrompts, TheOfferIsKeptWhileLeafingAndDrawnAnewWhenThePagesChange) {
    JournalFixture fixture;
    JournalStateUtil::CreateNewPage();
    JournalStateUtil::RefillPromptsIfNeeded();
    // A copy, not a reference, because later refills overwrite the offer it is compared with.
    const auto first = JournalStateUtil::State().prompts;
    ASSERT_EQ(first.size(), 5u);
    // The page count has not changed since the last refill, so this call must leave the cards as
    // they are.
    JournalStateUtil::RefillPromptsIfNeeded();
    EXPECT_EQ(OfferedStrengths(), [&] {
        std::vector<StrengthType> s;
        for (auto& p : first) s.push_back(p.strength);
        return s;
    }());

    // Each change of the page count redraws; with a fixed seed at least one of a few redraws
    // differs from the first offer.
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
        JournalStateUtil::CreateNewPage();
        JournalStateUtil::RefillPromptsIfNeeded();
        // One page existed before the loop, so the counts run 2, 3, 4, 5 as i goes from 0 to 3.
        EXPECT_EQ(JournalStateUtil::State().lastPopulatedPage, 2 + i);
        std::vector<std::string> texts;
        for (auto& p : JournalStateUtil::State().prompts) texts.push_back(p.promptID);
        std::vector<std::string> firstTexts;
        for (auto& p : first) firstTexts.push_back(p.promptID);
        changed = changed || texts != firstTexts;
    }
    EXPECT_TRUE(changed);
    // Five pages make step 1, the phase of care.
    EXPECT_EQ(JournalStateUtil::State().promptsNarrativeStep, 1);
}

TEST(JournalPrompts, EmptyTextsAreSkippedUnlessThereIsNothingElse) {
    JournalFixture fixture;
    JournalStrengthLevelDefinition level;
    level.strengthLevel = StrengthLevel::Safety;
    // A Strength line governs the Prompt lines after it. Zest gets one usable text between two
    // empty ones, Bravery gets only empty ones.
    level.config = ConfigText{"t.txt",
                              "Factor=Courage\nStrength=Zest\nPrompt=\nPrompt=Dance?\nPrompt=\n"
                              "Strength=Bravery\nPrompt=\nPrompt=\n"};
    JournalGameDefinition::ParseConfig(level);
    for (int i = 0; i < 30; ++i) {
        auto zest = JournalStateUtil::ChoosePrompt(&level, StrengthType::Zest);
        ASSERT_TRUE(zest);
        EXPECT_EQ(zest->promptID, "Dance?");
        auto bravery = JournalStateUtil::ChoosePrompt(&level, StrengthType::Bravery);
        ASSERT_TRUE(bravery);
        // The empty text comes back as a valid result, distinct from the missing result below for
        // a strength the level lacks.
        EXPECT_EQ(bravery->promptID, "");
    }
    EXPECT_FALSE(JournalStateUtil::ChoosePrompt(&level, StrengthType::Hope));
    EXPECT_FALSE(JournalStateUtil::ChoosePrompt(nullptr, StrengthType::Zest));
}

TEST(JournalPrompts, AStrengthWithoutPromptsIsStoodInForByAnotherOfTheLevel) {
    JournalFixture fixture;
    // Cut down to a single strength with a single prompt, so whichever strength a card asks for,
    // only this one can answer.
    JournalStrengthLevelDefinition& safety = fixture.Journal().levelDefinitions[0];
    safety.factorDefinitions.clear();
    safety.config = ConfigText{"journal/safety.txt", "Factor=Humanity\nStrength=Kindness\nPrompt=Who was kind to you?\n"};
    JournalGameDefinition::ParseConfig(safety);
    // The previous strength is Undefined before any choice: the celebration row starts with it.
    fixture.Journal().levelDefinitions[4] = safety;
    fixture.Journal().levelDefinitions[4].strengthLevel = StrengthLevel::Celebration;
    for (StrengthLevel level : {StrengthLevel::Safety, StrengthLevel::Celebration}) {
        EXPECT_TRUE(JournalStateUtil::PopulatePrompts(0, level));
        ASSERT_EQ(JournalStateUtil::State().prompts.size(), 5u);
        for (const auto& p : JournalStateUtil::State().prompts) {
            EXPECT_EQ(p.strength, StrengthType::Kindness);
            EXPECT_EQ(p.promptID, "Who was kind to you?");
        }
    }
    // A level without any definition offers nothing, and says so.
    fixture.Journal().levelDefinitions.resize(1);
    // Opened only now, so that the captured lines come from the failing call.
    engine::LogCapture log;
    EXPECT_FALSE(JournalStateUtil::PopulatePrompts(2, StrengthLevel::Context));
    // The old cards are dropped and the step is recorded even though the call failed.
    EXPECT_TRUE(JournalStateUtil::State().prompts.empty());
    EXPECT_EQ(JournalStateUtil::State().promptsNarrativeStep, 2);
    EXPECT_FALSE(log.Lines().empty());
}

TEST(JournalStickers, TheFirstUpdateGivesEveryStrengthOneStickerTheTopFiveLarger) {
    JournalFixture fixture;
    JournalStateUtil::UpdateStickers();
    const auto& stickers = JournalStateUtil::State().stickers;
    ASSERT_EQ(stickers.size(), 24u);
    std::set<int> ids;
    for (const auto& sticker : stickers) {
        ids.insert(sticker.stickerId);
        // With all strengths at 0, the first five in stored order make the top five, and each is
        // drawn one level larger: 0.4 instead of 0.2.
        const bool top = sticker.stickerId < 5;  // ties rank in stored order
        EXPECT_FLOAT_EQ(sticker.scale, top ? 0.4f : 0.2f) << sticker.stickerId;
        EXPECT_GE(sticker.x, -1.5f);
        EXPECT_LE(sticker.x, 1.5f);
        EXPECT_GE(sticker.y, -2.0f);
        EXPECT_LE(sticker.y, 2.0f);
    }
    EXPECT_EQ(ids.size(), 24u);
    EXPECT_EQ(JournalStateUtil::GetStickerCount(), 24);

    // Growing: 31 points is Care, and rank 0 is one step larger.
    CompanionStateUtil::GetOrInitializeStrengthValue(StrengthType::Humour).strengthValue = 30;
    // Takes 30 to 31 and must refresh the stickers itself: UpdateStickers is not called again, yet
    // the new scale is expected right after.
    CompanionStateUtil::IncrementStrength(StrengthType::Humour);
    EXPECT_EQ(JournalStateUtil::State().stickers.size(), 24u);
    auto humour = JournalStateUtil::GetStickersForStrength(StrengthType::Humour);
    ASSERT_EQ(humour.size(), 1u);
    // Care alone gives 0.4; the extra step for a top rank makes it 0.6.
    EXPECT_FLOAT_EQ(humour[0]->scale, 0.6f);
    // Creativity dropped out of the top five.
    EXPECT_FLOAT_EQ(JournalStateUtil::GetStickersForStrength(StrengthType::Perspective)[0]->scale, 0.2f);
}

TEST(JournalStickers, AStrengthWithoutAPictureGetsNoStickerAndAnUnknownStickerIsHidden) {
    JournalFixture fixture;
    auto& defs = fixture.Journal().stickerDefinitions;
    // Definitions stand in the order of StrengthType, so the value of Calm is its index.
    defs.erase(defs.begin() + static_cast<int>(StrengthType::Calm));
    // An id without a definition. The update must keep this record in the list, although the
    // sticker count leaves it out.
    JournalStateUtil::State().stickers.push_back({99, 0, 0, 0.5f});
    EXPECT_EQ(JournalStateUtil::AwardSticker(StrengthType::Calm, StrengthLevel::Care), nullptr);
    JournalStateUtil::UpdateStickers();
    EXPECT_EQ(JournalStateUtil::State().stickers.size(), 24u);  // 23 and the unknown one
    EXPECT_TRUE(JournalStateUtil::GetStickersForStrength(StrengthType::Calm).empty());
    EXPECT_EQ(JournalStateUtil::GetStickerCount(), 23);
}

TEST(JournalStickers, MovingToTopDrawsItLastAndScalesFollowTheTable) {
    JournalFixture fixture;
    JournalStateUtil::UpdateStickers();
    auto& stickers = JournalStateUtil::State().stickers;
    // Read before the move, since index 3 holds another sticker afterwards.
    const int id = stickers[3].stickerId;
    JournalStateUtil::MoveStickerToTop(&stickers[3]);
    EXPECT_EQ(stickers.back().stickerId, id);
    EXPECT_EQ(stickers.size(), 24u);

    // Each level adds 0.2, from 0.2 at level 0 to 1.0 at level 4; a value outside the levels, such
    // as 7, falls back to 0.2.
    const std::pair<int, float> scales[] = {{0, 0.2f}, {1, 0.4f}, {2, 0.6f}, {3, 0.8f}, {4, 1.0f}, {7, 0.2f}};
    for (auto [level, scale] : scales)
        EXPECT_FLOAT_EQ(JournalStateUtil::GetScaleForStrengthLevel(static_cast<StrengthLevel>(level)), scale);
    // The enlargement is one level up, and the highest level has nothing above it.
    EXPECT_EQ(JournalStateUtil::HackToEnlargeTopStrengths(StrengthLevel::Celebration), StrengthLevel::Celebration);
    EXPECT_EQ(JournalStateUtil::HackToEnlargeTopStrengths(StrengthLevel::Safety), StrengthLevel::Care);
}
