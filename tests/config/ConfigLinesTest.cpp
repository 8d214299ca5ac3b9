/*
 * Checks how config text is split into lines, how single values are read, and how WenloDefinition
 * turns those lines into affirmations, a tutorial and variables. The first tests mostly call the
 * splitter and the value parsers directly, while the later ones run Initialize on a whole
 * definition. Together they separate input that is skipped, such as an unknown key, from input
 * that stops the parse, such as an unreadable value.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "config/ConfigLines.h"
#include "config/WenloDefinition.h"
#include "platform/Log.h"

using namespace wenlo;

namespace {

// Expects the parse to succeed, so a test of failing input has to build its own definition.
WenloDefinition ParseMain(const std::string& text) {
    WenloDefinition d;
    d.mainConfig = ConfigText{"main.txt", text};
    EXPECT_TRUE(d.Initialize());
    return d;
}

}  // namespace

TEST(ConfigLines, EveryKindOfLineEndGivesTheSameLines) {
    // Blank lines yield no entry, and "\r\n" counts as one break, so every text gives three lines.
    // The last text starts with a UTF-8 byte order mark, which must not become part of the first
    // key. Its literal is split in two because "A" is a hex digit and would otherwise be read into
    // the escape before it.
    for (const char* text : {"A=1\r\nB=2\r\n\r\nC=3", "A=1\rB=2\r\rC=3", "A=1\nB=2\n\nC=3", "\xEF\xBB\xBF" "A=1\nB=2\nC=3"}) {
        auto lines = SplitConfigLines(text);
        ASSERT_EQ(lines.size(), 3u) << text;
        EXPECT_EQ(lines[0].key, "A");
        EXPECT_EQ(lines[1].value, "2");
        EXPECT_EQ(lines[2].key, "C");
    }
}

TEST(ConfigLines, KeysAreExactValuesAreTrimmedAndEndAtASecondEquals) {
    // Three of seven lines count. "before=after" gives "before", and an empty value is kept as an
    // empty string. A blank on either side of the key, a wrong case or a missing "=" drops the
    // line without failing the parse.
    auto d = ParseMain(
        "AffirmationGoodMoodText=   spaced out \t\n"
        "AffirmationGoodMoodText=before=after\n"
        " AffirmationGoodMoodText=leading blank\n"
        "AffirmationGoodMoodText =trailing blank\n"
        "affirmationgoodmoodtext=wrong case\n"
        "AffirmationGoodMoodText=\n"
        "no equals sign at all\n");
    EXPECT_EQ(d.affirmationText.goodMoodText, (std::vector<std::string>{"spaced out", "before", ""}));
}

TEST(ConfigLines, NumbersIgnoreTheLocaleAndTakeASign) {
    // A locale with a decimal comma, where one is installed, must not change how content reads.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because the next setlocale call may overwrite the string that previous points to.
    std::string saved = previous ? previous : "C";
    // Where this locale is not installed, the call changes nothing and the cases still run.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // The whole text has to be a plain decimal number. "1,5" must fail under a decimal comma too,
    // and "1e99" fails because it is beyond the range of a float.
    for (auto c : {Case{"1.5", true, 1.5f}, Case{"+2.25", true, 2.25f}, Case{"-3", true, -3}, Case{".5", true, 0.5f},
                   Case{"1e3", true, 1000}, Case{"-2.5E-1", true, -0.25f}, Case{"1,5", false, 0}, Case{"", false, 0},
                   Case{"inf", false, 0}, Case{"nan", false, 0}, Case{"0x10", false, 0}, Case{"++1", false, 0},
                   Case{"1e99", false, 0}, Case{"two", false, 0}}) {
        float f = 0;
        EXPECT_EQ(ParseConfigReal(c.text, f), c.ok) << c.text;
        if (c.ok) {
            EXPECT_FLOAT_EQ(f, c.value) << c.text;
        }
    }
    struct IntCase {
        const char* text;
        bool ok;
        int32_t value;
    };
    // Both ends of the 32-bit range are accepted; one past the top, 2147483648, is refused instead
    // of wrapping round.
    for (auto c : {IntCase{"42", true, 42}, IntCase{"+7", true, 7}, IntCase{"-1", true, -1},
                   IntCase{"2147483647", true, 2147483647}, IntCase{"-2147483648", true, INT32_MIN},
                   IntCase{"2147483648", false, 0}, IntCase{"1.0", false, 0}, IntCase{"- 1", false, 0},
                   IntCase{"", false, 0}}) {
        int32_t n = 0;
        EXPECT_EQ(ParseConfigInt(c.text, n), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(n, c.value) << c.text;
        }
    }
    // The locale belongs to the whole process, so it is put back for later tests. The checks above
    // are EXPECTs so that a failure still reaches this line.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(ConfigLines, BooleansAreTrueOrFalseInAnyCase) {
    // Words such as "yes" and digits such as "1" are refused, not taken as false, so the result is
    // compared just where parsing succeeds.
    for (auto [text, ok, value] : {std::tuple{"true", true, true}, std::tuple{"FALSE", true, false},
                                   std::tuple{"True", true, true}, std::tuple{"yes", false, false},
                                   std::tuple{"1", false, false}}) {
        bool b = false;
        EXPECT_EQ(ParseConfigBool(text, b), ok) << text;
        if (ok) {
            EXPECT_EQ(b, value) << text;
        }
    }
}

TEST(WenloDefinitionText, TheMainTextFillsAffirmationsAndTheWelcomeTutorial) {
    // The second TutorialID replaces the first, and the unknown condition "Sometimes" is dropped
    // without a fault. Arrow, scroll and show keys go to the TutorialText opened last, so each
    // text collects the lines that follow it.
    auto d = ParseMain(
        "AffirmationVeryGoodMoodText=great\n"
        "AffirmationVeryBadMoodText=awful\n"
        "TutorialShowTopLevel=true\n"  // no text opened yet: ignored
        "TutorialID=First\n"
        "TutorialID=Welcome\n"
        "TutorialPlayAlways=TRUE\n"
        "TutorialCondition=OnlyIfMiniGameTutorialNeeded\n"
        "TutorialCondition=Sometimes\n"
        "TutorialText=Hello\n"
        "TutorialArrow=2\n"
        "TutorialArrowX=-12.5\n"
        "TutorialArrowY=+40\n"
        "TutorialShowObjectsA=true\n"
        "TutorialPauseMoodManager=true\n"
        "TutorialText=Second\n"
        "TutorialScrollX=3\n"
        "TutorialFinishStory=true\n");
    EXPECT_EQ(d.affirmationText.veryGoodMoodText, std::vector<std::string>{"great"});
    EXPECT_EQ(d.affirmationText.GetText(MoodLevel::VeryBadMood), std::vector<std::string>{"awful"});
    const Tutorial& t = d.tutorial;
    EXPECT_EQ(t.tutorialID, "Welcome");
    EXPECT_TRUE(t.playAlways);
    EXPECT_EQ(t.tutorialConditions, std::vector<TutorialCondition>{TutorialCondition::OnlyIfMiniGameTutorialNeeded});
    ASSERT_EQ(t.tutorialTexts.size(), 2u);
    const TutorialText& first = t.tutorialTexts[0];
    EXPECT_EQ(first.tutorialText, "Hello");
    EXPECT_EQ(first.displayType, TextDisplayType::Fade);
    EXPECT_EQ(first.arrowIndex, 2);
    EXPECT_EQ(first.arrowPosition, engine::Vec3(-12.5f, 40, 0));
    EXPECT_TRUE(first.showObjectsA);
    EXPECT_TRUE(first.pauseMoodManager);
    // The key stood before the first TutorialText, and it is not saved up for the text that comes
    // later.
    EXPECT_FALSE(first.showTopLevel);
    const TutorialText& second = t.tutorialTexts[1];
    // Every text starts from its own defaults: the arrow index 2 and the pause flag of the first
    // are not carried over.
    EXPECT_EQ(second.arrowIndex, -1);
    EXPECT_EQ(second.scrollPosition, engine::Vec3(3, 0, 0));
    EXPECT_TRUE(second.finishStory);
    EXPECT_FALSE(second.pauseMoodManager);
}

TEST(WenloDefinitionText, VariablesOpenOnTheirKeyAndIgnoreValuesBeforeAny) {
    WenloDefinition d;
    // Each VariableKey opens a new entry even when the name repeats, so "friend" appears twice and
    // "mate" is not added to the first. "orphan" has no entry to go to.
    d.variablesConfig = ConfigText{"variables.txt",
                                   "VariableValue=orphan\nVariableKey=friend\nVariableValue=pal\nVariableValue=\n"
                                   "VariableKey=friend\nVariableValue=mate\n"};
    ASSERT_TRUE(d.Initialize());
    ASSERT_EQ(d.variables.size(), 2u);
    EXPECT_EQ(d.variables[0].name, "friend");
    EXPECT_EQ(d.variables[0].possibleValues, (std::vector<std::string>{"pal", ""}));
    EXPECT_EQ(d.variables[1].possibleValues, std::vector<std::string>{"mate"});
}

TEST(WenloDefinitionText, MissingTextsLeaveEverythingEmpty) {
    WenloDefinition d;
    // A text that was never set is no fault, unlike one that is set and cannot be read.
    EXPECT_TRUE(d.Initialize());
    EXPECT_TRUE(d.tutorial.tutorialID.empty());
    EXPECT_TRUE(d.tutorial.tutorialTexts.empty());
    for (auto level : {MoodLevel::VeryGoodMood, MoodLevel::NeutralMood, MoodLevel::Unset})
        EXPECT_TRUE(d.affirmationText.GetText(level).empty());
    EXPECT_TRUE(d.variables.empty());
}

TEST(WenloDefinitionText, AnUnreadableValueStopsParsingWithAMessageNamingTheLine) {
    WenloDefinition d;
    d.mainConfig = ConfigText{"wenlo/main.txt", "TutorialID=A\nTutorialPlayAlways=sometimes\nTutorialID=B\n"};
    engine::LogCapture log;
    EXPECT_FALSE(d.Initialize());
    EXPECT_EQ(d.tutorial.tutorialID, "A");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "wenlo/main.txt line 2: TutorialPlayAlways"));
}
