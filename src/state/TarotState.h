/*
 * Keeps the tarot readings as plain records; each Fields template hands a visitor the key and a
 * reference for every member, so the same listing serves any visitor that accepts those types.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace wenlo {

class TarotState {
public:
    struct TarotReading {
        int64_t timeUtc = 0;
        std::string cardDefinitionID;
        bool reversed = false;

        template <class V>
        void Fields(V& v) {
            v("timeUtc", timeUtc);
            v("cardDefinitionID", cardDefinitionID);
            v("reversed", reversed);
        }
    };

    // Oldest first, never trimmed.
    std::vector<TarotReading> tarotReadings;

    template <class V>
    void Fields(V& v) {
        v("tarotReadings", tarotReadings);
    }
};

}  // namespace wenlo
