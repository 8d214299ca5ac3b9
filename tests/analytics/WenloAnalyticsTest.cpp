/*
 * Checks the exact events, names, parameters and value types that each WenloAnalytics call sends.
 * A call runs against a fresh FakeServices whose recording analytics keeps the events, and Sent
 * turns them into text through Describe, so a whole event can be compared as one string. Further
 * tests cover ids outside the list, parameters whose key is already taken, and a missing analytics
 * service.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "analytics/WenloAnalytics.h"
#include "config/ImageShare.h"
#include "platform/Log.h"
#include "platform/fakes/FakeServices.h"
#include "config/StrengthType.h"

using namespace wenlo;
using engine::AnalyticsParameters;

namespace {

// One event as text, with the type of every value: 13i is a whole number, 12.5d a double.
std::string Describe(const std::string& name, const AnalyticsParameters& parameters) {
    std::string out = name + "{";
    bool first = true;
    // The expected texts rely on the parameters coming out sorted by key, whatever order they were
    // given in. TAROT_SETTINGS names the reversals first, yet tarotDeck is written first.
    for (const auto& [key, value] : parameters) {
        if (!first) out += ",";
        first = false;
        out += key + "=";
        // get_if gives null for any type but the one held, so at most one of these branches
        // writes. The suffixes keep a whole number 3 (3i) apart from a double 3 (3d), which would
        // otherwise look alike.
        if (auto* s = std::get_if<std::string>(&value)) out += "\"" + *s + "\"";
        if (auto* i = std::get_if<int64_t>(&value)) out += std::to_string(*i) + "i";
        if (auto* b = std::get_if<bool>(&value)) out += *b ? "true" : "false";
        if (auto* d = std::get_if<double>(&value)) {
            char buffer[32];
            // %g drops trailing zeros, so 3.0 becomes "3d" and 42.25 becomes "42.25d".
            std::snprintf(buffer, sizeof buffer, "%gd", *d);
            out += buffer;
        }
    }
    return out + "}";
}

// Keeps the order of sending, so an expected list also fixes which event goes first.
std::vector<std::string> Sent(const engine::RecordingAnalytics& analytics) {
    std::vector<std::string> out;
    for (auto& e : analytics.events) out.push_back(Describe(e.name, e.parameters));
    return out;
}

// The call text is only the label printed on a failure. The send function is stored and run later,
// once the services for its case exist.
struct Case {
    const char* call;
    std::function<void()> send;
    std::vector<std::string> expected;
};

// The values are explicit std::string objects because a bare literal is a pointer, which older
// std::variant rules would turn into the bool alternative.
const AnalyticsParameters TAROT_SETTINGS{{"tarotReversals", std::string("Reversals On")},
                                         {"tarotDeck", std::string("deck_moon")}};

}  // namespace

TEST(AnalyticsEvents, EachCallSendsExactlyItsEvents) {
    // A mini-game call sends a general event with index and name, then one named after the game
    // without them: Tarot gives MiniGameStart with gameIndex 13, then MiniGameTarotStart. The Null
    // game sends neither, yet ObjectUnlock still sends with Null and index 0. Ending a game with
    // no settings or with empty ones gives the same two events.
    const std::vector<Case> cases = {
        {"MiniGameStart(Tarot)", [] { WenloAnalytics::MiniGameStart(WenloMiniGameId::Tarot); },
         {"MiniGameStart{gameIndex=13i,gameName=\"Tarot\"}", "MiniGameTarotStart{}"}},
        {"MiniGameStart(PlantReading)", [] { WenloAnalytics::MiniGameStart(WenloMiniGameId::PlantReading); },
         {"MiniGameStart{gameIndex=15i,gameName=\"PlantReading\"}", "MiniGamePlantReadingStart{}"}},
        {"MiniGameStart(Null)", [] { WenloAnalytics::MiniGameStart(WenloMiniGameId::Null); }, {}},
        {"MiniGameEnd(Tarot, 12.5, settings)",
         [] { WenloAnalytics::MiniGameEnd(WenloMiniGameId::Tarot, 12.5, TAROT_SETTINGS); },
         {"MiniGameEnd{gameIndex=13i,gameName=\"Tarot\",playDuration=12.5d,tarotDeck=\"deck_moon\","
          "tarotReversals=\"Reversals On\"}",
          "MiniGameTarotEnd{playDuration=12.5d,tarotDeck=\"deck_moon\",tarotReversals=\"Reversals On\"}"}},
        {"MiniGameEnd(Journal, 3, none)", [] { WenloAnalytics::MiniGameEnd(WenloMiniGameId::Journal, 3, std::nullopt); },
         {"MiniGameEnd{gameIndex=8i,gameName=\"Journal\",playDuration=3d}", "MiniGameJournalEnd{playDuration=3d}"}},
        {"MiniGameEnd(Journal, 3, empty)",
         [] { WenloAnalytics::MiniGameEnd(WenloMiniGameId::Journal, 3, AnalyticsParameters{}); },
         {"MiniGameEnd{gameIndex=8i,gameName=\"Journal\",playDuration=3d}", "MiniGameJournalEnd{playDuration=3d}"}},
        {"MiniGameEnd(Null)", [] { WenloAnalytics::MiniGameEnd(WenloMiniGameId::Null, 4, TAROT_SETTINGS); }, {}},
        {"BedroomEnd",
         [] {
             // Only one event follows here, without a game index or name; the room's settings
             // stand beside the duration.
             WenloAnalytics::BedroomEnd(42.25, AnalyticsParameters{{"bedroomDuvet", std::string("Starry")},
                                                                   {"bedroomRug", std::string("Round")}});
         },
         {"BedroomEnd{bedroomDuvet=\"Starry\",bedroomRug=\"Round\",playDuration=42.25d}"}},
        {"ObjectUnlock(Cat)", [] { WenloAnalytics::ObjectUnlock("Cat", WenloMiniGameId::Cat); },
         {"ObjectUnlock{gameIndex=5i,gameName=\"Cat\",objectId=\"Cat\"}"}},
        {"ObjectUnlock without a mini-game", [] { WenloAnalytics::ObjectUnlock("Lamp", WenloMiniGameId::Null); },
         {"ObjectUnlock{gameIndex=0i,gameName=\"Null\",objectId=\"Lamp\"}"}},
        {"AltarThingFound", [] { WenloAnalytics::AltarThingFound("moonstone_full", "Moonstone"); },
         {"AltarThingFound{thingId=\"moonstone_full\",thingType=\"Moonstone\"}"}},
        {"AltarThingMoved", [] { WenloAnalytics::AltarThingMoved(); }, {"AltarThingMoved{}"}},
        {"AltarNoteWritten", [] { WenloAnalytics::AltarNoteWritten(); }, {"AltarNoteWritten{}"}},
        {"CandleIntention", [] { WenloAnalytics::CandleIntention(); }, {"CandleText{text=\"Intention\"}"}},
        {"CandleSomethingToLetGoOf", [] { WenloAnalytics::CandleSomethingToLetGoOf(); },
         {"CandleText{text=\"SomethingToLetGoOf\"}"}},
        {"CandleNoText", [] { WenloAnalytics::CandleNoText(); }, {"CandleText{text=\"None\"}"}},
        {"ImageShare(Moon)", [] { WenloAnalytics::ImageShare(ImageShare::Moon); }, {"ImageShare{source=\"Moon\"}"}},
        {"ImageShare(Unknown)", [] { WenloAnalytics::ImageShare(ImageShare::Unknown); },
         {"ImageShare{source=\"Unknown\"}"}},
        {"TutorialDone", [] { WenloAnalytics::TutorialDone("Welcome"); }, {"TutorialDone{tutorialId=\"Welcome\"}"}},
        {"JournalNewPage", [] { WenloAnalytics::JournalNewPage(3); }, {"JournalNewPage{pageNumber=3i}"}},
        {"JournalRemovePage", [] { WenloAnalytics::JournalRemovePage(3, StrengthType::Gratitude); },
         {"JournalNewPage{pageNumber=3i,strength=\"Gratitude\"}"}},
        {"PromptSelected", [] { WenloAnalytics::PromptSelected(StrengthLevel::Epiphany, StrengthType::Hope); },
         {"JournalNewPage{narrativePhase=\"Epiphany\",strength=\"Hope\"}"}},
        {"PrivacyAccept", [] { WenloAnalytics::PrivacyAccept(); }, {"PrivacyAccept{}"}},
    };
    for (const Case& c : cases) {
        // Made anew for each case and before the call, so the recorded list holds just that call's
        // events.
        engine::FakeServices services;
        c.send();
        EXPECT_EQ(Sent(services.analytics), c.expected) << c.call;
    }
}

TEST(AnalyticsEvents, EveryMiniGameNameAppearsInItsEventNames) {
    engine::FakeServices services;
    // Starts at 1 because 0 is Null and sends nothing. Every other id adds two events, so the
    // named event of id i sits at index 2i - 1: id 1 at 1, id 11 at 21, id 12 at 23 and id 15 at
    // 29. Inserting an id in the middle shifts these indexes.
    for (int i = 1; i < WENLO_MINI_GAME_ID_COUNT; ++i) WenloAnalytics::MiniGameStart(static_cast<WenloMiniGameId>(i));
    ASSERT_EQ(services.analytics.events.size(), 2u * (WENLO_MINI_GAME_ID_COUNT - 1));
    EXPECT_EQ(services.analytics.events[1].name, "MiniGameAltarStart");
    EXPECT_EQ(services.analytics.events[21].name, "MiniGameREMOVED_OilStart");
    EXPECT_EQ(services.analytics.events[23].name, "MiniGamePlantBreatheStart");
    EXPECT_EQ(services.analytics.events[29].name, "MiniGamePlantReadingStart");
}

TEST(AnalyticsEvents, AnIdOutsideTheListSendsNothing) {
    engine::FakeServices services;
    // 16 and -1 lie just past either end of the list of ids, so both bounds are covered before a
    // name is looked up.
    WenloAnalytics::MiniGameStart(static_cast<WenloMiniGameId>(16));
    WenloAnalytics::MiniGameEnd(static_cast<WenloMiniGameId>(-1), 1, std::nullopt);
    EXPECT_TRUE(services.analytics.events.empty());
}

TEST(AnalyticsEvents, ARepeatedKeyIsLoggedAndSkippedKeepingTheFirstValue) {
    engine::FakeServices services;
    engine::LogCapture log;
    // The event's own values are set before the caller's, so playDuration stays 7.5 and not 99 in
    // both events. The general event already has gameName, so "Other" is dropped there; the second
    // event has none of its own and takes it.
    WenloAnalytics::MiniGameEnd(WenloMiniGameId::Candle, 7.5,
                                AnalyticsParameters{{"playDuration", 99.0},
                                                    {"gameName", std::string("Other")},
                                                    {"candleWax", std::string("wax_blue")}});
    EXPECT_EQ(Sent(services.analytics),
              (std::vector<std::string>{
                  "MiniGameEnd{candleWax=\"wax_blue\",gameIndex=4i,gameName=\"Candle\",playDuration=7.5d}",
                  "MiniGameCandleEnd{candleWax=\"wax_blue\",gameName=\"Other\",playDuration=7.5d}"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"playDuration\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"gameName\""));
}

TEST(AnalyticsEvents, WithoutAnAnalyticsServiceNothingHappens) {
    engine::FakeServices services;
    // Copies the installed services and clears only the analytics, so the rest stays usable. The
    // recorder in the fake still exists, and its empty list shows that nothing reached it by
    // another way.
    engine::Services bare = engine::Services::Current();
    bare.analytics = nullptr;
    engine::Services::Install(bare);
    WenloAnalytics::MiniGameStart(WenloMiniGameId::Moon);
    WenloAnalytics::PrivacyAccept();
    EXPECT_TRUE(services.analytics.events.empty());
}
