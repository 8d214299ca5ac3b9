#pragma once
#include <string>

#include "platform/DateTime.h"

namespace wenlo {

struct MoonGameDefinition;
struct MoonImageDefinition;
struct MoonPhaseDefinition;

// Tonight's moon, from the local date and time alone.
class MoonGameDefinitionUtil {
public:
    // Days in the cycle, as a single-precision constant.
    static constexpr float CYCLE_DAYS = 29.53f;

    // The loaded definition, or null without a definition manager.
    static const MoonGameDefinition* Definition();

    // The ID of the current phase or picture; empty (logged once) when the list is empty.
    static std::string CalculatePhase();
    static std::string CalculateImage();
    // Index into a cycle list of `count` entries at a local date and time. Every moment before
    // the reference date, and a list of 0 entries, gives 0.
    static int CalculateIndex(engine::DateTime localNow, int count);
    // Days since 30 December 1899 (the OLE Automation date), fractional.
    static double DayNumber(engine::DateTime date);

    // By the hash of the ID; null when there is none.
    static const MoonPhaseDefinition* FindPhaseDefinition(const std::string& phaseDefinitionID);
    static const MoonImageDefinition* FindImageDefinition(const std::string& imageDefinitionID);

    // The altar's moonstone for a phase; empty for a phase the game does not know.
    static std::string MoonStoneFor(const std::string& phaseDefinitionID);
};

}  // namespace wenlo
