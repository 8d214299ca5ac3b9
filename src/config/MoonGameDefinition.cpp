/*
 * Fills the moon phases from their configuration texts, one key and value at a time. A repeated
 * PhaseTitle overwrites the earlier one, while themes and mood lines are appended in text order.
 * The lists are not cleared first, so a second Initialize would store each of their lines twice.
 */
#include "config/MoonGameDefinition.h"

#include "config/ConfigLines.h"

namespace wenlo {

void MoonGameDefinition::Initialize() {
    for (MoonPhaseDefinition& phaseDef : phaseDefinitions) ParseConfig(phaseDef);
}

void MoonGameDefinition::ParseConfig(MoonPhaseDefinition& phaseDef) {
    if (!phaseDef.config) return;
    const ConfigValueReader reader(*phaseDef.config);
    for (const ConfigLine& line : SplitConfigLines(phaseDef.config->text)) {
        const std::string_view key = line.key;
        // An own copy, so that the one matching branch can move it into the phase; Unknown gets
        // the line itself instead.
        std::string value(line.value);
        if (key == "PhaseTitle")
            phaseDef.phaseTitle = std::move(value);
        else if (key == "Themes")
            phaseDef.themes.push_back(std::move(value));
        else if (key == "VeryGoodMoodText")
            phaseDef.phaseMoodText.veryGoodMoodText.push_back(std::move(value));
        else if (key == "GoodMoodText")
            phaseDef.phaseMoodText.goodMoodText.push_back(std::move(value));
        else if (key == "NeutralMoodText")
            phaseDef.phaseMoodText.neutralMoodText.push_back(std::move(value));
        else if (key == "BadMoodText")
            phaseDef.phaseMoodText.badMoodText.push_back(std::move(value));
        else if (key == "VeryBadMoodText")
            phaseDef.phaseMoodText.veryBadMoodText.push_back(std::move(value));
        else
            reader.Unknown(line);
    }
}

}  // namespace wenlo
