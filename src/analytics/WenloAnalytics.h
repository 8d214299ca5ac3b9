#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "analytics/WenloMiniGameId.h"
#include "platform/Analytics.h"

namespace wenlo {

enum class ImageShare : int32_t;
enum class StrengthType : int32_t;
enum class StrengthLevel : int32_t;

struct WenloMiniGameInfo {
    // The name of the WenloMiniGameId value.
    std::string name;
    int32_t index = 0;
};

struct WenloMiniGameEvent {
    WenloMiniGameInfo gameInfo;
    engine::AnalyticsParameters data;
};

// Turns game events into custom events of the platform's analytics service. Whether the
// service records anything is its own business (the player's consent); sending never fails
// from the caller's point of view.
class WenloAnalytics {
public:
    using Parameters = engine::AnalyticsParameters;

    // Does nothing when no analytics service is installed.
    static void SendEvent(const std::string& evtName, const Parameters& evtData = {});

    static WenloMiniGameInfo GetMiniGameIdInfo(WenloMiniGameId gameId);
    // False (and nothing filled) for Null or a number outside the list.
    static bool MiniGameEventCreate(WenloMiniGameId gameId, WenloMiniGameEvent& evt);
    // Adds each entry of src to dst. A key already in dst is a caller's fault: it is logged
    // and skipped, and dst keeps its value.
    static void InsertDictionary(Parameters& dst, const Parameters& src);

    static void MiniGameStart(WenloMiniGameId gameId);
    // playDuration in seconds, summed over every round of the use.
    static void MiniGameEnd(WenloMiniGameId gameId, double playDuration,
                            const std::optional<Parameters>& customizationSettings);
    // playDuration: seconds in the room since the last interaction began.
    static void BedroomEnd(double playDuration, const std::optional<Parameters>& customizationSettings);
    // Sent for objects without a mini-game too ("Null", 0).
    static void ObjectUnlock(const std::string& objectId, WenloMiniGameId gameId);
    static void AltarThingFound(const std::string& thingId, const std::string& thingType);
    static void AltarThingMoved();
    static void AltarNoteWritten();
    static void CandleIntention();
    static void CandleSomethingToLetGoOf();
    static void CandleNoText();
    static void ImageShare(wenlo::ImageShare type);
    static void TutorialDone(const std::string& tutorialId);
    static void JournalNewPage(int32_t pageNumber);
    // Reported under the page-creation event name; only the parameters tell them apart.
    static void JournalRemovePage(int32_t pageNumber, StrengthType strength);
    static void PromptSelected(StrengthLevel narrativePhase, StrengthType strength);
    static void PrivacyAccept();
};

}  // namespace wenlo
