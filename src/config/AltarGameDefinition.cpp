/*
 * Fills altar thing definitions from their configuration text. Initialize passes them one by one
 * to ParseConfig, which goes through the lines in order and stores each value by its key. Mood
 * lines go to the text set chosen by the latest Text line, so line order matters. Lists are
 * appended to, so parsing a definition twice would double its entries.
 */
#include "config/AltarGameDefinition.h"

#include <string_view>

#include "config/ConfigLines.h"
#include "platform/Log.h"

namespace wenlo {

namespace {

// A written "\n" (backslash, n) is a line break.
std::string WithLineBreaks(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        // The bounds test keeps a trailing backslash as it is; a backslash before another
        // character also stays.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

// `last` ends up with the latest value, while the list keeps all of them in order.
void AppendMeaning(std::string_view value, std::string& last, std::vector<std::string>& all) {
    last = WithLineBreaks(value);
    all.push_back(last);
}

}  // namespace

bool AltarGameDefinition::Initialize() {
    for (auto& thingDef : thingDefinitions) {
        if (!ParseConfig(thingDef)) {
            engine::LogError("Altar thing " + thingDef.thingDefinitionID + " has a configuration fault");
            // Stops at the first fault: earlier definitions are already filled, later ones stay
            // unparsed.
            return false;
        }
    }
    return true;
}

bool AltarGameDefinition::ParseConfig(AltarThingDefinition& thingDef) {
    // A thing without a configuration is valid and keeps its preset values.
    if (!thingDef.config) return true;
    ConfigValueReader reader(*thingDef.config);
    // Mood lines before any Text line go to the update texts.
    MoodText* target = &thingDef.updateMoodText;
    for (const ConfigLine& line : SplitConfigLines(thingDef.config->text)) {
        const std::string_view key = line.key;
        const std::string value(line.value);
        if (key == "Text") {
            // Any value other than Found selects the update texts.
            target = value == "Found" ? &thingDef.foundMoodText : &thingDef.updateMoodText;
        } else if (key == "VeryGoodMoodText") {
            target->veryGoodMoodText.push_back(value);
        } else if (key == "GoodMoodText") {
            target->goodMoodText.push_back(value);
        } else if (key == "NeutralMoodText") {
            target->neutralMoodText.push_back(value);
        } else if (key == "BadMoodText") {
            target->badMoodText.push_back(value);
        } else if (key == "VeryBadMoodText") {
            target->veryBadMoodText.push_back(value);
        } else if (key == "MoodText") {
            // A line for no particular mood joins all five lists.
            for (auto* list : {&target->veryGoodMoodText, &target->goodMoodText, &target->neutralMoodText,
                               &target->badMoodText, &target->veryBadMoodText})
                list->push_back(value);
        } else if (key == "Tarot") {
            thingDef.tarot = value;
        } else if (key == "Meaning") {
            AppendMeaning(line.value, thingDef.meaning, thingDef.meaningList);
        } else if (key == "ExtendedMeaning") {
            AppendMeaning(line.value, thingDef.extendedMeaning, thingDef.extendedMeaningList);
        } else if (key == "SecondaryMeaning") {
            AppendMeaning(line.value, thingDef.secondaryMeaning, thingDef.secondaryMeaningList);
        } else if (key == "YOffset") {
            reader.Real(line, thingDef.yOffset);
        } else if (key == "Flip") {
            reader.Bool(line, thingDef.flip);
        } else if (key == "RandomFind") {
            reader.Bool(line, thingDef.canBeFoundRandomly);
        } else if (key == "Type") {
            // An unlisted type becomes Default without being reported.
            thingDef.type = value == "Tarot"  ? AltarThingDefinition::AltarThingType::Tarot
                            : value == "Moon" ? AltarThingDefinition::AltarThingType::Moon
                                              : AltarThingDefinition::AltarThingType::Default;
        } else if (key == "Name") {
            thingDef.title = value;
        } else {
            reader.Unknown(line);
        }
    }
    // Asked only after the loop, so one faulty line does not keep the rest from being read.
    return reader.Ok();
}

}  // namespace wenlo
