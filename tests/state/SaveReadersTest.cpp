// The fast reading of a save must end exactly as the reference reading does: the same state, the
// same warnings, the same error. What it cannot settle it must leave to the reference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fakes/FakeServices.h"
#include "state/GameState.h"
#include "state/StateTestSupport.h"
#include "support/SaveReadings.h"

#ifdef WENLO_SAVE_SIMDJSON

using namespace wenlo;

namespace {

using test::ReadSaveWith;
using test::SaveReading;
using test::SaveReadOutcome;

void ExpectSame(const SaveReadOutcome& a, const SaveReadOutcome& b, const std::string& text) {
    EXPECT_EQ(a.read, b.read) << text;
    EXPECT_EQ(a.error, b.error) << text;
    EXPECT_EQ(a.state, b.state) << text;
    EXPECT_EQ(a.lines, b.lines) << text;
}

class SaveReaders : public ::testing::Test {
protected:
    SaveReaders() { test::ForgetRun(); }
    ~SaveReaders() override { test::ForgetRun(); }
    engine::FakeServices services;
};

std::string AFullSave() {
    GameState g;
    g.FirstInit();
    auto page = std::make_shared<JournalState::JournalPage>();
    page->entry = "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x8C\x99 \"q\" \\ \x01\n";
    g.state.journalState.pages.push_back(page);
    AltarState::AltarThing thing;
    thing.personalNotes.Set(0, "meaning");
    thing.personalNotes.Set(3, "my note");
    g.state.altarState.altarThings.push_back(thing);
    g.objectStates.emplace_back().definitionID = "candle";
    g.objectStates.back().uses.push_back({123456789});
    return g.ToJson();
}

}  // namespace

TEST_F(SaveReaders, TheFastReadingEndsAsTheReferenceDoes) {
    std::string full = AFullSave();
    const std::string notes = R"({"ver":13,"state":{"altarState":{"altarThings":[{"personalNotes":)";
    const std::vector<std::string> texts = {
        full,
        // Keys out of order, unknown, repeated (the last one counts) and escaped.
        R"({"state":{"totalPlayTime":3.5,"mood":20.0},"ver":13})",
        R"({"ver":13,"bogus":[1,{"x":2}],"state":{"mood":5.0,"extra":null,"mood":7.0}})",
        R"({"ver":13,"state":{"mood":5.0,"mood":"high"}})",
        // As many members as fields, but one given twice in place of another: only the last counts.
        R"({"ver":13,"state":{"mood":5.0},"objectStates":[],"progressionState":{},"tutorialState":{},)"
        R"("optionsState":{},"customizationState":{},"state":null})",
        R"({"\u0076er":13,"tutorialState":{"tutorialsDone":["\u00e9t\u00e9","\ud83c\udf19"]}})",
        // Nulls, wrong types, out of range.
        R"({"ver":13,"accessibilityOptions":{"musicVolume":null,"soundVolume":"loud","reducedMotion":true,)"
        R"("textSize":2.5,"highContrast":false}})",
        R"({"ver":null,"state":{"mood":null,"journalState":{"stickers":null}},"optionsState":null})",
        R"({"ver":"13","state":{"mood":"high","totalPlayTime":12.5,"currentVariables":{"a":1},)"
        R"("clothesTraced":1,"skinColorR":1e39,"playTimeOffset":-0.0},"objectStates":[{"totalUses":2.5,)"
        R"("progressionUses":3000000000,"randomCount":4,"variableSetTimeUtc":18446744073709551615}]})",
        R"({"ver":13,"tutorialState":{"tutorialsDone":["a",5,null,"b"]},)"
        R"("state":{"journalState":{"pages":[{"entry":"x","promptPos":{"y":1,"x":"no"}},null,{"entry":"y"}]}}})",
        // Dictionaries: a bad pair, arrays of different lengths, a repeated key, one array only.
        notes + R"({"keys":[1,"x",3],"values":["a","b","c"]}}]}}})",
        notes + R"({"keys":[1,2,3],"values":["a","b"]}}]}}})",
        notes + R"({"keys":[1,1],"values":["a","b"]}}]}}})",
        notes + R"({"keys":[4]}}]}}})",
        // Not an object.
        "[]", "42", R"("text")",
    };
    for (const std::string& text : texts) {
        std::optional<SaveReadOutcome> fast = ReadSaveWith(SaveReading::Fast, text);
        ASSERT_TRUE(fast) << "left to the reference: " << text.substr(0, 80);
        ExpectSame(*fast, *ReadSaveWith(SaveReading::Reference, text), text.substr(0, 80));
    }
}

TEST_F(SaveReaders, WhatTheFastReadingCannotSettleTheReferenceReads) {
    const std::vector<std::string> texts = {
        // Halfway between two floats as a double, settled by the digits.
        R"({"ver":13,"state":{"totalPlayTime":7.038531e-26}})",
        // A byte order mark, nesting past simdjson's depth, numbers past 64 bits or a double.
        "\xEF\xBB\xBF{\"ver\":13}",
        "{\"ver\":13,\"state\":" + std::string(5000, '[') + std::string(5000, ']') + "}",
        R"({"ver":13,"state":{"lastTimePlayedUtc":100000000000000000000,"mood":1e400}})",
        // Not JSON at all.
        "", "{\"ver\":13", "{\"ver\":13} trailing", R"({"ver":13,"state":{"entry":"\udc00"}})",
    };
    for (const std::string& text : texts) {
        EXPECT_FALSE(ReadSaveWith(SaveReading::Fast, text)) << text.substr(0, 40);
        ExpectSame(*ReadSaveWith(SaveReading::Chosen, text), *ReadSaveWith(SaveReading::Reference, text), text.substr(0, 40));
    }
    GameState g;
    std::string error;
    ASSERT_TRUE(g.ReadJson(texts[0], error)) << error;
    EXPECT_EQ(g.state.totalPlayTime, 7.038531e-26f);
}

#endif
