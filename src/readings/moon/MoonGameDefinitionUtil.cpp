/*
 * Works out which phase and picture belong to the present local time and looks up their
 * definitions. CalculatePhase and CalculateImage both go through IdAtNow, which turns the time
 * into a place in the cycle and scales it to the list's length, so the two lists may differ in
 * length and still follow the same cycle. The IDs they return are what the Find methods and
 * MoonStoneFor take.
 */
#include "readings/moon/MoonGameDefinitionUtil.h"

#include <cmath>
#include <string_view>

#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "platform/Log.h"

namespace wenlo {

namespace {

// 17 March 2018, 00:00 local time: the start of the cycle's index 0.
const engine::DateTime REFERENCE_DATE(2018, 3, 17);
const engine::DateTime DAY_ZERO(1899, 12, 30);

// The field to return is chosen at compile time by the entry type. The logged flag exists once per
// list type, so phases and pictures each get their own warning.
template <class List>
std::string IdAtNow(const List& list, const char* what) {
    if (list.empty()) {
        static bool logged = false;
        if (!logged) engine::LogWarning(std::string("The moon has no ") + what + " definitions; showing none");
        logged = true;
        return {};
    }
    engine::DateTime localNow = WenloUtil::ToLocalDate(WenloUtil::UtcTimeNow());
    int index = MoonGameDefinitionUtil::CalculateIndex(localNow, static_cast<int>(list.size()));
    if constexpr (requires { list[0].phaseDefinitionID; })
        return list[static_cast<size_t>(index)].phaseDefinitionID;
    else
        return list[static_cast<size_t>(index)].imageDefinitionID;
}

}  // namespace

const MoonGameDefinition* MoonGameDefinitionUtil::Definition() {
    DefinitionManager* definitions = DefinitionManager::Instance();
    return definitions ? &definitions->interactionDefinitions.moonGameDefinition : nullptr;
}

// Noon on 31 December 1899 gives 1.5.
double MoonGameDefinitionUtil::DayNumber(engine::DateTime date) {
    return static_cast<double>(date.Ticks() - DAY_ZERO.Ticks()) / static_cast<double>(engine::DateTime::TICKS_PER_DAY);
}

int MoonGameDefinitionUtil::CalculateIndex(engine::DateTime localNow, int count) {
    if (count <= 0) return 0;
    // Single precision on purpose: the phase moves in steps of 2^-8 day, as it always has.
    const float r = static_cast<float>(DayNumber(REFERENCE_DATE));
    const float n = static_cast<float>(DayNumber(localNow));
    const float f = (n - r) / CYCLE_DAYS;
    // Keeps the part of the cycle already passed. At the start of 1 April 2018, 15 days in, f is
    // about 0.508; with 8 entries that scales to 4.06, which gives index 4.
    const float frac = f - std::trunc(f);
    const int index = static_cast<int>(frac * static_cast<float>(count));
    return index < 0 || index >= count ? 0 : index;
}

std::string MoonGameDefinitionUtil::CalculatePhase() {
    const MoonGameDefinition* moon = Definition();
    return moon ? IdAtNow(moon->phaseDefinitions, "phase") : std::string();
}

std::string MoonGameDefinitionUtil::CalculateImage() {
    const MoonGameDefinition* moon = Definition();
    return moon ? IdAtNow(moon->imageDefinitions, "picture") : std::string();
}

const MoonPhaseDefinition* MoonGameDefinitionUtil::FindPhaseDefinition(const std::string& phaseDefinitionID) {
    const MoonGameDefinition* moon = Definition();
    if (!moon) return nullptr;
    const int32_t hash = StringHash(phaseDefinitionID);
    // The first match in list order wins.
    for (const MoonPhaseDefinition& d : moon->phaseDefinitions)
        if (StringHash(d.phaseDefinitionID) == hash) return &d;
    return nullptr;
}

const MoonImageDefinition* MoonGameDefinitionUtil::FindImageDefinition(const std::string& imageDefinitionID) {
    const MoonGameDefinition* moon = Definition();
    if (!moon) return nullptr;
    const int32_t hash = StringHash(imageDefinitionID);
    for (const MoonImageDefinition& d : moon->imageDefinitions)
        if (StringHash(d.imageDefinitionID) == hash) return &d;
    return nullptr;
}

std::string MoonGameDefinitionUtil::MoonStoneFor(const std::string& phaseDefinitionID) {
    static constexpr std::string_view PHASES[] = {
        "Moon_New",  "Moon_WaxingCrescent", "Moon_FirstQuarter", "Moon_WaxingGibbous",
        "Moon_Full", "Moon_WaningGibbous",  "Moon_LastQuarter",  "Moon_WaningCrescent",
    };
    // The ID is cut after it matches a known phase, so the five characters of "Moon_" are sure to
    // be there: "Moon_Full" becomes "Altar_Moonstone_Full".
    for (std::string_view phase : PHASES)
        if (phase == phaseDefinitionID) return "Altar_Moonstone_" + phaseDefinitionID.substr(5);
    return {};
}

}  // namespace wenlo
