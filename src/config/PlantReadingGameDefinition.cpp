/*
 * Fills the plant's yes and no answers from their texts. Both go through the same parser, which
 * appends each recognised line to a list of that answer in text order. Nothing is cleared
 * beforehand, so a second Initialize would store each line twice.
 */
#include "config/PlantReadingGameDefinition.h"

#include "config/ConfigLines.h"

namespace wenlo {

void PlantReadingGameDefinition::Initialize() {
    ParseConfig(yesReadingDefinition);
    ParseConfig(noReadingDefinition);
}

void PlantReadingGameDefinition::ParseConfig(PlantReadingDefinition& readingDef) {
    if (!readingDef.config) return;
    const ConfigValueReader reader(*readingDef.config);
    // Must stay a reference: the pushes below have to land in the definition, and a copy would be
    // lost at return.
    MoodText& mood = readingDef.readingMoodText;
    for (const ConfigLine& line : SplitConfigLines(readingDef.config->text)) {
        const std::string_view key = line.key;
        std::string value(line.value);
        if (key == "Reading")
            readingDef.readings.push_back(std::move(value));
        else if (key == "VeryGoodMoodText")
            mood.veryGoodMoodText.push_back(std::move(value));
        else if (key == "GoodMoodText")
            mood.goodMoodText.push_back(std::move(value));
        else if (key == "NeutralMoodText")
            mood.neutralMoodText.push_back(std::move(value));
        else if (key == "BadMoodText")
            mood.badMoodText.push_back(std::move(value));
        else if (key == "VeryBadMoodText")
            mood.veryBadMoodText.push_back(std::move(value));
        else
            reader.Unknown(line);
    }
}

}  // namespace wenlo
