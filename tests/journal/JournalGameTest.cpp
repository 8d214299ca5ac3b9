/*
 * Runs the journal game in a bare scene and checks which page it opens on, what the page header
 * shows and what dropping a prompt card does. A test first puts pages and candle entries into the
 * shared state, then calls Open, because opening is what decides between the latest page and a new
 * one. After that it sets the game's state by hand and calls its methods directly, instead of
 * playing through the opening and the touches.
 */
#include <gtest/gtest.h>

#include "journal/CompanionStateUtil.h"
#include "journal/JournalFixture.h"
#include "journal/JournalGame.h"
#include "journal/JournalGameScene.h"
#include "journal/JournalStateUtil.h"
#include "journal/PromptController.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

using namespace wenlo;
using wenlo::testing::JournalFixture;

namespace {

// Stored times count ticks from the file time epoch, while DateTime counts from its own start, so
// the difference is taken off.
int64_t Utc(engine::DateTime utc) { return utc.Ticks() - engine::DateTime::FILE_TIME_EPOCH_TICKS; }

// The journal game alone in a scene, without a host or a flow, switched on and initialized.
struct JournalGameFixture : JournalFixture {
    engine::LogCapture quiet;
    JournalGame* game = nullptr;

    // The clock is fixed before Open, so "today" is 2 March 2026 however late the tests run.
    JournalGameFixture() { services.clock.SetUtcNow(engine::DateTime(2026, 3, 2, 9, 0)); }

    void Open() {
        engine::SceneObject* root = scene.Add(BuildJournalGame());
        engine::SceneObject* interaction = root->Find("JournalInteraction");
        game = interaction->GetComponent<JournalGame>();
        // Cleared before the object is switched on, so the game has no host from its first step.
        game->host = nullptr;
        interaction->SetActive(true);
        scene.Step(1.0f / 60);
    }
    // The list holds shared pointers, so the returned reference stays good when more pages are
    // added.
    JournalState::JournalPage& AddPage(engine::DateTime utc, const std::string& prompt, const std::string& entry) {
        auto page = std::make_shared<JournalState::JournalPage>();
        page->timeUtc = Utc(utc);
        page->prompt = prompt;
        page->entry = entry;
        page->strength = StrengthType::Hope;
        JournalStateUtil::State().pages.push_back(page);
        return *page;
    }
};

}  // namespace

TEST(JournalGame, OpeningShowsAnUnwrittenLatestPageAgainAndStartsANewOneAfterAWrittenOne) {
    struct Case {
        const char* prompt;
        const char* entry;
        size_t pages;
    };
    // What counts is the entry, not the prompt: a page with a prompt but no text is shown again,
    // and only the written one leads to a second page.
    const Case cases[] = {{"", "", 1}, {"What made you smile?", "", 1}, {"What made you smile?", "the cat", 2}};
    for (const Case& c : cases) {
        JournalGameFixture f;
        f.AddPage(engine::DateTime(2026, 3, 1, 9, 0), c.prompt, c.entry);
        f.Open();
        EXPECT_EQ(JournalStateUtil::State().pages.size(), c.pages) << c.prompt << "/" << c.entry;
        EXPECT_TRUE(JournalStateUtil::IsOnLatestPage());
        EXPECT_EQ(f.game->state, JournalGame::State::ClosedJournal);
    }
}

TEST(JournalGame, APageOfAnEarlierDayKeepsItsDateAndLinesWhileTodaysPageTakesTodays) {
    JournalGameFixture f;
    // At five hours behind UTC, the page from 15:00 must read 10:00 AM below. The candle entry
    // from 08:00 is then 03:00 local time, still the same day as the clock.
    f.services.clock.SetLocalOffsetHours(-5);
    JournalState::JournalPage& old = f.AddPage(engine::DateTime(2026, 2, 27, 15, 0), "Where is hope?", "");
    old.moonPhase = "Full Moon";
    old.intention = "";
    f.Game().state.candleState.candleEntries.push_back(
        {CandleEntryType::Intention, "Breathe slowly", Utc(engine::DateTime(2026, 3, 2, 8, 0))});
    f.AddPage(engine::DateTime(2026, 3, 2, 8, 30), "What is kind?", "");
    f.Open();
    EXPECT_EQ(f.game->date->text, "today");
    EXPECT_EQ(f.game->intention->text, "Intention: Breathe slowly");

    // Opening leaves the game at ClosedJournal, so the open state is set by hand before turning a
    // page.
    f.game->state = JournalGame::State::Journal;
    f.game->GoToPrevPage();
    EXPECT_EQ(JournalStateUtil::GetCurrentPageIndex(), 0);
    EXPECT_EQ(f.game->date->text, "27 Feb, 2026 ");
    EXPECT_EQ(f.game->time->text, "10:00 AM");
    EXPECT_EQ(f.game->moon->text, "Moon: Full Moon");
    EXPECT_EQ(f.game->intention->text, "") << "an earlier page never takes today's intention";
    // Showing an old page must not write the current moon phase into it.
    EXPECT_EQ(old.moonPhase, "Full Moon");
}

TEST(JournalGame, ACardDroppedOnThePageSticksAndOneDroppedAmongTheCardsGoesBack) {
    JournalGameFixture f;
    f.Open();
    f.game->state = JournalGame::State::Journal;
    PromptController* card = f.game->prompts[2];
    // Copied now, so that the later checks do not depend on what happens to the card.
    const StrengthType strength = card->strength;
    ASSERT_NE(strength, StrengthType::Undefined);

    // Left among the cards: the page stays without a prompt and nothing is gained.
    f.game->BeginChoosingPrompt(*card);
    // The card was not moved after being picked up, so it is released where it lay.
    f.game->OnPromptDropped(*card);
    EXPECT_FALSE(JournalStateUtil::HasSelectedPrompt());
    EXPECT_EQ(CompanionStateUtil::GetOrInitializeStrengthValue(strength).strengthValue, 0);
    EXPECT_TRUE(card->Owner()->ActiveSelf());

    // On the page: the note sticks, the point is gained and the cards go.
    f.game->BeginChoosingPrompt(*card);
    // Stands in for the drag: the card's position at the moment of the drop decides whether it
    // lands on the page.
    card->Owner()->Transform().anchoredPosition = {0, -100};
    f.game->OnPromptDropped(*card);
    ASSERT_TRUE(JournalStateUtil::HasSelectedPrompt());
    EXPECT_EQ(JournalStateUtil::GetCurrentPage()->prompt, card->promptID);
    EXPECT_EQ(JournalStateUtil::GetCurrentPage()->strength, strength);
    EXPECT_EQ(CompanionStateUtil::GetOrInitializeStrengthValue(strength).strengthValue, 1);
    EXPECT_EQ(CompanionStateUtil::GetCurrentStrength(), strength);
    // The dropped card goes as well, not only the ones left over.
    for (PromptController* c : f.game->prompts) EXPECT_FALSE(c->Owner()->ActiveSelf());
}
