/*
 * Pins down the JSON text of a save and how tolerant reading it is. The writing tests compare
 * exact text, and RoundTrip writes a state and reads it into a fresh one to show what survives.
 * The reading tests feed hand-written JSON to ReadJson, which fills an existing state, so a field
 * that is absent or unusable keeps the value it had. A field of the wrong type costs a warning,
 * while malformed text or an inconsistent dictionary makes ReadJson return false with a reason.
 * Repairs that belong to loading are made afterwards by OnLoad or EnforceIntegrity.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/Log.h"
#include "platform/fakes/FakeServices.h"
#include "state/GameState.h"
#include "state/SaveJson.h"
#include "state/StateTestSupport.h"

using namespace wenlo;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Clears the run before and after each test. The services member outlives the destructor body, so
// the second clearing still has them.
class SaveFormat : public ::testing::Test {
protected:
    SaveFormat() { test::ForgetRun(); }
    ~SaveFormat() override { test::ForgetRun(); }

    // Writes, then reads the text into a fresh state.
    static std::unique_ptr<GameState> RoundTrip(GameState& g, std::string* text = nullptr) {
        std::string json = g.ToJson();
        if (text) *text = json;
        // A fresh state, so a value that was not written cannot seem to survive by staying in the
        // old object. A failed read marks the test but still returns this state, perhaps partly
        // filled, and not null.
        auto read = std::make_unique<GameState>();
        std::string error;
        EXPECT_TRUE(read->ReadJson(json, error)) << error;
        return read;
    }

    engine::FakeServices services;
};

// Compares bytes because == calls 0.0 and -0.0 equal and would miss a lost sign.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST_F(SaveFormat, ANewGameSavedAtOnceStartsWithBothVersionsAndHoldsItsDefaults) {
    GameState g;
    g.FirstInit();
    std::string text = g.ToJson();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The prefix stops before the mood's value because a new game may start anywhere between 5 and
    // 10.
    EXPECT_EQ(text.rfind(R"({"ver":13,"state":{"ver":2,"mood":)", 0), 0u) << text;
    EXPECT_NE(text.find(R"("DEBUG_lastMoodLevel":4,)"), std::string::npos);
    EXPECT_NE(text.find(R"("skinColorR":0.3490196,"skinColorG":0.172549,"skinColorB":0.1176471,)"), std::string::npos);
    EXPECT_NE(text.find(R"("calendarState":{"ID":"","wenloObjects":[],"day1":false,"day2":false,"skipDay":true})"),
              std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Holds only while no default text contains a space; a new default with one would fail here
    // although the layout is still compact.
    EXPECT_EQ(text.find(' '), std::string::npos);
}

TEST_F(SaveFormat, RecordsWriteTheirKeysInTableOrderWithEnumsAsNumbers) {
    WenloObjectState s;
    s.definitionID = "tarot";
    s.currentState = WenloObjectState::State::MiniGame;
    // Key order is part of the format, so moving a field changes this text. Real numbers keep a
    // decimal point even when whole, as in 0.0, while integers and enums are written bare:
    // MiniGame is 1.
    EXPECT_EQ(save::ToJson(s),
              R"({"ver":1,"definitionID":"tarot","currentState":1,"uses":[],"totalUses":0,"needsHighlight":true,)"
              R"("currentEffectIndex":0,"randomEffectIndexDirty":true,"randomCount":0.0,"randomCountDirty":true,)"
              R"("progressionIndex":0,"progressionUses":0,"customizations":[],"prevBaseEffect":0.0,)"
              R"("nextBaseEffect":0.0,"nextEffect":0.0,"variableSetTimeUtc":0,"currentVariables":[]})");

    JournalState::JournalPage page;
    EXPECT_EQ(save::ToJson(page),
              R"({"timeUtc":0,"moonPhase":"undefined","tarotCard":"undefined","intention":"undefined","prompt":"",)"
              R"("strength":0,"oracle":"","entry":"","promptPos":{"x":142.0,"y":193.0,"z":0.0},)"
              R"("promptRot":{"x":0.0,"y":0.0,"z":-0.06975647,"w":0.9975641}})");

    OptionsState options;
    options.OnSelect(OptionsItemType::TarotReversals, "On");
    EXPECT_EQ(save::ToJson(options), R"({"ver":1,"soundOn":true,"musicOn":true,"options":[{"type":2,"option":"On"}]})");
}

// Gives the lists an entry and many fields a value other than their default, because an empty list
// or a default would read back the same even if its reading were broken.
TEST_F(SaveFormat, EveryFieldOfAFullStateSurvivesAWriteAndARead) {
    GameState g;
    g.FirstInit();
    g.state.SetMood(63.25f);
    g.state.totalPlayTime = 1234.5f;
    g.state.lastTimePlayedUtc = 134000000000000000LL;
    g.state.currentVariables.push_back({"friend", "pal"});
    g.state.companionState.currentStrength = StrengthType::Hope;
    g.state.moodState.currentMoodParameterSet = 2;
    auto page = std::make_shared<JournalState::JournalPage>();
    page->entry = "Dear diary";
    page->strength = StrengthType::Zest;
    page->promptRot = engine::Quaternion::FromEulerZ(12);
    g.state.journalState.pages.push_back(page);
    // The same page is both in the list and current, as one shared object. It is written twice,
    // once in each place.
    g.state.journalState.currentPage = page;
    g.state.journalState.stickers.push_back({7, 1.5f, -2.25f, 0.8f});
    g.state.journalState.prompts.push_back({StrengthType::Calm, "What calms you?"});
    g.state.tarotState.tarotReadings.push_back({99, "TheStar", true});
    AltarState::AltarThing thing;
    thing.definitionID = "moonstone";
    thing.personalNotes.Set(0, "meaning");
    // Keys 0 and 3 leave a gap, so the notes must come back by key and not by position.
    thing.personalNotes.Set(3, "my note");
    g.state.altarState.altarThings.push_back(thing);
    g.state.moonState.lastRevealTimeUtc = 5;
    PlantReadingState::PlantReading reading;
    reading.answerType = PlantReadingAnswerType::No;
    reading.nodes.push_back({{1, 2, 3}, 45, "yes"});
    g.state.plantReadingState.plantReadings.push_back(reading);
    g.state.candleState.candleEntries.push_back({CandleEntryType::SomethingToLetGoOf, "worry", 77});
    g.state.clothesTraced = true;
    WenloObjectState& candle = g.objectStates.emplace_back();
    candle.definitionID = "candle";
    candle.uses.push_back({123456789});
    candle.customizations.push_back({CustomizationItemType::CandleWax, "blue"});
    candle.nextEffect = 3.75f;
    g.progressionState.calendarState.day1 = true;
    g.progressionState.calendarState.wenloObjects.push_back({"Candle Button", false});
    g.progressionState.objectMessStates.emplace_back().showMess = true;
    g.tutorialState.AddToDoneList("FirstWelcome");
    g.optionsState.musicOn = false;
    g.customizationState.states.push_back({CustomizationItemType::BedroomRug, "cream"});

    std::string first;
    auto read = RoundTrip(g, &first);
    // Writing the read state again exposes any field that reading lost or changed. A field left
    // out of the text altogether would slip through, as both texts would lack it, so a few values
    // are also compared directly.
    EXPECT_EQ(read->ToJson(), first);
    EXPECT_FLOAT_EQ(read->state.GetMood(), 63.25f);
    EXPECT_EQ(read->state.altarState.altarThings[0].personalNotes.TryGetValue(3)->c_str(), std::string("my note"));
    EXPECT_EQ(read->objectStates[0].customizations[0].type, CustomizationItemType::CandleWax);
    EXPECT_EQ(read->state.journalState.stickers[0].stickerId, 7);
}

TEST_F(SaveFormat, RealNumbersReadBackToTheSameBits) {
    // The hard cases for printing and parsing: the smallest normal and subnormal numbers, both
    // extremes, negative zero, and 16777216, which is 2 to the power of 24 and the point from
    // which a float can no longer hold every whole number.
    for (float f : {0.1f, 1.0f / 3.0f, 7.038531e-26f, 16777216.0f, FLT_MIN, 1e-45f, FLT_MAX, -FLT_MAX, -0.0f,
                    0.3490196f, 123456.789f}) {
        GameState g;
        g.state.totalPlayTime = f;
        auto read = RoundTrip(g);
        EXPECT_TRUE(SameBits(read->state.totalPlayTime, f)) << f;
    }
}

TEST_F(SaveFormat, TimeStampsKeepAllSixtyFourBits) {
    // A double holds whole numbers exactly only up to 2 to the power of 53. Passed through one,
    // the largest value here would round up to 9223372036854775808, which no longer fits in 64
    // signed bits.
    for (int64_t t : {int64_t{0}, int64_t{134000000000000000LL}, std::numeric_limits<int64_t>::max(), int64_t{-1}}) {
        GameState g;
        g.state.lastTimePlayedUtc = t;
        EXPECT_EQ(RoundTrip(g)->state.lastTimePlayedUtc, t);
    }
}

TEST_F(SaveFormat, ReadingTakesKeysInAnyOrderIgnoresUnknownOnesAndKeepsAbsentFields) {
    GameState g;
    g.state.totalPlayTime = 50;
    std::string error;
    // The version comes last, and the unknown keys hold nested values that have to be skipped
    // whole for the keys behind them to be found. The play time of 50 stays because the text has
    // no state at all.
    ASSERT_TRUE(g.ReadJson(R"({"optionsState":{"musicOn":false,"bogus":[1,{"x":2}],"ver":1},"unknown":{"a":1},"ver":13})",
                           error))
        << error;
    EXPECT_EQ(g.ver, 13u);
    EXPECT_FALSE(g.optionsState.musicOn);
    EXPECT_TRUE(g.optionsState.soundOn);
    EXPECT_FLOAT_EQ(g.state.totalPlayTime, 50);
}

TEST_F(SaveFormat, ASaveWithoutOptionsReadsWithSoundAndMusicOn) {
    GameState g;
    std::string error;
    // The values checked below are those a new GameState starts with, so changing its defaults
    // also changes how such a save reads.
    ASSERT_TRUE(g.ReadJson(R"({"ver":13,"state":{"ver":2}})", error));
    EXPECT_TRUE(g.optionsState.soundOn);
    EXPECT_TRUE(g.optionsState.musicOn);
}

// "Reduced motion", then "Text size" and "Higher contrast" came after the volumes: a save without
// them reads them as off and normal; a size no game writes reads as normal.
TEST_F(SaveFormat, LaterComfortSettingsReadAsOffFromAnOlderSaveAndKeepTheirStoredValues) {
    const struct {
        const char* json;
        bool reduced;
        int textSize;
        bool highContrast;
    } cases[] = {{R"({"ver":13})", false, 0, false},
                 {R"({"ver":13,"accessibilityOptions":{"musicVolume":0.5}})", false, 0, false},
                 {R"({"ver":13,"accessibilityOptions":{"reducedMotion":true}})", true, 0, false},
                 {R"({"ver":13,"accessibilityOptions":{"textSize":2,"highContrast":true}})", false, 2, true},
                 {R"({"ver":13,"accessibilityOptions":{"textSize":7}})", false, 0, false},
                 {R"({"ver":13,"accessibilityOptions":{"textSize":-1,"highContrast":"yes"}})", false, 0, false}};
    for (const auto& c : cases) {
        GameState g;
        std::string error;
        ASSERT_TRUE(g.ReadJson(c.json, error)) << error;
        EXPECT_EQ(g.accessibilityOptions.reducedMotion, c.reduced) << c.json;
        // Compared through TextSizeChoice because that is where a stored 7 or -1 must come out as
        // 0. The text "yes" is no boolean, so the contrast stays off.
        EXPECT_EQ(g.accessibilityOptions.TextSizeChoice(), c.textSize) << c.json;
        EXPECT_EQ(g.accessibilityOptions.highContrast, c.highContrast) << c.json;
    }
    GameState g;
    g.accessibilityOptions.textSize = AccessibilityOptions::TEXT_SIZE_LARGE;
    g.accessibilityOptions.highContrast = true;
    auto back = RoundTrip(g);
    EXPECT_EQ(back->accessibilityOptions.textSize, AccessibilityOptions::TEXT_SIZE_LARGE);
    EXPECT_TRUE(back->accessibilityOptions.highContrast);
}

TEST_F(SaveFormat, NullCountsAsAbsent) {
    GameState g;
    g.state.SetMood(42);
    g.state.journalState.stickers.push_back({});
    std::string error;
    // Null stands here for a number, a list and a whole object. None of them is cleared: the mood
    // stays 42 and the list keeps its one sticker.
    ASSERT_TRUE(g.ReadJson(R"({"ver":null,"state":{"mood":null,"journalState":{"stickers":null}},"optionsState":null})",
                           error));
    EXPECT_FLOAT_EQ(g.state.GetMood(), 42);
    EXPECT_EQ(g.state.journalState.stickers.size(), 1u);
}

TEST_F(SaveFormat, AFieldOfTheWrongTypeKeepsItsValueWithAWarning) {
    GameState g;
    g.state.SetMood(42);
    g.state.currentVariables.push_back({"friend", "pal"});
    g.objectStates.emplace_back();
    LogCapture log;
    std::string error;
    // Nothing is converted to fit. The quoted 13, the 1 given for a boolean and the 2.5 given for
    // an integer are refused, 1e39 is beyond the largest float and 3000000000 beyond 2147483647. A
    // whole number is fine for a real field, so randomCount becomes 4.
    ASSERT_TRUE(g.ReadJson(R"({"ver":"13","state":{"mood":"high","totalPlayTime":12.5,"currentVariables":{"a":1},)"
                           R"("clothesTraced":1,"skinColorR":1e39},"objectStates":[{"totalUses":2.5,)"
                           R"("progressionUses":3000000000,"randomCount":4}]})",
                           error))
        << error;
    EXPECT_EQ(g.ver, 0u);
    EXPECT_FLOAT_EQ(g.state.GetMood(), 42);
    EXPECT_FLOAT_EQ(g.state.totalPlayTime, 12.5f);
    EXPECT_EQ(g.state.currentVariables.size(), 1u);
    EXPECT_FALSE(g.state.clothesTraced);
    EXPECT_FLOAT_EQ(g.state.skinColorR, WenloState::DEFAULT_SKIN_COLOR_R);
    // The state already held one entry, so a size of 1 shows that the list read was not appended
    // to it.
    ASSERT_EQ(g.objectStates.size(), 1u);
    EXPECT_EQ(g.objectStates[0].totalUses, 0);
    EXPECT_EQ(g.objectStates[0].progressionUses, 0);
    EXPECT_FLOAT_EQ(g.objectStates[0].randomCount, 4);
    // Warnings name the full path of the field, with the index for list entries, so a bad value
    // can be found in a long save.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "state.mood"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "objectStates[0].progressionUses"));
}

TEST_F(SaveFormat, ListEntriesOfTheWrongTypeOrNullAreDropped) {
    GameState g;
    LogCapture log;
    std::string error;
    ASSERT_TRUE(g.ReadJson(R"({"tutorialState":{"tutorialsDone":["a",5,null,"b"]},)"
                           R"("state":{"journalState":{"pages":[{"entry":"x"},null,{"entry":"y"}]}}})",
                           error));
    EXPECT_EQ(g.tutorialState.tutorialsDone, (std::vector<std::string>{"a", "b"}));
    // Unlike the strings above, the null page keeps its place after reading. EnforceIntegrity
    // takes it out, so code that runs between the two has to expect it.
    EXPECT_EQ(g.state.journalState.pages.size(), 3u);
    g.state.EnforceIntegrity();
    ASSERT_EQ(g.state.journalState.pages.size(), 2u);
    EXPECT_EQ(g.state.journalState.pages[1]->entry, "y");
}

TEST_F(SaveFormat, NonFiniteNumbersAreWrittenAsTheFieldsDefault) {
    GameState g;
    g.state.totalPlayTime = NAN;
    g.state.skinColorR = INFINITY;
    auto page = std::make_shared<JournalState::JournalPage>();
    // Replacement works for each component: x returns to its default of 142 while the valid 5 in y
    // is kept.
    page->promptPos = {NAN, 5, 0};
    g.state.journalState.pages.push_back(page);
    AltarState::AltarThing thing;
    thing.x = -INFINITY;
    g.state.altarState.altarThings.push_back(thing);
    LogCapture log;
    std::string text;
    auto read = RoundTrip(g, &text);
    EXPECT_FLOAT_EQ(read->state.totalPlayTime, 0);
    EXPECT_FLOAT_EQ(read->state.skinColorR, WenloState::DEFAULT_SKIN_COLOR_R);
    EXPECT_EQ(read->state.journalState.pages[0]->promptPos, engine::Vec3(142, 5, 0));
    EXPECT_FLOAT_EQ(read->state.altarState.altarThings[0].x, 0);
    // One warning for each replaced number: play time, skin colour, the page's x and the altar
    // thing's x.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "state.skinColorR"));
    // These searches cover the whole text, keys included, so a new key containing "nan" or "inf"
    // would also fail them.
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
}

TEST_F(SaveFormat, InvalidUtf8IsReplacedSoTheSaveStaysReadable) {
    GameState g;
    auto page = std::make_shared<JournalState::JournalPage>();
    // The literal is split before "end" and before the last e because a hex escape takes in the
    // hex digits that follow it, and e is one. The bad bytes are FF, FE, the cut-off pair E2 82
    // and a lone 80. Each byte gets its own replacement character, five in all, while the complete
    // sequences, quotes, backslash and control character come back unchanged.
    page->entry = "ok\xFF\xFE" "end \xE2\x82 \x80 Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x8C\x99 \"q\" \\ \x01\n";
    g.state.journalState.pages.push_back(page);
    LogCapture log;
    auto read = RoundTrip(g);
    EXPECT_EQ(read->state.journalState.pages[0]->entry,
              "ok\xEF\xBF\xBD\xEF\xBF\xBD" "end \xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD Gr\xC3\xBC\xC3\x9F"
              "e \xF0\x9F\x8C\x99 \"q\" \\ \x01\n");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "invalid UTF-8"));
}

TEST_F(SaveFormat, ADictionaryWhoseArraysDifferInLengthMakesTheWholeTextUnreadable) {
    struct Case {
        const char* notes;
        const char* error;
    };
    // Keys and values are matched by position, so with 3 keys and 2 values no pairing can be
    // relied on, and a repeated key would leave two values for one entry. Both refuse the whole
    // text instead of one field.
    for (auto c : {Case{R"({"keys":[1,2,3],"values":["a","b"]})",
                        "there are 3 keys and 2 values after deserialization. Make sure that both key and value "
                        "types are serializable."},
                   Case{R"({"keys":[1,1],"values":["a","b"]})", "same key"}}) {
        GameState g;
        std::string error;
        std::string text = std::string(R"({"ver":13,"state":{"altarState":{"altarThings":[{"personalNotes":)") +
                           c.notes + "}]}}}";
        EXPECT_FALSE(g.ReadJson(text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(SaveFormat, AWronglyTypedDictionaryEntryDropsOnlyItsOwnPair) {
    struct Case {
        const char* notes;
        std::vector<int> keys;
    };
    // The bad entry has to go together with its partner. Removing just "x" would leave 2 keys for
    // 3 values, the mismatch that makes a text unreadable, and would shift "c" away from key 3.
    for (auto c : {Case{R"({"keys":[1,"x",3],"values":["a","b","c"]})", {1, 3}},
                   Case{R"({"keys":[1,2,3],"values":["a",7,"c"]})", {1, 3}},
                   Case{R"({"keys":[null,2],"values":["a","b"]})", {2}}}) {
        GameState g;
        std::string error;
        LogCapture log;
        std::string text = std::string(R"({"ver":13,"state":{"altarState":{"altarThings":[{"personalNotes":)") +
                           c.notes + "}]}}}";
        ASSERT_TRUE(g.ReadJson(text, error)) << c.notes << ": " << error;
        auto& notes = g.state.altarState.altarThings.at(0).personalNotes;
        // The count shows that nothing beyond the expected keys was kept; the loop below only
        // shows that those are there.
        EXPECT_EQ(notes.Count(), c.keys.size()) << c.notes;
        for (int key : c.keys) EXPECT_TRUE(notes.ContainsKey(key)) << c.notes << " key " << key;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "the pair is dropped")) << c.notes;
    }
}

TEST_F(SaveFormat, ACareObjectInTheMiddleOfAMiniGameReadsBackIdle) {
    GameState g;
    // Set by hand because a new GameState has version 0 and FirstInit does not run here.
    g.ver = 13;
    g.objectStates.emplace_back().currentState = WenloObjectState::State::MiniGame;
    std::string text;
    auto read = RoundTrip(g, &text);
    EXPECT_NE(text.find(R"("currentState":1)"), std::string::npos);
    // The text really carries the 1 for MiniGame. The return to Idle is expected once OnLoad has
    // run, so a reader that stops after ReadJson must not count on it.
    read->OnLoad();
    EXPECT_EQ(read->objectStates[0].currentState, WenloObjectState::State::Idle);
}

TEST_F(SaveFormat, TheCurrentJournalPageReadsBackAsARecordOfItsOwn) {
    GameState none;
    auto readNone = RoundTrip(none);
    // A state without a current page reads back with a default one, so after a read the pointer is
    // set even though none was there before writing.
    ASSERT_NE(readNone->state.journalState.currentPage, nullptr);
    EXPECT_EQ(readNone->state.journalState.currentPage->moonPhase, "undefined");

    GameState shared;
    auto page = std::make_shared<JournalState::JournalPage>();
    page->entry = "today";
    shared.state.journalState.pages.push_back(page);
    shared.state.journalState.currentPage = page;
    auto read = RoundTrip(shared);
    auto& journal = read->state.journalState;
    ASSERT_EQ(journal.pages.size(), 1u);
    // The text holds two copies and no link between them. After a read, a change to the current
    // page therefore no longer reaches the page in the list, as the last check shows.
    EXPECT_NE(journal.currentPage, journal.pages[0]);
    EXPECT_EQ(journal.currentPage->entry, "today");
    journal.currentPage->entry = "changed";
    EXPECT_EQ(journal.pages[0]->entry, "today");
}

TEST_F(SaveFormat, TextsThatAreNotASaveObjectFailWithAReason) {
    // Deep nesting must not exhaust the stack, whether the text is whole or cut off.
    std::string deep = "{\"state\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::string cut = std::string(100000, '[');
    // Other kinds of JSON value at the top, an object that is never closed, text after the closing
    // brace, two stray bytes and 100000 open brackets. Failing is not enough: the error must also
    // say something.
    for (std::string text : {std::string("[]"), std::string("42"), std::string("null"), std::string("{\"ver\":13"),
                             std::string("{\"ver\":13} trailing"), std::string("\xEF\xBB"), cut}) {
        GameState g;
        std::string error;
        EXPECT_FALSE(g.ReadJson(text, error)) << text.substr(0, 20);
        EXPECT_FALSE(error.empty()) << text.substr(0, 20);
    }
    GameState g;
    engine::LogCapture log;
    std::string error;
    // This text is well formed, so reading succeeds. The nested arrays merely stand where an
    // object belongs and are passed over with a warning, like another field of the wrong type.
    EXPECT_TRUE(g.ReadJson(deep, error)) << error;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save field state holds array"));
}
