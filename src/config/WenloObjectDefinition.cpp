/*
 * Turns one care object's config texts into its ConfigValues and then creates its mini-game.
 * Initialize reads the main text, the effect texts, the variables and the tutorial text in that
 * order, and the first value that fails to parse ends the run before the mini-game is created.
 * Lists are appended to and not cleared first, so a second run would add every entry again.
 */
#include "config/WenloObjectDefinition.h"

#include "config/ConfigLines.h"
#include "config/TutorialKeys.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace wenlo {

// An out-of-range value reads as "Zero", the same fallback ParseMainConfig uses for an
// unrecognised "Chooser" value.
const char* ToString(Chooser chooser) {
    switch (chooser) {
        case Chooser::Zero: return "Zero";
        case Chooser::Random: return "Random";
        case Chooser::Progression: return "Progression";
    }
    return "Zero";
}

bool WenloObjectDefinition::Initialize() {
    if (!ParseConfigs()) return false;
    CreateMiniGame();
    return true;
}

bool WenloObjectDefinition::ParseConfigs() {
    // The || stops at the first failure: later texts are left unread, and what was parsed so far
    // stays in configValues. The variables give no result to test, since their values are kept as
    // plain strings.
    if (!ParseMainConfig() || !ParseEffectConfigs()) return false;
    ParseVariablesConfig();
    return ParseTutorialConfig();
}

void WenloObjectDefinition::CreateMiniGame() {
    // An existing mini-game is kept, so a repeated call adds no second one to the scene.
    if (!miniGameTemplate || miniGame) return;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        // Having no scene does not fail Initialize: miniGame stays null and the parsed values
        // remain usable.
        engine::LogError("Care object " + ID + ": no scene to create its mini-game in");
        return;
    }
    // The template builds a fresh object whose unique_ptr is handed to the scene; only a raw
    // pointer is kept here.
    miniGame = scene->Add(miniGameTemplate(), miniGameParent);
}

bool WenloObjectDefinition::ParseMainConfig() {
    if (!mainConfig) return true;
    ConfigValues& v = configValues;
    ConfigValueReader reader(*mainConfig);
    // Pairs a key with a pointer to the MoodValue member it fills, so one loop serves all five
    // chance keys. "BadMoodWaitStoryChance", for example, writes waitStoryChance.badMoodValue.
    struct ChanceKey {
        std::string_view key;
        float MoodValue::*field;
    };
    static const ChanceKey CHANCE_KEYS[] = {
        {"VeryGoodMoodWaitStoryChance", &MoodValue::veryGoodMoodValue},
        {"GoodMoodWaitStoryChance", &MoodValue::goodMoodValue},
        {"NeutralMoodWaitStoryChance", &MoodValue::neutralMoodValue},
        {"BadMoodWaitStoryChance", &MoodValue::badMoodValue},
        {"VeryBadMoodWaitStoryChance", &MoodValue::veryBadMoodValue},
    };
    for (const ConfigLine& line : SplitConfigLines(mainConfig->text)) {
        const std::string_view key = line.key;
        const std::string value(line.value);
        if (key == "DisplayName") {
            v.displayName = value;
        } else if (key == "Chooser") {
            // Exact and case-sensitive: "random" is not "Random".
            v.chooser = value == "Random" ? Chooser::Random : value == "Progression" ? Chooser::Progression : Chooser::Zero;
        } else if (key == "TimeBetweenUses") {
            reader.Real(line, v.waitTimeBetweenUses);
        } else if (key == "IsDisabled") {
            reader.Bool(line, v.isWaiting);
        } else if (key == "WaitText") {
            // One "WaitText" line adds its text to all five lists, beside the texts from each
            // mood's own key. Starting from empty lists, one "WaitText" and two "GoodMoodWaitText"
            // lines leave three texts for the good mood and one for each other mood.
            for (auto level : {MoodLevel::VeryGoodMood, MoodLevel::GoodMood, MoodLevel::NeutralMood, MoodLevel::BadMood,
                               MoodLevel::VeryBadMood})
                v.waitText.GetText(level).push_back(value);
        } else if (key == "VeryGoodMoodWaitText") {
            v.waitText.veryGoodMoodText.push_back(value);
        } else if (key == "GoodMoodWaitText") {
            v.waitText.goodMoodText.push_back(value);
        } else if (key == "NeutralMoodWaitText") {
            v.waitText.neutralMoodText.push_back(value);
        } else if (key == "BadMoodWaitText") {
            v.waitText.badMoodText.push_back(value);
        } else if (key == "VeryBadMoodWaitText") {
            v.waitText.veryBadMoodText.push_back(value);
        } else {
            // Reached when none of the keys above matched; the flag keeps a chance key found in
            // the table from being reported as unknown.
            bool known = false;
            for (auto& entry : CHANCE_KEYS) {
                if (key != entry.key) continue;
                reader.Real(line, v.waitStoryChance.*entry.field);
                known = true;
            }
            if (!known) reader.Unknown(line);
        }
        // Tested after each line, so parsing ends at the first bad value; what earlier lines set
        // is kept.
        if (!reader.Ok()) return false;
    }
    return true;
}

bool WenloObjectDefinition::ParseEffectConfigs() {
    // All texts append to the same effects list, so its order follows the texts and the "EffectID"
    // lines within them.
    for (const ConfigText& text : effectConfigs)
        if (!ParseEffectConfig(text)) return false;
    return true;
}

bool WenloObjectDefinition::ParseEffectConfig(const ConfigText& text) {
    auto& effects = configValues.effects;
    ConfigValueReader reader(text);
    // Keys act on the effect opened last in this same text.
    bool open = false;
    for (const ConfigLine& line : SplitConfigLines(text.text)) {
        const std::string_view key = line.key;
        // Starts a new effect with the struct's defaults, such as strength 1; the line's own value
        // is not stored.
        if (key == "EffectID") {
            effects.emplace_back();
            open = true;
            continue;
        }
        // The list may already hold effects from an earlier text, so its not being empty proves
        // nothing. If one text ends with effect A and the next begins with "Strength", that line
        // is reported as unknown and A keeps its strength.
        if (!open) {
            reader.Unknown(line);
            continue;
        }
        // Taken anew for each line, because appending an effect may move the others and leave an
        // older reference dangling.
        WenloObjectEffectDefinition& e = effects.back();
        if (key == "Name") e.name = std::string(line.value);
        else if (key == "Strength") reader.Real(line, e.strength);
        else if (key == "RandomFactor") reader.Real(line, e.randomFactor);
        else if (key == "NumEffectiveUses") reader.Int(line, e.numEffectiveUses);
        else if (key == "TimeEffectiveUses") reader.Real(line, e.timeEffectiveUses);
        else if (key == "UsesToNextUpgrade") reader.Int(line, e.usesToNextUpgrade);
        else if (key == "CanRepeat") reader.Bool(line, e.canRepeat);
        else if (key == "VeryGoodMoodText") e.veryGoodMoodText.emplace_back(line.value);
        else if (key == "GoodMoodText") e.goodMoodText.emplace_back(line.value);
        else if (key == "NeutralMoodText") e.neutralMoodText.emplace_back(line.value);
        else if (key == "BadMoodText") e.badMoodText.emplace_back(line.value);
        else if (key == "VeryBadMoodText") e.veryBadMoodText.emplace_back(line.value);
        else reader.Unknown(line);
        if (!reader.Ok()) return false;
    }
    return true;
}

void WenloObjectDefinition::ParseVariablesConfig() {
    if (variablesConfig) ParseVariablesText(*variablesConfig, configValues.variables);
}

bool WenloObjectDefinition::ParseTutorialConfig() {
    if (!tutorialConfig) return true;
    ConfigValues& v = configValues;
    ConfigValueReader reader(*tutorialConfig);
    // Points at the tutorial that the following keys fill; re-taken after each append.
    Tutorial* chosen = nullptr;
    for (const ConfigLine& line : SplitConfigLines(tutorialConfig->text)) {
        // The four named tutorials are single slots, so choosing one again continues with the same
        // object. Each "Story" line instead appends another tutorial: two such lines give two
        // entries, both set to play always.
        if (line.key == "Tutorial") {
            const std::string_view which = line.value;
            if (which == "Introduction") chosen = &v.introductionTutorial;
            else if (which == "Interaction") chosen = &v.interactionTutorial;
            else if (which == "MidInteraction") chosen = &v.midInteractionTutorial;
            else if (which == "PostInteraction") chosen = &v.postInteractionTutorial;
            else if (which == "Story") {
                chosen = &v.storyTutorials.emplace_back();
                chosen->playAlways = true;
            }
            continue;
        }
        // A false result means the key is no tutorial key; a bad value shows in reader.Ok()
        // instead, hence the separate test below.
        if (!ApplyTutorialKey(line, chosen, reader)) reader.Unknown(line);
        if (!reader.Ok()) return false;
    }
    return true;
}

}  // namespace wenlo
