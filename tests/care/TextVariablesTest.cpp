/*
 * Pins how bracketed names in lines are filled: first the bare text replacement, then the drawing
 * of values for an object and for the companion, then whole spoken lines. Tests write variable
 * definitions into the object "plant" or into the DefinitionManager singleton, trigger a draw, and
 * read back currentVariables or the finished text. Drawn values stay in the state between updates,
 * so a test that wants a new draw resets them, moves the clock on or goes through a call that
 * redraws.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CareTestSupport.h"
#include "care/WenloUtil.h"
#include "platform/Log.h"

using namespace wenlo;
using wenlo::test::CareRoom;
using wenlo::test::EffectWithLines;

namespace {

struct TextVariables : ::testing::Test, CareRoom {
    WenloObjectDefinition& definition = AddCareObject("plant", {EffectWithLines("Plant")});
    WenloObjectState& Plant() { return State("plant"); }
    void Variables(std::vector<VariableDefinition> variables) { definition.configValues.variables = std::move(variables); }
    std::string Value(const std::vector<StringVariable>& variables, const std::string& name) {
        for (auto& v : variables)
            if (v.name == name) return v.value;
        // Differs from an empty string, so a variable that was never drawn cannot pass for one
        // drawn as nothing.
        return "<missing>";
    }
};

}  // namespace

TEST(FormatText, ReplacesEveryBracketedNameExactly) {
    struct Case {
        const char* text;
        std::vector<StringVariable> variables;
        const char* expected;
    };
    // Variables are applied one after another in list order. "[a]" becomes "[b]" in a's turn and
    // "two" in b's; with the naming reversed, a's turn is already over when "[a]" appears, so it
    // stays.
    const Case cases[] = {
        {"[x] and [x]", {{"x", "y"}}, "y and y"},
        {"[X] stays", {{"x", "y"}}, "[X] stays"},
        {"[unknown] stays", {{"x", "y"}}, "[unknown] stays"},
        {"no variables", {}, "no variables"},
        // A value naming a later variable is filled by it, an earlier one is not.
        {"[a]", {{"a", "[b]"}, {"b", "two"}}, "two"},
        {"[b]", {{"a", "one"}, {"b", "[a]"}}, "[a]"},
        // A value naming its own variable is not replaced again.
        {"[a]", {{"a", "[a][a]"}}, "[a][a]"},
        {"[a]", {{"a", ""}}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StringVariable::FormatText(c.text, c.variables), c.expected) << c.text;
}

TEST_F(TextVariables, AOneEntryListAlwaysGivesThatEntryFormatted) {
    std::vector<StringVariable> variables{{"pet", "cat"}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(WenloUtil::ChooseText({"my [pet]"}, variables), "my cat");
    EXPECT_EQ(WenloUtil::ChooseText({}, variables), "");
}

TEST_F(TextVariables, AnObjectsVariablesAreDistinctAndLastAWeek) {
    // Two variables share the same two values, so a distinct draw must give them opposite ones.
    // Independent even draws would collide half the time, and twenty rounds would miss that about
    // once in a million.
    Variables({{"a", {"red", "green"}}, {"b", {"red", "green"}}});
    for (int i = 0; i < 20; ++i) {
        Plant().ResetVariables();
        Plant().UpdateVariables(definition);
        EXPECT_NE(Value(Plant().currentVariables, "a"), Value(Plant().currentVariables, "b"));
    }
    auto drawn = Plant().currentVariables;
    // Exactly seven days: the age has to exceed a week before the values are drawn again.
    AdvanceSeconds(7 * 86400);
    Plant().UpdateVariables(definition);
    EXPECT_EQ(Plant().currentVariables, drawn) << "seven days old is not yet due";
    bool changed = false;
    // Only red/green and green/red are possible, so a due redraw may repeat the old pair; the loop
    // goes on until one differs.
    for (int i = 0; i < 20 && !changed; ++i) {
        AdvanceSeconds(9 * 86400);
        Plant().UpdateVariables(definition);
        changed = !(Plant().currentVariables == drawn);
    }
    EXPECT_TRUE(changed);
}

TEST_F(TextVariables, WhenNoDistinctValueIsLeftAValueRepeatsWithAWarning) {
    Variables({{"first", {"a", "b"}}, {"second", {"a"}}});
    std::set<std::string> seconds;
    int warnings = 0;
    for (int i = 0; i < 30; ++i) {
        // Created anew in each round, so the count below covers that round's warnings alone.
        engine::LogCapture log;
        Plant().ResetVariables();
        Plant().UpdateVariables(definition);
        std::string first = Value(Plant().currentVariables, "first");
        std::string second = Value(Plant().currentVariables, "second");
        EXPECT_EQ(second, "a");
        if (first == "a") {
            ++warnings;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no distinct value left for variable second"));
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        }
    }
    EXPECT_GT(warnings, 0) << "the seeded draws reach the repeat";
}

TEST_F(TextVariables, AVariableWithoutValuesReadsAsNothing) {
    // A known variable with no values removes its brackets, whereas an unknown name is left
    // standing in the text.
    Variables({{"empty", {}}});
    Plant().UpdateVariables(definition);
    EXPECT_EQ(Plant().ChooseText({"a[empty]b"}), "ab");

    DefinitionManager::Instance()->wenloDefinition.variables = {{"nothing", {}}};
    Companion().UpdateVariables(DefinitionManager::Instance()->wenloDefinition);
    EXPECT_EQ(WenloUtil::ChooseText({"x[nothing]y"}), "xy");
}

TEST_F(TextVariables, TheCompanionRedrawsItsVariablesForEveryAffirmation) {
    DefinitionManager::Instance()->wenloDefinition.variables = {{"word", {"one", "two", "three"}}};
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) seen.insert(WenloManager::ChooseText({"[word]"}));
    EXPECT_EQ(seen, (std::set<std::string>{"one", "two", "three"}));
    EXPECT_EQ(WenloUtil::ChooseText({"[word]"}), Value(Companion().currentVariables, "word"))
        << "other lines use the values as last drawn";
}

TEST_F(TextVariables, TheCompanionsVariablesAreDrawnWhenTheRoomStarts) {
    DefinitionManager::Instance()->wenloDefinition.variables = {{"name", {"Wen"}}};
    // With nothing drawn, "[name]" would stay as it is, so "Wen" can only come from the new
    // manager's start during Step.
    Companion().currentVariables.clear();
    auto fresh = std::make_unique<engine::SceneObject>("SecondManager");
    AddWenloManager(*fresh);
    scene->Add(std::move(fresh));
    Step();
    EXPECT_EQ(WenloUtil::ChooseText({"hello [name]"}), "hello Wen");
}

TEST_F(TextVariables, AWaitingLineUsesTheObjectsVariablesEvenBeforeAnyUse) {
    definition.configValues.isWaiting = true;
    definition.configValues.waitText.veryBadMoodText = {"The [leaf] droops"};
    Variables({{"leaf", {"fern"}}});
    Plant().TryStartWenlo(nullptr);
    EXPECT_EQ(SpokenLine(), "The fern droops");
}

TEST_F(TextVariables, ALineAfterAUseUsesTheObjectsVariables) {
    definition.configValues.effects[0].veryBadMoodText = {"The [leaf] stirs"};
    Variables({{"leaf", {"ivy"}}});
    // Without a mini game the use goes straight to its line within the call, so no frame has to be
    // stepped.
    definition.miniGame = nullptr;
    Plant().TryStartWenlo(nullptr);
    EXPECT_EQ(SpokenLine(), "The ivy stirs");
}
