#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/FileTime.h"
#include "state/SerializableDictionary.h"

namespace wenlo {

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

    template <class V>
    void Fields(V& v) {
        v("altarThings", altarThings);
    }
};

}  // namespace wenlo
