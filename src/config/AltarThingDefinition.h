#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfigText.h"
#include "config/MoodText.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace wenlo {

// One thing that can stand on the altar: a tarot card, a moonstone or a random find.
struct AltarThingDefinition {
    enum class AltarThingType : int32_t { Default = 0, Tarot = 1, Moon = 2 };

    // For a tarot card, the card's own ID.
    std::string thingDefinitionID;
    OptionalConfigText config;
    engine::Sprite sprite;
    engine::Color color = engine::Color::White();
    std::string title;
    // Shown when the thing is found.
    MoodText foundMoodText;
    // Read and kept; nothing shows it.
    MoodText updateMoodText;
    // The last value read, and every value read.
    std::string meaning;
    std::vector<std::string> meaningList;
    std::string extendedMeaning;
    std::vector<std::string> extendedMeaningList;
    std::string secondaryMeaning;
    std::vector<std::string> secondaryMeaningList;
    // The related tarot card's name, for the detail view.
    std::string tarot;
    // Local units, scaled with the thing.
    float yOffset = 0;
    // A new find starts flipped.
    bool flip = false;
    bool canBeFoundRandomly = true;
    AltarThingType type = AltarThingType::Default;

    // A reversed tarot card (usePrimaryMeaning false) names itself reversed.
    std::string GetRandomMeaning(bool usePrimaryMeaning) const;
    // " Reversed" goes in front of the first "."; a text without one gets it at the end, and
    // an empty text stays empty.
    std::string AddReverseClassifier(const std::string& meaning) const;
    std::string GetRandomExtendedMeaning() const;
    // The text a placed thing shows as its meaning (its note under key 0): a meaning, then an
    // extended meaning when the primary one is asked for and there is one, else a secondary
    // meaning when there is one. usePrimaryMeaning is false only for a reversed tarot card.
    std::string ComposeDefaultMeaning(bool usePrimaryMeaning) const;
    std::string GetRandomSecondaryMeaning() const;
    // Empty for an empty list.
    static std::string GetRandomElementFromList(const std::vector<std::string>& list);
};

const char* ToString(AltarThingDefinition::AltarThingType type);

}  // namespace wenlo
