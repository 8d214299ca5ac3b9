/*
 * Feeds small key=value texts to the altar thing parser and checks which fields of the definition
 * they change. Parse wraps a text in a definition with a fixed id and file name, so a test can
 * look at the filled fields, at the parser's result and at the error log. The last test goes one
 * level up and runs Initialize over a list of things, where one bad text ends the pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/AltarGameDefinition.h"
#include "platform/Log.h"

using namespace wenlo;
using Type = AltarThingDefinition::AltarThingType;

namespace {

// Returns the definition even when parsing failed. A test that passes no ok pointer therefore sees
// only the fields and would not notice a failure.
AltarThingDefinition Parse(const std::string& text, bool* ok = nullptr) {
    AltarThingDefinition d;
    d.thingDefinitionID = "Altar_Test";
    d.config = ConfigText{"altar/Altar_Test.txt", text};
    bool parsed = AltarGameDefinition::ParseConfig(d);
    if (ok) *ok = parsed;
    return d;
}

}  // namespace

TEST(AltarThingConfig, EachKeyFillsItsField) {
    // The three line endings \r\n, \r and \n are mixed on purpose, and TRUE stands beside false:
    // each must be read, and the unknown key must not disturb its neighbours.
    AltarThingDefinition d = Parse(
        "Name=Old Key\r\nTarot=The Star\rYOffset=-12.5\nFlip=TRUE\nRandomFind=false\nType=Moon\nUnknownKey=ignored\n");
    EXPECT_EQ(d.title, "Old Key");
    EXPECT_EQ(d.tarot, "The Star");
    EXPECT_FLOAT_EQ(d.yOffset, -12.5f);
    EXPECT_TRUE(d.flip);
    EXPECT_FALSE(d.canBeFoundRandomly);
    EXPECT_EQ(d.type, Type::Moon);
}

TEST(AltarThingConfig, TypeNamesOnlyTarotAndMoonEverythingElseIsDefault) {
    struct Case {
        const char* value;
        Type type;
    };
    // The names match case-sensitively, so "moon" ends as Default just like an unknown or empty
    // name.
    for (Case c : {Case{"Tarot", Type::Tarot}, Case{"Moon", Type::Moon}, Case{"moon", Type::Default},
                   Case{"Stone", Type::Default}, Case{"", Type::Default}})
        EXPECT_EQ(Parse(std::string("Type=") + c.value).type, c.type) << c.value;
}

TEST(AltarThingConfig, MoodLinesGoToTheUpdateTextsUntilTextFoundSwitchesToTheFoundTexts) {
    AltarThingDefinition d = Parse(
        "GoodMoodText=before\n"
        "Text=Found\n"
        "MoodText=everywhere\n"
        "VeryBadMoodText=low\n"
        "Text=Update\n"
        "VeryGoodMoodText=after\n");
    EXPECT_EQ(d.updateMoodText.goodMoodText, std::vector<std::string>{"before"});
    EXPECT_EQ(d.updateMoodText.veryGoodMoodText, std::vector<std::string>{"after"});
    // MoodText without a level adds its line to all five levels. These four got nothing else,
    // while the very bad level also holds "low", in the order of the text.
    for (auto level : {MoodLevel::VeryGoodMood, MoodLevel::GoodMood, MoodLevel::NeutralMood, MoodLevel::BadMood})
        EXPECT_EQ(d.foundMoodText.GetText(level), std::vector<std::string>{"everywhere"}) << ToString(level);
    EXPECT_EQ(d.foundMoodText.veryBadMoodText, (std::vector<std::string>{"everywhere", "low"}));
}

TEST(AltarThingConfig, MeaningsCollectEveryValueKeepTheLastAndTurnBackslashNIntoALineBreak) {
    AltarThingDefinition d = Parse(
        "Meaning=First.\n"
        "Meaning=Two\\nlines\n"
        "ExtendedMeaning=More\n"
        "SecondaryMeaning=Aside\n"
        "SecondaryMeaning=Aside again\n");
    // The text holds a backslash followed by the letter n, not a line break; the parser turns the
    // pair into one.
    EXPECT_EQ(d.meaningList, (std::vector<std::string>{"First.", "Two\nlines"}));
    EXPECT_EQ(d.meaning, "Two\nlines");
    EXPECT_EQ(d.extendedMeaningList, std::vector<std::string>{"More"});
    EXPECT_EQ(d.secondaryMeaning, "Aside again");
    EXPECT_EQ(d.secondaryMeaningList.size(), 2u);
}

TEST(AltarThingConfig, KeysAreTakenAsWrittenAndValuesTrimmedAndCutAtASecondEquals) {
    AltarThingDefinition d = Parse(" Name=Spaced key\nName=  Trimmed  =rest\nno equals sign\n");
    // " Name" with its leading space is not the key Name. The second line's value "  Trimmed
    // =rest" loses all from the second equals sign on, and its outer spaces.
    EXPECT_EQ(d.title, "Trimmed");
}

TEST(AltarThingConfig, AValueThatDoesNotParseIsAFaultNamingTheFile) {
    for (const char* text : {"YOffset=high", "Flip=yes", "RandomFind=1"}) {
        engine::LogCapture log;
        bool ok = true;
        Parse(text, &ok);
        EXPECT_FALSE(ok) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "altar/Altar_Test.txt")) << text;
    }
}

TEST(AltarThingConfig, AThingWithoutATextKeepsItsDefaults) {
    AltarThingDefinition d;
    // An empty config counts as success, not as a fault.
    EXPECT_TRUE(AltarGameDefinition::ParseConfig(d));
    EXPECT_TRUE(d.canBeFoundRandomly);
    EXPECT_FALSE(d.flip);
    EXPECT_EQ(d.type, Type::Default);
}

TEST(AltarThingConfig, InitializeStopsAtTheFirstFault) {
    AltarGameDefinition game;
    game.thingDefinitions.resize(3);
    game.thingDefinitions[0].config = ConfigText{"a.txt", "Name=A"};
    game.thingDefinitions[1].config = ConfigText{"b.txt", "Flip=maybe"};
    game.thingDefinitions[2].config = ConfigText{"c.txt", "Name=C"};
    engine::LogCapture log;
    EXPECT_FALSE(game.Initialize());
    EXPECT_EQ(game.thingDefinitions[0].title, "A");
    // The third text is valid, so its empty title shows that it was not parsed after the second
    // one failed.
    EXPECT_EQ(game.thingDefinitions[2].title, "");
}
