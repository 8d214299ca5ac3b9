/*
 * Loads the companion's main text and its text variables into the definition's lists. Initialize
 * stops when the main text holds a bad value, so the variables are then not read; a text that is
 * not set counts as success. Lists are appended to, so a second call would add every line again.
 */
#include "config/WenloDefinition.h"

#include "config/ConfigLines.h"
#include "config/TutorialKeys.h"

namespace wenlo {

bool WenloDefinition::Initialize() {
    if (!ParseMainConfig()) return false;
    ParseVariablesConfig();
    return true;
}

bool WenloDefinition::ParseMainConfig() {
    if (!mainConfig) return true;
    ConfigValueReader reader(*mainConfig);
    for (const ConfigLine& line : SplitConfigLines(mainConfig->text)) {
        const std::string_view key = line.key;
        // Each matching line adds one variant, so two "WelcomeBackDayText" lines leave two more
        // entries in dayText. A key that matches none of these is offered to the tutorial and only
        // then reported as unknown.
        if (key == "AffirmationVeryGoodMoodText") affirmationText.veryGoodMoodText.emplace_back(line.value);
        else if (key == "AffirmationGoodMoodText") affirmationText.goodMoodText.emplace_back(line.value);
        else if (key == "AffirmationNeutralMoodText") affirmationText.neutralMoodText.emplace_back(line.value);
        else if (key == "AffirmationBadMoodText") affirmationText.badMoodText.emplace_back(line.value);
        else if (key == "AffirmationVeryBadMoodText") affirmationText.veryBadMoodText.emplace_back(line.value);
        else if (key == "WelcomeBackHourText") absenceText.hourText.emplace_back(line.value);
        else if (key == "WelcomeBackDayText") absenceText.dayText.emplace_back(line.value);
        else if (key == "WelcomeBackWeekText") absenceText.weekText.emplace_back(line.value);
        else if (key == "WelcomeBackMonthText") absenceText.monthText.emplace_back(line.value);
        else if (key == "WelcomeBackYearText") absenceText.yearText.emplace_back(line.value);
        else if (!ApplyTutorialKey(line, &tutorial, reader)) reader.Unknown(line);
        if (!reader.Ok()) return false;
    }
    return true;
}

void WenloDefinition::ParseVariablesConfig() {
    if (variablesConfig) ParseVariablesText(*variablesConfig, variables);
}

}  // namespace wenlo
