#pragma once
#include <cstdint>

namespace wenlo {

struct TarotCardDefinition;
struct TarotGameDefinition;

// Card lookups in the current game's decks. IDs are passed as their 32-bit string hash
// (StringHash), as every definition lookup takes them.
class TarotGameDefinitionUtil {
public:
    // The first card of deck number `customizationIndex` with this ID, or null.
    static const TarotCardDefinition* FindCardDefinitionByCustomizationIndex(int customizationIndex,
                                                                             int32_t cardDefinitionID);
    // The first card with this ID in the first deck with this customization ID, or null.
    static const TarotCardDefinition* FindCardDefinitionByCustomizationID(int32_t customizationID,
                                                                          int32_t cardDefinitionID);

    // The same lookups in a given definition, for callers that hold one.
    static const TarotCardDefinition* FindCardDefinitionByCustomizationIndex(const TarotGameDefinition& definition,
                                                                             int customizationIndex,
                                                                             int32_t cardDefinitionID);
    static const TarotCardDefinition* FindCardDefinitionByCustomizationID(const TarotGameDefinition& definition,
                                                                          int32_t customizationID,
                                                                          int32_t cardDefinitionID);

    // The shipped game's definition, or null when there is no definition manager.
    static const TarotGameDefinition* Current();
};

}  // namespace wenlo
