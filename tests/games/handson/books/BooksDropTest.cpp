/*
 * Runs the books' game in a scene of its own and drives it by calling the drag and drop handlers
 * directly, one frame at a time. The fixture puts the phrase packs in place, registers the care
 * object and switches the game on; tests then drop letters into gaps and read the game's state
 * after stepping. Switching the game off and on deals a new puzzle within the same test. GameState
 * is shared by the whole process, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioManagerScene.h"
#include "config/BooksGameDefinition.h"
#include "config/DefinitionManager.h"
#include "games/handson/books/BooksGame.h"
#include "games/handson/books/BooksGameScene.h"
#include "games/handson/books/LetterController.h"
#include "games/handson/books/LetterSlotController.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

using namespace wenlo;
using LetterState = LetterController::State;

namespace {

// With everyLevel false only the good mood gets the phrase and the other four lists stay empty.
BooksGameDefinition::CustomizationDefinition Pack(const std::string& phrase, bool everyLevel = true) {
    BooksGameDefinition::CustomizationDefinition pack;
    pack.customizationID = "books_test";
    if (!everyLevel) {
        pack.phraseMoodText.goodMoodText.push_back(phrase);
        return pack;
    }
    for (auto* list : {&pack.phraseMoodText.veryGoodMoodText, &pack.phraseMoodText.goodMoodText,
                       &pack.phraseMoodText.neutralMoodText, &pack.phraseMoodText.badMoodText,
                       &pack.phraseMoodText.veryBadMoodText})
        list->push_back(phrase);
    return pack;
}

// The books' game on its own, on the phrase "aab cd" at every mood level, after enough uses
// that every letter is dealt out and every gap waits.
struct BooksTable : ::testing::Test {
    // Declared before the scene, so the services are made first and outlive it.
    engine::FakeServices services;
    std::unique_ptr<engine::Scene> scene;
    AudioManager* audio = nullptr;
    BooksGame* game = nullptr;
    engine::PointerEventData pointer;

    // By default every level has the one phrase; a test may give other packs.
    explicit BooksTable(std::vector<BooksGameDefinition::CustomizationDefinition> packs = {Pack("aab cd")}) {
        // The order matters: the state is reset before anything reads it, and the packs, the audio
        // and the 50 uses are in place before the game is built and switched on.
        GameState::ResetInstance();
        scene = std::make_unique<engine::Scene>();
        auto managers = std::make_unique<engine::SceneObject>("Managers");
        auto* definitions = managers->AddComponent<DefinitionManager>();
        definitions->interactionDefinitions.booksGameDefinition.customization = std::move(packs);
        audio = AddAudioManager(*managers);
        scene->Add(std::move(managers));
        GameState::Instance().RegisterWenloObject("books").uses.resize(50);
        engine::SceneObject* root = scene->Add(BuildBooksGame());
        game = root->GetComponentInChildren<BooksGame>(true);
        // The same id as the object registered above, set before the game is switched on, so that
        // the round belongs to the object with the 50 uses.
        game->host->definitionID = "books";
        game->Owner()->SetActive(true);
        // Gives the game a few frames to deal the puzzle; the tests begin with the letters already
        // out.
        Step(3);
    }
    ~BooksTable() override {
        // The scene goes first, while the state its objects may still use is there.
        scene.reset();
        GameState::ResetInstance();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene->Step(1.0f / 60);
    }
    // The gaps of "aab" on the first row and "cd" on the second, left to right.
    LetterSlotController* Slot(int index) const { return game->eligibleSlots.at(static_cast<size_t>(index)); }
    // The letter that belongs to the gap, not the one lying in it. In "aab cd" letters 0 and 1 are
    // the two a's, 2 is b, 3 is c and 4 is d.
    LetterController* Letter(int index) const { return Slot(index)->GetPrimaryTargetLetter(); }

    // The event system's order: begin, the drop on the gap under the finger, end.
    void Drop(LetterController* letter, LetterSlotController* slot) {
        letter->OnBeginDrag(pointer);
        if (slot) slot->OnDrop(pointer);
        letter->OnEndDrag(pointer);
    }
};

}  // namespace

TEST_F(BooksTable, EveryLetterIsDealtOutOfItsGap) {
    ASSERT_EQ(game->state, BooksGame::State::Active);
    // Five letters give five gaps; the space gives none.
    ASSERT_EQ(game->eligibleSlots.size(), 5u);
    EXPECT_EQ(game->CurrentPhrase(), "aab cd");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Letter(i)->state, LetterState::Idle);
        EXPECT_FALSE(Slot(i)->HasDroppedLetter());
    }
    EXPECT_EQ(game->currentTargetsFilled, 0);
    EXPECT_EQ(Letter(0)->targetSlots.size(), 2u) << "either a";
    EXPECT_EQ(Letter(2)->targetSlots.size(), 1u);
}

TEST_F(BooksTable, DropsIntoRightWrongTakenAndTwinGaps) {
    // Right: the letter lies in its gap in the placed colour and sounds the gap's note.
    Drop(Letter(2), Slot(2));
    EXPECT_EQ(Letter(2)->state, LetterState::Success);
    EXPECT_EQ(Slot(2)->GetDroppedLetter(), Letter(2));
    EXPECT_EQ(Letter(2)->letter->color, LetterController::PLACED_COLOR);
    EXPECT_EQ(Letter(2)->Owner()->Transform().WorldPosition(), Slot(2)->Owner()->Transform().WorldPosition());
    EXPECT_FLOAT_EQ(audio->interactionSoundsA->Pitch(), Slot(2)->successPitch);

    // Wrong: it stays in the gap, waiting, with the knock at its own pitch, and can go again.
    Drop(Letter(3), Slot(4));
    EXPECT_EQ(Letter(3)->state, LetterState::Failure);
    EXPECT_EQ(Slot(4)->GetDroppedLetter(), Letter(3));
    EXPECT_FALSE(Slot(4)->IsTargetFilled());
    EXPECT_EQ(Letter(3)->letter->color, LetterController::WAITING_COLOR);
    EXPECT_FLOAT_EQ(audio->interactionSoundsA->Pitch(), 1);
    // Picking the letter up is enough to free the gap, before it is let go anywhere.
    Letter(3)->OnBeginDrag(pointer);
    EXPECT_FALSE(Slot(4)->HasDroppedLetter()) << "the gap is free once the letter leaves";
    Letter(3)->OnEndDrag(pointer);
    EXPECT_EQ(Letter(3)->state, LetterState::Idle);

    // Taken: a gap that holds a letter leaves the new one where it was let go.
    const engine::Vec2 before = Letter(4)->Owner()->Transform().WorldPosition();
    Drop(Letter(4), Slot(2));
    EXPECT_EQ(Letter(4)->state, LetterState::Idle);
    // The refused letter keeps no link to the gap, and the pointer has not moved, so its position
    // must be exactly the one it had.
    EXPECT_EQ(Letter(4)->currentSlot, nullptr);
    EXPECT_EQ(Slot(2)->GetDroppedLetter(), Letter(2));
    EXPECT_EQ(Letter(4)->Owner()->Transform().WorldPosition(), before);

    // Twins: either "a" fits either gap.
    Drop(Letter(0), Slot(1));
    EXPECT_EQ(Letter(0)->state, LetterState::Success);
    EXPECT_TRUE(Slot(1)->IsTargetFilled());
    // The filled gaps are counted as the game steps, so a frame has to pass before the count is
    // read. It finds two: b in its own gap and an a in the other a's.
    Step();
    EXPECT_EQ(game->currentTargetsFilled, 2);
}

TEST_F(BooksTable, AWholePhraseWaitsThenDissolvesItsLetters) {
    for (int i = 0; i < 5; ++i) Drop(Letter(i), Slot(i));
    Step();
    EXPECT_EQ(game->state, BooksGame::State::WaitForSuccess);
    // 62 frames are a little over one second, the time the finished phrase stays before the
    // success begins.
    Step(62);
    EXPECT_EQ(game->state, BooksGame::State::Success);
    Step(30);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Letter(i)->state, LetterState::Dissolve) << i;
        // The block is hidden as the dissolve effect takes its place.
        EXPECT_FALSE(Letter(i)->block->ActiveSelf());
        EXPECT_TRUE(Letter(i)->dissolveEffect->Owner()->ActiveSelf());
    }
}

TEST_F(BooksTable, ANewPuzzleCountsItsFilledGapsFromNothing) {
    for (int i = 0; i < 5; ++i) Drop(Letter(i), Slot(i));
    Step();
    ASSERT_EQ(game->currentTargetsFilled, 5);
    // Switching off and on starts a new puzzle, and the three frames match those the fixture gives
    // the first one. The count of five must not carry over, or the new page would already look
    // finished.
    game->Owner()->SetActive(false);
    game->Owner()->SetActive(true);
    Step(3);
    EXPECT_EQ(game->state, BooksGame::State::Active);
    EXPECT_EQ(game->currentTargetsFilled, 0);
}

// Three rounds in one test, each closed in a different state; switching the game off and on
// between them starts the next.
TEST_F(BooksTable, ClosingFinishesDuringTheWaitCancelsWhilePlayingAndIsIgnoredWhileDissolving) {
    game->OnCloseButton();
    EXPECT_EQ(game->state, BooksGame::State::Cancel);
    EXPECT_TRUE(game->host->RoundEnded());

    game->Owner()->SetActive(false);
    game->Owner()->SetActive(true);
    Step(3);
    for (int i = 0; i < 5; ++i) Drop(Letter(i), Slot(i));
    Step();
    ASSERT_EQ(game->state, BooksGame::State::WaitForSuccess);
    game->OnCloseButton();
    EXPECT_EQ(game->state, BooksGame::State::Wait) << "finished with the whole effect";
    EXPECT_TRUE(game->host->RoundEnded());

    game->Owner()->SetActive(false);
    game->Owner()->SetActive(true);
    Step(3);
    for (int i = 0; i < 5; ++i) Drop(Letter(i), Slot(i));
    // These frames include the one that notices the full page, so the wait is over within the 61
    // that follow.
    Step(62);
    ASSERT_EQ(game->state, BooksGame::State::Success);
    game->OnCloseButton();
    EXPECT_EQ(game->state, BooksGame::State::Success);
    // The round before ended with true, so false also shows that the new round cleared it.
    EXPECT_FALSE(game->host->RoundEnded());
}

namespace {

// A pack with phrases for the good mood only, played at the very bad mood of a fresh save.
struct BooksWithAnEmptyLevel : BooksTable {
    BooksWithAnEmptyLevel() : BooksTable({Pack("only good", false)}) {}
};

// Its single pack has neither an id nor a phrase at any level.
struct BooksWithoutPhrases : BooksTable {
    BooksWithoutPhrases() : BooksTable({BooksGameDefinition::CustomizationDefinition{}}) {}
};

}  // namespace

TEST_F(BooksWithAnEmptyLevel, ALevelWithoutPhrasesShowsAnotherLevelsAndNeverCompletesAnEmptyPage) {
    EXPECT_EQ(game->CurrentPhrase(), "only good");
    // The eight letters of "only good", so the gaps belong to the phrase shown.
    EXPECT_EQ(game->eligibleSlots.size(), 8u);
    // Two seconds, well past the wait that follows a full page. Had the page no gaps, none filled
    // out of none could pass for complete, and this is where it would show.
    Step(120);
    EXPECT_EQ(game->state, BooksGame::State::Active) << "nothing is placed, so nothing finishes";
    EXPECT_FALSE(game->host->RoundEnded());
}

TEST_F(BooksWithoutPhrases, NoPhrasesAnywhereStillGiveAPageToMend) {
    // Which phrase stands in is left open; it only has to give at least one gap to fill.
    EXPECT_FALSE(game->CurrentPhrase().empty());
    EXPECT_FALSE(game->eligibleSlots.empty());
    Step(120);
    EXPECT_EQ(game->state, BooksGame::State::Active);
}
