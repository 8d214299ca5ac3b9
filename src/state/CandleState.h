/*
 * Holds the candle entries as plain saved data; each Fields method passes names and members by
 * reference, so one visitor pattern serves both reading and writing.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace wenlo {

enum class CandleEntryType : int32_t { Intention = 0, SomethingToLetGoOf = 1, None = 2 };

class CandleState {
public:
    struct CandleEntry {
        CandleEntryType type = CandleEntryType::Intention;
        // Empty for None.
        std::string text;
        // Not filled in by itself: whoever appends an entry sets the time.
        int64_t timeUtc = 0;

        template <class V>
        void Fields(V& v) {
            v("type", type);
            v("text", text);
            v("timeUtc", timeUtc);
        }
    };

    // Oldest first, never trimmed.
    std::vector<CandleEntry> candleEntries;

    template <class V>
    void Fields(V& v) {
        v("candleEntries", candleEntries);
    }
};

}  // namespace wenlo
