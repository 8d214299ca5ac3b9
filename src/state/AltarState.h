#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/FileTime.h"
#include "state/SerializableDictionary.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

struct AltarGameDefinition;
struct AltarThingDefinition;

class AltarState {
public:
    struct AltarThing {
        // When it was found.
        int64_t timeUtc = FileTime::Now();
        std::string definitionID;
        std::string memory;
        // False while the thing is kept in the inventory instead of on the shelf.
        bool onAltar = true;
        float x = 0;
        float y = 0;
        int32_t siblingIndex = 0;
        bool isFlipped = false;
        // Index of the note prompt last chosen; 0 is the thing's meaning.
        int32_t prompt = 0;
        // Note text per prompt index.
        SerializableIntStringDictionary personalNotes;

        template <class V>
        void Fields(V& v) {
            v("timeUtc", timeUtc);
            v("definitionID", definitionID);
            v("memory", memory);
            v("onAltar", onAltar);
            v("x", x);
            v("y", y);
            v("siblingIndex", siblingIndex);
            v("isFlipped", isFlipped);
            v("prompt", prompt);
            v("personalNotes", personalNotes);
        }
    };

    // In the order found; never deleted by the game.
    std::vector<AltarThing> altarThings;

    // Finds a thing for the care object `wenloObject` (may be null) and records it: an empty
    // ID picks one at random. Null, with a warning, when nothing could be picked. The pointer
    // lasts until the next thing is recorded.
    AltarThing* InstantiateThing(engine::SceneObject* wenloObject, const std::string& specificThingId);
    // Told of every thing placed by InstantiateThing; the altar rules report it to analytics
    // (AltarRules::Install), which sits above the records.
    static inline std::function<void(const AltarThing& thing, const AltarThingDefinition& definition)> onThingFound;
    // Null when ten draws found nothing that can be found randomly.
    static const AltarThingDefinition* PickRandomThing(const AltarGameDefinition& gameDef);
    // Exact, case-sensitive.
    static const AltarThingDefinition* PickSpecificThing(const AltarGameDefinition& gameDef,
                                                         const std::string& specificThingId);
    // Drops the thing in above the shelf and appends it.
    AltarThing& PlaceThingOnAltar(const AltarGameDefinition& gameDef, AltarThing thing);

    template <class V>
    void Fields(V& v) {
        v("altarThings", altarThings);
    }
};

}  // namespace wenlo
