/*
 * Draws random texts from an altar thing's meaning lists and joins them into the one it shows.
 * ComposeDefaultMeaning takes a meaning first and then at most one further text, each by way of
 * GetRandomElementFromList. Since the draws share one generator, their order and number decide
 * what a seeded run picks.
 */
#include "config/AltarThingDefinition.h"

#include "platform/Random.h"
#include "platform/Services.h"

namespace wenlo {

const char* ToString(AltarThingDefinition::AltarThingType type) {
    switch (type) {
        case AltarThingDefinition::AltarThingType::Default: return "Default";
        case AltarThingDefinition::AltarThingType::Tarot: return "Tarot";
        case AltarThingDefinition::AltarThingType::Moon: return "Moon";
    }
    return "Default";
}

std::string AltarThingDefinition::GetRandomElementFromList(const std::vector<std::string>& list) {
    if (list.empty()) return {};
    // The game's one generator, so a seeded run picks the same meanings every time.
    engine::Random* random = engine::Services::Current().random;
    // Range has to leave its upper bound out, or the index could equal the list's size. Without a
    // generator the first text is taken.
    int index = random ? random->Range(0, static_cast<int>(list.size())) : 0;
    return list[static_cast<size_t>(index)];
}

std::string AltarThingDefinition::GetRandomMeaning(bool usePrimaryMeaning) const {
    std::string m = GetRandomElementFromList(meaningList);
    if (type == AltarThingType::Tarot && !usePrimaryMeaning) m = AddReverseClassifier(m);
    return m;
}

std::string AltarThingDefinition::AddReverseClassifier(const std::string& meaning) const {
    static const std::string REVERSED = " Reversed";
    if (meaning.empty()) return meaning;
    // For example, "Rest. Sleep well." becomes "Rest Reversed. Sleep well."
    size_t dot = meaning.find('.');
    if (dot == std::string::npos) return meaning + REVERSED;
    return meaning.substr(0, dot) + REVERSED + meaning.substr(dot);
}

std::string AltarThingDefinition::GetRandomExtendedMeaning() const {
    return GetRandomElementFromList(extendedMeaningList);
}

std::string AltarThingDefinition::ComposeDefaultMeaning(bool usePrimaryMeaning) const {
    std::string m = GetRandomMeaning(usePrimaryMeaning);
    // A primary meaning without extended texts falls through to the secondary list, so the two
    // extras are never joined together.
    if (usePrimaryMeaning && !extendedMeaningList.empty()) {
        m += ' ';
        m += GetRandomExtendedMeaning();
    } else if (!secondaryMeaningList.empty()) {
        m += ' ';
        m += GetRandomSecondaryMeaning();
    }
    return m;
}

std::string AltarThingDefinition::GetRandomSecondaryMeaning() const {
    return GetRandomElementFromList(secondaryMeaningList);
}

}  // namespace wenlo
