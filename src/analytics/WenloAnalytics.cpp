/*
 * Builds the parameters of game events and passes them to the analytics service through SendEvent,
 * the one method here that touches the service. A mini-game's start and end each go out twice,
 * once under a common name with the game's name and index, and once under a name that contains the
 * game. The remaining events are a single send each, with enum values written as their names.
 */
#include "analytics/WenloAnalytics.h"

#include "config/ImageShare.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "config/StrengthType.h"

namespace wenlo {

namespace {

// Widens indexes and page numbers so that they all enter the parameters as one integer type.
int64_t Whole(int32_t n) { return static_cast<int64_t>(n); }

}  // namespace

void WenloAnalytics::SendEvent(const std::string& evtName, const Parameters& evtData) {
    if (engine::Analytics* analytics = engine::Services::Current().analytics) analytics->CustomEvent(evtName, evtData);
}

WenloMiniGameInfo WenloAnalytics::GetMiniGameIdInfo(WenloMiniGameId gameId) {
    // A number outside the list is not refused here: it gives "Unknown" with the raw number.
    // MiniGameEventCreate does the refusing.
    return {ToString(gameId), static_cast<int32_t>(gameId)};
}

bool WenloAnalytics::MiniGameEventCreate(WenloMiniGameId gameId, WenloMiniGameEvent& evt) {
    auto n = static_cast<int32_t>(gameId);
    // Accepts 1 to 15. Null has a name in the table but stands for no game, so it sends no
    // mini-game event.
    if (gameId == WenloMiniGameId::Null || n < 0 || n >= WENLO_MINI_GAME_ID_COUNT) return false;
    evt.gameInfo = GetMiniGameIdInfo(gameId);
    evt.data = {{"gameName", evt.gameInfo.name}, {"gameIndex", Whole(evt.gameInfo.index)}};
    return true;
}

void WenloAnalytics::InsertDictionary(Parameters& dst, const Parameters& src) {
    for (const auto& [key, value] : src) {
        if (!dst.emplace(key, value).second)
            engine::LogWarning("WenloAnalytics: the key \"" + key + "\" is already in the event; the repeat is skipped.");
    }
}

void WenloAnalytics::MiniGameStart(WenloMiniGameId gameId) {
    WenloMiniGameEvent evt;
    if (!MiniGameEventCreate(gameId, evt)) return;
    SendEvent("MiniGameStart", evt.data);
    // Candle, for example, gives "MiniGameCandleStart". No parameters are needed, since the name
    // already identifies the game.
    SendEvent("MiniGame" + evt.gameInfo.name + "Start");
}

void WenloAnalytics::MiniGameEnd(WenloMiniGameId gameId, double playDuration,
                                 const std::optional<Parameters>& customizationSettings) {
    WenloMiniGameEvent evt;
    if (!MiniGameEventCreate(gameId, evt)) return;
    Parameters end{{"playDuration", playDuration}};
    // The measured time is already in place, so a setting that is also called playDuration is
    // logged and skipped.
    if (customizationSettings) InsertDictionary(end, *customizationSettings);
    // The settings are kept in their own set because the second event goes out without gameName
    // and gameIndex. A setting called gameName would be dropped from the first event but stay in
    // the second.
    InsertDictionary(evt.data, end);
    SendEvent("MiniGameEnd", evt.data);
    SendEvent("MiniGame" + evt.gameInfo.name + "End", end);
}

void WenloAnalytics::BedroomEnd(double playDuration, const std::optional<Parameters>& customizationSettings) {
    Parameters data{{"playDuration", playDuration}};
    if (customizationSettings) InsertDictionary(data, *customizationSettings);
    SendEvent("BedroomEnd", data);
}

void WenloAnalytics::ObjectUnlock(const std::string& objectId, WenloMiniGameId gameId) {
    WenloMiniGameInfo info = GetMiniGameIdInfo(gameId);
    SendEvent("ObjectUnlock", {{"objectId", objectId}, {"gameName", info.name}, {"gameIndex", Whole(info.index)}});
}

void WenloAnalytics::AltarThingFound(const std::string& thingId, const std::string& thingType) {
    SendEvent("AltarThingFound", {{"thingId", thingId}, {"thingType", thingType}});
}

void WenloAnalytics::AltarThingMoved() { SendEvent("AltarThingMoved"); }

void WenloAnalytics::AltarNoteWritten() { SendEvent("AltarNoteWritten"); }

// The three candle methods share one event name; the text value tells only which kind of text it
// was, not what was written.
void WenloAnalytics::CandleIntention() { SendEvent("CandleText", {{"text", std::string("Intention")}}); }

void WenloAnalytics::CandleSomethingToLetGoOf() {
    SendEvent("CandleText", {{"text", std::string("SomethingToLetGoOf")}});
}

void WenloAnalytics::CandleNoText() { SendEvent("CandleText", {{"text", std::string("None")}}); }

// The enum needs its namespace here, because inside the class the plain name means this method.
void WenloAnalytics::ImageShare(wenlo::ImageShare type) {
    SendEvent("ImageShare", {{"source", std::string(ToString(type))}});
}

void WenloAnalytics::TutorialDone(const std::string& tutorialId) {
    SendEvent("TutorialDone", {{"tutorialId", tutorialId}});
}

void WenloAnalytics::JournalNewPage(int32_t pageNumber) {
    SendEvent("JournalNewPage", {{"pageNumber", Whole(pageNumber)}});
}

void WenloAnalytics::JournalRemovePage(int32_t pageNumber, StrengthType strength) {
    SendEvent("JournalNewPage", {{"pageNumber", Whole(pageNumber)}, {"strength", std::string(ToString(strength))}});
}

void WenloAnalytics::PromptSelected(StrengthLevel narrativePhase, StrengthType strength) {
    SendEvent("JournalNewPage", {{"narrativePhase", std::string(ToString(narrativePhase))},
                                 {"strength", std::string(ToString(strength))}});
}

void WenloAnalytics::PrivacyAccept() { SendEvent("PrivacyAccept"); }

}  // namespace wenlo
