/*
 * Drives the daily tarot draw through the care room: open from the bedroom button, choose or drag
 * a card, watch it flip, read it, close. TarotRoom builds a small deck and gives direct access to
 * the stored readings and altar things in GameState. A reading stamped with today's local date
 * decides whether a visit deals the table or goes straight to the drawn card. Frames pass through
 * Step and larger spans through AdvanceSeconds, so both flip progress and the change of day are
 * under the test's control.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "altar/AltarRules.h"
#include "care/CareTestSupport.h"
#include "care/WenloObjectControllerScene.h"
#include "platform/Log.h"
#include "care/WenloUtil.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "readings/tarot/TarotCardController.h"
#include "readings/tarot/TarotGame.h"
#include "readings/tarot/TarotGameScene.h"

using namespace wenlo;
using wenlo::test::CareRoom;
using wenlo::test::EffectWithLines;
using State = TarotGame::State;

namespace {

const std::vector<std::string> CARD_IDS = {"Tarot_Sun", "Tarot_Moon", "Tarot_Star", "Tarot_Tower", "Tarot_Fool"};

// One line per level and direction: "<id> <Level> up" or "... down".
std::string CardText(const std::string& id) {
    // For Tarot_Sun this yields lines such as "VeryGoodMoodText=Tarot_Sun VeryGood up". The mood
    // keys repeat for both directions, and the CardDirection line before each group tells them
    // apart. Since every text names its card, level and direction, a test can tell exactly which
    // one was shown.
    std::string text = "Themes=" + id + " up\nThemesReversed=" + id + " down\n";
    for (const char* direction : {"1", "-1"}) {
        text += std::string("CardDirection=") + direction + "\n";
        for (const char* level : {"VeryGood", "Good", "Neutral", "Bad", "VeryBad"})
            text += std::string(level) + "MoodText=" + id + " " + level + (direction[0] == '1' ? " up\n" : " down\n");
    }
    return text;
}

// The tarot care object in the smallest room: five cards in every deck, each with its altar
// thing, on the fake clock (local time UTC, starting 2026-03-01 09:00).
struct TarotRoom : ::testing::Test, CareRoom {
    // These initialisers run after the CareRoom base is built and before the constructor body, so
    // they can already use its scene.
    WenloObjectDefinition& definition = AddCareObject("tarot", {EffectWithLines("Tarot")}, false);
    engine::SceneObject* bedroomObject =
        scene->Add(BuildWenloObject("Tarot Button", "tarot", {0, 0}, {120, 120}, engine::Color::White()));
    TarotGame* game = nullptr;
    WenloMiniGame* host = nullptr;

    TarotRoom() {
        auto& tarot = definitions->interactionDefinitions.tarotGameDefinition;
        // The decks must exist before the loop, because each card is added to the decks present at
        // that moment.
        tarot.customization = TarotGameDefinition::ShippedDecks();
        for (const std::string& id : CARD_IDS) {
            // Dropping the six characters of "Tarot_" leaves the title, so Tarot_Sun becomes Sun.
            tarot.AddCardToEveryDeck(id, id.substr(6), ConfigText{id + ".txt", CardText(id)});
            // The reference is used only within this pass, since the next emplace_back may move
            // the elements.
            AltarThingDefinition& thing = definitions->interactionDefinitions.altarGameDefinition.thingDefinitions.emplace_back();
            thing.thingDefinitionID = id;
            thing.type = AltarThingDefinition::AltarThingType::Tarot;
        }
        // Runs once all cards are in place, so that their texts are covered by this check.
        EXPECT_TRUE(tarot.Initialize());
        AltarRules::Install();
        // The expected moods further down, such as 56.997 from 50, depend on this strength.
        definition.configValues.effects[0].strength = 10;
        definition.miniGame = scene->Add(BuildTarotGame());
        game = definition.miniGame->GetComponentInChildren<TarotGame>(true);
        host = definition.miniGame->GetComponentInChildren<WenloMiniGame>(true);
        Step();
    }

    void Open() {
        // Goes through the bedroom button rather than the game itself, so the normal flow of
        // starting an interaction is exercised as well.
        bedroomObject->GetComponent<engine::Button>()->Press();
        Step(8);
    }
    void Close() {
        flow->CloseCurrentInteraction();
        Step(8);
    }
    // Back in the room after the companion's line.
    void CloseAndDismiss() {
        Close();
        // A visit can end with or without a spoken line, and dismissing is needed only when one
        // shows.
        if (VoiceShowing()) DismissVoice();
        Step(8);
        // A failed assertion leaves only this helper. The calling test carries on, so its later
        // checks may fail too.
        ASSERT_EQ(flow->state, GameFlowState::Room);
    }
    void TapCard(TarotCardController* card) {
        // The click goes straight to the card, bypassing any hit test, so a test can also tap
        // cards that should ignore it.
        engine::PointerEventData tap;
        card->OnPointerClick(tap);
    }
    std::vector<TarotState::TarotReading>& Readings() { return GameState::Instance().state.tarotState.tarotReadings; }
    std::vector<AltarState::AltarThing>& AltarThings() { return GameState::Instance().state.altarState.altarThings; }
    // One hour from the 09:00 start stays well within the same local day.
    void Rest() { AdvanceSeconds(3600); }
};

}  // namespace

TEST_F(TarotRoom, AFirstVisitLaysOutEveryCardOfTheDeckOnceFaceDown) {
    Open();
    ASSERT_EQ(game->state, State::ChooseCard);
    std::set<std::string> ids;
    for (TarotCardController* card : game->spawnedCards) {
        ids.insert(card->cardDefinitionID);
        EXPECT_TRUE(card->back->Owner()->ActiveSelf());
        EXPECT_FALSE(card->front->Owner()->ActiveSelf());
        const engine::Vec2 p = card->Owner()->Transform().anchoredPosition;
        EXPECT_LE(std::abs(p.x), game->maxX);
        EXPECT_LE(std::abs(p.y), game->maxY);
    }
    // The count and the set together prove that each card lies there once: a duplicate would raise
    // the count or leave an ID out of the set.
    EXPECT_EQ(game->spawnedCards.size(), CARD_IDS.size());
    EXPECT_EQ(ids, std::set<std::string>(CARD_IDS.begin(), CARD_IDS.end()));
}

TEST_F(TarotRoom, ClosingBeforeDrawingCancelsWithNoEffectAndNoReading) {
    SetMood(50);
    Open();
    CloseAndDismiss();
    // Exact, because a cancelled visit must leave the mood untouched.
    EXPECT_FLOAT_EQ(Mood(), 50);
    EXPECT_TRUE(Readings().empty());
    // Inside the fixture State("tarot") calls a function, while State::ChooseCard names the game's
    // enum. Both work because C++ ignores functions when it looks up a name before "::".
    EXPECT_EQ(State("tarot").totalUses, 0);
}

TEST_F(TarotRoom, ATapStoresTheReadingAndAwardsTheCardOnceAndClosingDuringTheFlipCountsInFull) {
    SetMood(50);
    Open();
    TarotCardController* card = game->spawnedCards[2];
    card->Owner()->Transform().rotation = 30;
    TapCard(card);
    // The second tap lands on another card after the choice is made. It must be ignored, or there
    // would be two readings and two altar things.
    TapCard(game->spawnedCards[3]);
    Step();
    ASSERT_EQ(game->state, State::FlipCard);
    ASSERT_EQ(Readings().size(), 1u);
    EXPECT_EQ(Readings()[0].cardDefinitionID, card->cardDefinitionID);
    EXPECT_FALSE(Readings()[0].reversed);
    EXPECT_EQ(Readings()[0].timeUtc, WenloUtil::UtcTimeNow());
    ASSERT_EQ(AltarThings().size(), 1u);
    EXPECT_EQ(AltarThings()[0].definitionID, card->cardDefinitionID);
    // Closes in mid-flip, after a single step. The reading was stored at the tap, so the visit
    // counts as finished.
    CloseAndDismiss();
    EXPECT_NEAR(Mood(), 56.997f, 0.001f) << "the full effect";
    EXPECT_EQ(State("tarot").totalUses, 1);
}

TEST_F(TarotRoom, TheDrawnCardGrowsToTheMiddleFaceUpAndEachTapQueuesItsReading) {
    SetMood(50);
    Open();
    TarotCardController* card = game->spawnedCards[0];
    card->Owner()->Transform().rotation = 20;
    TapCard(card);
    // Enough steps for the flip to run to its end, where the card's final place, size and rotation
    // can be checked.
    Step(15);
    ASSERT_EQ(game->state, State::ShowCard);
    const auto& t = card->Owner()->Transform();
    EXPECT_EQ(t.anchoredPosition, (engine::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(t.localScale.x, game->maxScale);
    EXPECT_FLOAT_EQ(t.rotation, 0);
    EXPECT_FALSE(card->back->Owner()->ActiveSelf());
    EXPECT_TRUE(card->frontImage->Owner()->ActiveSelf());
    std::string title = card->cardDefinitionID.substr(6);
    // The card face shows its title in capitals: Tarot_Sun gives SUN. The cast to unsigned char is
    // needed because toupper is undefined for negative values.
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(card->frontText->text, title);
    for (TarotCardController* other : game->spawnedCards) {
        if (other == card) continue;
        EXPECT_FALSE(other->Owner()->ActiveSelf());
    }

    TapCard(card);
    TapCard(card);
    // Each tap on the shown card adds an entry of its own instead of replacing the one still
    // waiting.
    ASSERT_EQ(flow->interactionTutorialQueue.size(), 2u);
    const Tutorial& reading = flow->interactionTutorialQueue[0];
    EXPECT_EQ(reading.tutorialID, "TarotReading");
    EXPECT_TRUE(reading.shareable);
    EXPECT_EQ(reading.shareType, ImageShare::Tarot);
    ASSERT_EQ(reading.tutorialTexts.size(), 2u);
    EXPECT_EQ(reading.tutorialTexts[0].tutorialText, card->cardDefinitionID + " up");
    std::string level = ToString(Companion().CalculateCurrentMoodLevel());
    // Cuts the trailing "Mood", so that GoodMood becomes Good and matches the level names written
    // by CardText.
    level.resize(level.size() - 4);
    EXPECT_EQ(reading.tutorialTexts[1].tutorialText, card->cardDefinitionID + " " + level + " up")
        << "a line for the companion's mood now";
}

TEST_F(TarotRoom, WithReversalsOnACardLyingUpsideDownIsReadReversedAndLandsFlippedOnTheAltar) {
    GameState::Instance().optionsState.OnSelect(OptionsItemType::TarotReversals, "On");
    Open();
    TarotCardController* card = game->spawnedCards[1];
    // At 200 degrees the card is nearer to upside down than to upright, so with reversals on it
    // counts as reversed and settles at 180 instead of 0.
    card->Owner()->Transform().rotation = 200;
    TapCard(card);
    Step(15);
    // Here at() throws if nothing was stored, where operator[] on an empty vector would be
    // undefined.
    ASSERT_TRUE(Readings().at(0).reversed);
    EXPECT_TRUE(AltarThings().at(0).isFlipped);
    EXPECT_FLOAT_EQ(card->Owner()->Transform().rotation, 180);
    TapCard(card);
    ASSERT_EQ(flow->interactionTutorialQueue.size(), 1u);
    EXPECT_EQ(flow->interactionTutorialQueue[0].tutorialTexts[0].tutorialText, card->cardDefinitionID + " down");
}

TEST_F(TarotRoom, ASecondVisitTheSameDayShowsTheSameCardAtOnceAndCountsATenth) {
    SetMood(50);
    Open();
    TarotCardController* card = game->spawnedCards[4];
    card->Owner()->Transform().rotation = 10;
    // The ID is copied because the next visit lays out its cards anew, and the old card pointer
    // shouldn't be used after that.
    const std::string drawn = card->cardDefinitionID;
    TapCard(card);
    Step(15);
    CloseAndDismiss();
    const float afterFirst = Mood();
    Rest();

    Open();
    ASSERT_EQ(game->state, State::ShowCard);
    ASSERT_EQ(game->spawnedCards.size(), 1u);
    EXPECT_EQ(game->spawnedCards[0]->cardDefinitionID, drawn);
    EXPECT_TRUE(game->spawnedCards[0]->frontImage->Owner()->ActiveSelf());
    // A repeat visit on the same day is worth a tenth of the first.
    EXPECT_FLOAT_EQ(game->moodIncreaseFactor, 0.1f);
    TapCard(game->spawnedCards[0]);
    EXPECT_EQ(Readings().size(), 1u) << "no second draw";
    EXPECT_EQ(AltarThings().size(), 1u);
    CloseAndDismiss();
    const float gain = Mood() - afterFirst;
    EXPECT_GT(gain, 0);
    // A loose bound: with a first gain of about 7 the second must stay under about 1.4. That
    // leaves slack around the nominal tenth but still rules out a second full effect.
    EXPECT_LT(gain, (afterFirst - 50) * 0.2f);
}

TEST_F(TarotRoom, AfterLocalMidnightANewCardCanBeDrawn) {
    services.clock.SetLocalOffsetHours(2);
    // With the offset of two hours, 21:59:00 UTC is 23:59:00 local time.
    services.clock.SetUtcNow(engine::DateTime(2026, 3, 1, 21, 59, 0));
    Open();
    TapCard(game->spawnedCards[0]);
    Step(15);
    CloseAndDismiss();
    AdvanceSeconds(30);
    Open();
    EXPECT_EQ(game->state, State::ShowCard) << "23:59:30 local is still the same day";
    CloseAndDismiss();

    // Local time is now 00:00:30 on the next day, while UTC reads 22:00:30 on the old one. A new
    // draw is possible only if the day is judged by the local clock.
    AdvanceSeconds(60);
    Open();
    EXPECT_EQ(game->state, State::ChooseCard);
    EXPECT_EQ(game->spawnedCards.size(), CARD_IDS.size());
    TapCard(game->spawnedCards[0]);
    EXPECT_EQ(Readings().size(), 2u);
}

TEST_F(TarotRoom, AVisitRunningPastMidnightReadsTheCardItShows) {
    services.clock.SetUtcNow(engine::DateTime(2026, 3, 1, 23, 59, 50));
    Open();
    TarotCardController* card = game->spawnedCards[3];
    card->Owner()->Transform().rotation = 0;
    TapCard(card);
    Step(15);
    // The date changes while the card is on display, from 23:59:50 to 00:00:50. The tap has to
    // read the card on the table, since a search for today's reading would now find none.
    AdvanceSeconds(60);
    TapCard(card);
    ASSERT_EQ(flow->interactionTutorialQueue.size(), 1u);
    EXPECT_EQ(flow->interactionTutorialQueue[0].tutorialTexts[0].tutorialText, card->cardDefinitionID + " up");
}

TEST_F(TarotRoom, TodaysCardMissingFromTheChosenDeckIsShownFromTheFirstDeckWithAWarning) {
    auto& decks = definitions->interactionDefinitions.tarotGameDefinition.customization;
    // Removes Tarot_Sun, the first of CARD_IDS, from the second deck only. The next two lines
    // choose that deck and record the same card as today's draw.
    decks[1].cardDefinitions.erase(decks[1].cardDefinitions.begin());
    State("tarot").customizations.push_back({CustomizationItemType::TarotDeck, decks[1].customizationID});
    Readings().push_back({WenloUtil::UtcTimeNow(), CARD_IDS[0], false});
    // Starts before Open, so the count at the end covers the layout as well as both taps.
    engine::LogCapture log;
    Open();
    EXPECT_EQ(game->customizationIndex, 1);
    ASSERT_EQ(game->state, State::ShowCard);
    ASSERT_EQ(game->spawnedCards.size(), 1u);
    EXPECT_EQ(game->spawnedCards[0]->frontImage->sprite.textureName, decks[0].cardDefinitions[0].cardSprite.textureName);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the current deck has no card Tarot_Sun"));
    TapCard(game->spawnedCards[0]);
    TapCard(game->spawnedCards[0]);
    EXPECT_EQ(flow->interactionTutorialQueue.size(), 2u) << "the first deck's card is read";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "logged once";
}

TEST_F(TarotRoom, AReadingOfACardNoDeckKnowsShowsNothingAndStillFinishes) {
    // The reading is from today, so the game skips the choice, yet there is no definition from
    // which to build a card. The visit must still be closable and still raise the mood.
    Readings().push_back({WenloUtil::UtcTimeNow(), "Tarot_Unknown", false});
    SetMood(50);
    engine::LogCapture log;
    Open();
    EXPECT_EQ(game->state, State::ShowCard);
    EXPECT_TRUE(game->spawnedCards.empty());
    CloseAndDismiss();
    EXPECT_GT(Mood(), 50);
}

TEST_F(TarotRoom, TheReversalsOptionReadsOffUntilChosenAndTheReportNamesTheDeck) {
    EXPECT_EQ(TarotGame::GetReversalsOption(), "Off");
    GameState::Instance().optionsState.OnSelect(OptionsItemType::TarotReversals, "On");
    EXPECT_EQ(TarotGame::GetReversalsOption(), "On");
    Open();
    const auto settings = game->GetCustomizationSettings();
    // Both at() and std::get throw on a missing key or another type, so a changed report format
    // also fails here.
    EXPECT_EQ(std::get<std::string>(settings.at("tarotReversals")), "On");
    EXPECT_EQ(std::get<std::string>(settings.at("tarotDeck")), "nightgarden");
}

TEST_F(TarotRoom, ADeckIdMatchingNoDeckLaysOutTheFirstDeck) {
    State("tarot").customizations.push_back({CustomizationItemType::TarotDeck, "nodeck"});
    Open();
    EXPECT_EQ(game->customizationIndex, 0);
    ASSERT_EQ(game->spawnedCards.size(), CARD_IDS.size());
    const auto& first = definitions->interactionDefinitions.tarotGameDefinition.customization[0];
    EXPECT_EQ(game->spawnedCards[0]->back->sprite.textureName, first.cardBack.textureName);
}

TEST_F(TarotRoom, NothingMovesOrTurnsOverWhileAMenuPausesTheGame) {
    Open();
    TarotCardController* card = game->spawnedCards[0];
    host->_pauseMiniGame = true;
    // Tapped while paused: the tap must be lost and not held back until the game resumes.
    TapCard(card);
    EXPECT_EQ(game->state, State::ChooseCard);
    EXPECT_TRUE(Readings().empty());

    host->_pauseMiniGame = false;
    TapCard(card);
    ASSERT_EQ(game->state, State::FlipCard);
    host->_pauseMiniGame = true;
    const float timer = game->flipCardTimer;
    // Twenty steps are more than the fifteen that complete a flip elsewhere, so a timer that kept
    // running would show up in the state as well.
    Step(20);
    EXPECT_EQ(game->state, State::FlipCard);
    EXPECT_FLOAT_EQ(game->flipCardTimer, timer);
    host->_pauseMiniGame = false;
    Step(15);
    EXPECT_EQ(game->state, State::ShowCard);
}

TEST_F(TarotRoom, ADraggedCardFollowsTheFingerAtALimitedSpeedAndTurnsSlowlyUpright) {
    Open();
    TarotCardController* card = game->spawnedCards[0];
    engine::RectTransform& t = card->Owner()->Transform();
    t.anchoredPosition = {0, 0};
    // A frame of 1/60 s is 1/90 of 1.5 s, so the angle loses a ninetieth of itself each time: 45
    // becomes 44.5 and then about 44.006.
    t.rotation = 45;
    const engine::Vec2 start = t.WorldPosition();
    engine::PointerEventData finger;
    finger.position = start + engine::Vec2{0, 250};
    card->OnBeginDrag(finger);
    EXPECT_EQ(game->GetActiveCard(), card);
    EXPECT_FALSE(card->buttonEnabled) << "lifting the finger after a drag is no tap";

    // A world unit is 100 canvas units. The speed is the least of the last speed plus 100, the
    // distance left per second and 5000 times the frame time: at 60 frames a second that is
    // 1.39 world units a frame, and the rest of the way once it is closer than that.
    const float limit = 5000.0f / 3600 * 100;
    // In the first frame the candidates are at least 100, then 2.5 x 60 = 150, and 5000 / 60 =
    // 83.3 world units a second. The last is the least and moves the card 138.9 canvas units. In
    // the second, the 111.1 left allow only 66.7 a second, which covers exactly the rest.
    for (float moved : {limit, 250 - limit}) {
        const engine::Vec2 before = t.WorldPosition();
        Step(1, 1.0f / 60);
        EXPECT_NEAR((t.WorldPosition() - before).y, moved, 0.05f);
        EXPECT_NEAR((t.WorldPosition() - before).x, 0, 1e-3f);
    }
    // Towards upright by a 1.5 s share of the angle each frame.
    EXPECT_NEAR(t.rotation, 45 * (1 - 1.0f / 90) * (1 - 1.0f / 90), 1e-3f);

    // Five canvas units are 0.05 world units, inside the 0.1 within which the card stays put.
    finger.position = t.WorldPosition() + engine::Vec2{5, 0};
    card->OnDrag(finger);
    const engine::Vec2 close = t.WorldPosition();
    Step(1, 1.0f / 60);
    EXPECT_EQ(t.WorldPosition(), close) << "a finger within a tenth of a world unit is close enough";

    card->OnEndDrag(finger);
    EXPECT_EQ(game->GetActiveCard(), nullptr);
    EXPECT_TRUE(card->buttonEnabled);
}

TEST_F(TarotRoom, CardsStayOnTheTableWhereverTheyAreDragged) {
    Open();
    TarotCardController* card = game->spawnedCards[0];
    card->Owner()->Transform().anchoredPosition = {1000, -1000};
    Step();
    // Sideways the limit is the maxX of the layout, but vertically a moved card is held by
    // maxYMove, not by the maxY used when dealing.
    EXPECT_EQ(card->Owner()->Transform().anchoredPosition, (engine::Vec2{game->maxX, -game->maxYMove}));
}

TEST_F(TarotRoom, ChangingAnOptionAfterDrawingKeepsTheDrawsFullEffect) {
    SetMood(50);
    Open();
    TapCard(game->spawnedCards[0]);
    Step(15);
    // The reversals menu restarts the round when it closes.
    game->OnReversalsOptions();
    // Plays the opening and closing of the options menu by hand, in the order start, before close,
    // close. The round restarts as a result.
    flow->PostStartToggleOptions();
    flow->PreCloseToggleOptions();
    flow->CloseToggleOptions();
    Step(8);
    ASSERT_EQ(game->state, State::ShowCard) << "today's card again";
    // The restarted round finds today's card already drawn, which on a later visit would mean a
    // factor of 0.1. Within the visit that made the draw it must stay at 1.
    EXPECT_FLOAT_EQ(game->moodIncreaseFactor, 1);
    CloseAndDismiss();
    EXPECT_NEAR(Mood(), 56.997f, 0.001f);
}

TEST_F(TarotRoom, ChoosingADeckInTheCatalogueLaysOutThatDeckNextTime) {
    int decks = 0;
    for (const auto& item : definitions->customizationItems) {
        if (item.type != CustomizationItemType::TarotDeck) continue;
        ++decks;
        EXPECT_TRUE(item.image.Valid()) << item.itemID;
        EXPECT_FALSE(item.defaultName.empty()) << item.itemID;
    }
    EXPECT_EQ(decks, 2);
    // The choice is made before Open, as the deck is picked when the table is laid out.
    GameState::Instance().customizationState.OnSelect(CustomizationItemType::TarotDeck, "tarot_sunrise");
    Open();
    EXPECT_EQ(game->customizationIndex, 1);
    const auto& sunrise = definitions->interactionDefinitions.tarotGameDefinition.customization[1];
    EXPECT_EQ(game->spawnedCards[0]->back->sprite.textureName, sunrise.cardBack.textureName);
    // The report gives the deck as "sunrise", without the "tarot_" that its customization ID
    // starts with.
    EXPECT_EQ(std::get<std::string>(game->GetCustomizationSettings().at("tarotDeck")), "sunrise");
}
