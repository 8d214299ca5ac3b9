#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/DefinitionManager.h"
#include "support/RunGame.h"
#include "support/ShippedTutorials.h"

using namespace wenlo;
using namespace wenlo::test;

namespace {

AbsenceText ShippedAbsenceText() {
    return WithShippedDefinitions([](const DefinitionManager& d) { return d.wenloDefinition.absenceText; });
}

// Whether `said` is one of the lines, a [variable] standing for any words.
bool IsOneOf(const std::string& said, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const size_t open = line.find('['), close = line.find(']');
        if (open == std::string::npos || close == std::string::npos) {
            if (said == line) return true;
            continue;
        }
        const std::string before = line.substr(0, open), after = line.substr(close + 1);
        if (said.size() >= before.size() + after.size() && said.starts_with(before) && said.ends_with(after))
            return true;
    }
    return false;
}

}  // namespace

// After a first run, the player leaves and returns after different absences: each return's
// first line fits how long it was, and the mood's own line follows it.
TEST(AbsenceGreetingRunner, TheFirstLineAfterTimeAwayFitsHowLongItWas) {
    const AbsenceText text = ShippedAbsenceText();
    struct Case {
        const char* name;
        long long seconds;
        const std::vector<std::string>* lines;
    };
    const std::vector<Case> cases = {
        {"ten minutes", 600, nullptr},       {"two hours", 7200, &text.hourText},
        {"two days", 2 * 86400, &text.dayText}, {"ten days", 10 * 86400, &text.weekText},
        {"two months", 60 * 86400, &text.monthText}, {"a year and more", 400 * 86400, &text.yearText},
        {"the clock set back a day", -86400, nullptr}};
    for (const Case& c : cases)
        if (c.lines) {
            ASSERT_GE(c.lines->size(), 4u) << c.name << ": the content holds a few lines";
        }

    std::string script = "wait 0.5\n";
    for (int i = 0; i < 8; ++i) script += "key return\nwait 0.5\n";
    for (const Case& c : cases) {
        script += "pause\nclock " + std::string(c.seconds < 0 ? "-" : "+") + std::to_string(std::llabs(c.seconds)) +
                  "\nresume\nwait 0.6\ndump flow\n";
        // Through the greeting, the mood's line and whatever a new day brings; a key while a
        // line is still typing only completes it.
        for (int i = 0; i < 8; ++i) script += "key return\nwait 1\n";
    }
    auto run = RunGame(script, {.now = "2026-03-01T09:00:00Z"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto dumps = JsonLines(run.out);
    ASSERT_EQ(dumps.size(), cases.size()) << run.out;
    std::vector<std::string> all;
    for (auto* band : {&text.hourText, &text.dayText, &text.weekText, &text.monthText, &text.yearText})
        all.insert(all.end(), band->begin(), band->end());
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string said = dumps[i]["tutorialText"];
        SCOPED_TRACE(cases[i].name + std::string(": ") + said);
        EXPECT_FALSE(said.empty()) << "a welcome is given";
        if (cases[i].lines) EXPECT_TRUE(IsOneOf(said, *cases[i].lines));
        else EXPECT_FALSE(IsOneOf(said, all)) << "no greeting for time away under an hour";
    }
}
