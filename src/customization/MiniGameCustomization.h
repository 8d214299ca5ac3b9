#pragma once
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "config/CustomizationItemType.h"

namespace wenlo {

// How a mini-game learns the look its care object was given: the choice stored on the care
// object's record is looked up in the mini-game's own list of looks, whose entry 0 is the
// default.
class MiniGameCustomization {
public:
    // The choice stored on the record of the care object `definitionID` for this type;
    // empty when there is none.
    static std::string GetChosenID(const std::string& definitionID, CustomizationItemType type);

    // The index of the first entry whose customizationID equals the chosen one (exact text),
    // or 0 when none does. `Entry` has a `customizationID` text.
    template <class Entry>
    static int GetCustomizationIndex(const std::string& definitionID, CustomizationItemType type,
                                     const std::vector<Entry>& customizations) {
        const std::string chosen = GetChosenID(definitionID, type);
        for (size_t i = 0; i < customizations.size(); ++i)
            if (customizations[i].customizationID == chosen) return static_cast<int>(i);
        return 0;
    }

    // The analytics report's entry: `key` to the customizationID at `index` (empty when the
    // index is outside the list).
    template <class Entry>
    static engine::AnalyticsParameters GetReport(const std::string& key, const std::vector<Entry>& customizations,
                                                 int index) {
        std::string id;
        if (index >= 0 && static_cast<size_t>(index) < customizations.size())
            id = customizations[static_cast<size_t>(index)].customizationID;
        return {{key, id}};
    }
};

}  // namespace wenlo
