/*
 * Supplies the paces and words of the breathing game and finds a pace by name. Load puts the
 * shipped patterns in place first and then lets a config text replace them through Parse. Parse
 * works on local copies and gathers every fault it meets, and it commits only if there are none,
 * so a config is taken whole or not at all.
 */
#include "games/calm/plantbreathe/PlantBreatheGameDefinition.h"

#include "config/ConfigLines.h"
#include "config/StringHash.h"
#include "platform/Log.h"

namespace wenlo {

std::vector<PlantBreatheGameDefinition::PatternDefinition> PlantBreatheGameDefinition::DefaultPatterns() {
    // Seconds to breathe in, hold and breathe out. A hold of 0 means that the phase is skipped.
    return {{"Calm", 4, 0, 6}, {"Focus", 4, 4, 4}, {"Sleep", 4, 7, 8}};
}

// An empty result means that the text was accepted. Otherwise nothing in the definition has
// changed, and each entry gives the text's name, the line and the problem.
std::vector<std::string> PlantBreatheGameDefinition::Parse(const ConfigText& text) {
    std::vector<std::string> faults;
    std::vector<PatternDefinition> read;
    // Runs parallel to `read`: openedAt[i] is the line where pattern i began, so the later checks
    // can point to it.
    std::vector<int> openedAt;
    // Start from the current words, so a text that leaves one out keeps it.
    std::string inWord = breatheInWord, holdWord = holdBreathWord, outWord = breatheOutWord;
    auto fault = [&](int line, const std::string& message) {
        faults.push_back(text.name + ":" + std::to_string(line) + ": " + message);
    };

    for (const ConfigLine& line : SplitConfigLines(text.text)) {
        const std::string key(line.key);
        if (key == "Pattern") {
            read.push_back({std::string(line.value)});
            openedAt.push_back(line.number);
            continue;
        }
        if (key == "BreatheInWord" || key == "HoldBreathWord" || key == "BreatheOutWord") {
            std::string& word = key == "BreatheInWord" ? inWord : key == "HoldBreathWord" ? holdWord : outWord;
            word = std::string(line.value);
            if (word.empty()) fault(line.number, key + " is empty");
            continue;
        }
        // A pointer to the member to fill, so the three time keys share the parsing and checks
        // below. Null marks a key that is not known.
        float PatternDefinition::*field = key == "BreatheInTime"    ? &PatternDefinition::breatheInTime
                                          : key == "HoldBreathTime" ? &PatternDefinition::holdBreathTime
                                          : key == "BreatheOutTime" ? &PatternDefinition::breatheOutTime
                                                                    : nullptr;
        if (!field) {
            fault(line.number, "unknown key " + key);
            continue;
        }
        // Times belong to the latest Pattern line, and read.back() below needs at least one entry.
        if (read.empty()) {
            fault(line.number, key + " comes before any Pattern");
            continue;
        }
        float value = 0;
        if (!ParseConfigReal(line.value, value)) {
            fault(line.number, key + " is not a number: \"" + std::string(line.value) + "\"");
            continue;
        }
        read.back().*field = value;
        // A phase of no length would never end, or would flash the plant open and shut.
        if (field != &PatternDefinition::holdBreathTime && !(value > 0))
            fault(line.number, key + " must be more than 0 seconds");
    }

    // Runs after the whole text is read, because a pattern's times may come in any order. The hold
    // is left out of the check, so a pattern need not give one. A time written as 0 is reported
    // twice, at its own line and at the pattern's.
    for (size_t i = 0; i < read.size(); ++i) {
        if (!(read[i].breatheInTime > 0)) fault(openedAt[i], "pattern " + read[i].name + " has no BreatheInTime");
        if (!(read[i].breatheOutTime > 0)) fault(openedAt[i], "pattern " + read[i].name + " has no BreatheOutTime");
    }
    for (const char* name : PATTERN_NAMES) {
        bool found = false;
        for (const auto& p : read) found = found || p.name == name;
        if (!found) fault(0, std::string("no pattern is named ") + name);
    }
    if (faults.empty()) {
        patterns = std::move(read);
        breatheInWord = inWord;
        holdBreathWord = holdWord;
        breatheOutWord = outWord;
    }
    return faults;
}

void PlantBreatheGameDefinition::Load(const OptionalConfigText& text) {
    // Set before parsing, so that a missing or faulty text leaves these in force.
    patterns = DefaultPatterns();
    if (!text) {
        engine::LogWarning(std::string("Breathing plant: no ") + CONFIG + "; using the shipped paces");
        return;
    }
    const std::vector<std::string> faults = Parse(*text);
    for (const std::string& f : faults) engine::LogError("Breathing plant: " + f);
    if (!faults.empty()) engine::LogWarning("Breathing plant: using the shipped paces and words");
}

// Compares hashes of the names and returns the first match, or null. The pointer leads into
// `patterns`, so loading again makes it invalid.
const PlantBreatheGameDefinition::PatternDefinition* PlantBreatheGameDefinition::FindPattern(
    std::string_view name) const {
    const int32_t hash = StringHash(name);
    for (const auto& p : patterns)
        if (StringHash(p.name) == hash) return &p;
    return nullptr;
}

}  // namespace wenlo
