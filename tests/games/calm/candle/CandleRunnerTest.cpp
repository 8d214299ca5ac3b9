/*
 * Plays the whole game from a saved mood through scripts of taps, typing and waits, then checks
 * the dumps of state, flow, platform, scene and texts. Each test makes its own GameRun, saves a
 * mood of 30, passes the welcome and opens the candle with OPEN; some leave it with CLOSE. Dumps
 * are read by their place in the script, so adding one shifts the indexes after it. Expected moods
 * are worked out with Care from the effect the game itself reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"

using namespace wenlo::test;

namespace {

const std::string OPEN = GameRun::ToTheLeft() + "tap \"Candle Button\"\nwait 1\n";
// The waits let the menu open before its button is tapped, and the closing finish before the next
// dump.
const std::string CLOSE = "tap MenuButton\nwait 0.6\ntap InteractionMenuCloseButton\nwait 2\n";

// The care formula: the effect shrinks as the mood grows.
float Care(float mood, float effect) {
    // `c` below equals cos(mood * k), about 0.89 at mood 30. A gain is scaled by c, so +10 gives
    // about 38.9; a loss is scaled by 1 - c, so -10 gives about 28.9.
    const float k = 5.0f / (100 * 3.1415927f);
    const auto c = static_cast<float>(std::sin(static_cast<double>(mood * k - 4.712389f)));
    return std::clamp(mood + std::min(effect, 0.0f) + std::fabs(effect) * c, 0.0f, 100.0f);
}

// Returns a reference into `state`, which must outlive it. If there is no candle the result is a
// null value, and reading a key from that throws, which fails the test.
const nlohmann::json& Candle(const nlohmann::json& state) {
    for (const auto& o : state["objectStates"])
        if (o["definitionID"] == "candle") return o;
    // Static, so that the returned reference stays valid after the function ends.
    static const nlohmann::json none;
    return none;
}

// The texts come in the order of the events, so comparing the whole vector also catches a report
// sent twice.
std::vector<std::string> CandleTexts(const nlohmann::json& platform) {
    std::vector<std::string> texts;
    for (const auto& e : platform["analytics"])
        if (e["name"] == "CandleText") texts.push_back(e["parameters"]["text"]);
    return texts;
}

TEST(CandleRunner, AnIntentionLightsTheCandleAndAMinuteOfBurningGivesSevenLoopsOfCare) {
    GameRun run;
    run.Save(30);
    auto dumps = run.Run(GameRun::WelcomeBack() + OPEN + "dump platform\n" +
                         "tap CandleIntentionButton\nwait 0.6\ntype \"  Rest when I need to  \"\n"
                         "tap TextInputSubmitButton\nwait 1\ndump state\nwait 60\ndump state\n" +
                         CLOSE + "dump state\ndump flow\nwait 3\ntap VoiceBubble\nwait 2\ndump platform\ndump flow\n");
    ASSERT_EQ(dumps.size(), 7u);
    EXPECT_FALSE(dumps[0]["screenSleepAllowed"]) << "the screen stays awake while the candle is open";
    // Taken about a second after lighting, before the first loop at 10 s, so its mood is the one
    // the care starts from.
    const nlohmann::json& lit = dumps[1];
    const nlohmann::json& burnt = dumps[2];
    ASSERT_EQ(burnt["state"]["candleState"]["candleEntries"].size(), 1u);
    const auto& entry = burnt["state"]["candleState"]["candleEntries"][0];
    EXPECT_EQ(entry["type"], 0);
    // The spaces typed around the text are gone from the stored entry.
    EXPECT_EQ(entry["text"], "Rest when I need to");
    EXPECT_GT(entry["timeUtc"].get<int64_t>(), 0);

    // Loops at 10, 20, ... 60 s, and one more as the glow starts round again.
    const float effect = Candle(lit)["nextEffect"];
    ASSERT_GT(effect, 0);
    float expected = lit["state"]["mood"];
    // Applied one at a time, since each care starts from the mood the last one left; seven times
    // the effect at once would come out too high.
    for (int i = 0; i < 7; ++i) expected = Care(expected, effect);
    EXPECT_NEAR(burnt["state"]["mood"].get<float>(), expected, 1e-3f);

    // Closing while it burns finishes the round with the whole effect once more.
    EXPECT_NEAR(dumps[3]["state"]["mood"].get<float>(), Care(expected, effect), 1e-3f);
    EXPECT_EQ(Candle(dumps[3])["totalUses"], 1);
    EXPECT_EQ(dumps[4]["interactionState"], "Voice");
    EXPECT_NE(dumps[4]["voiceText"], "") << "the companion answers";
    EXPECT_EQ(CandleTexts(dumps[5]), std::vector<std::string>{"Intention"});
    EXPECT_TRUE(dumps[5]["screenSleepAllowed"]) << "the screen may sleep again once the candle is gone";
    EXPECT_EQ(dumps[6]["state"], "Room");
}

TEST(CandleRunner, LettingGoATapAndAnEmptyTextEachStoreTheirEntryAndReport) {
    struct Case {
        const char* what;
        std::string script;
        // The entry's stored number: 0 for an intention, 1 for letting go, 2 for none. `report` is
        // the name that analytics uses for the same choice.
        int type;
        std::string text;
        std::string report;
    };
    // Text of nothing but spaces still lights the candle, and is stored just like a plain tap.
    const std::vector<Case> cases = {
        {"letting go",
         "tap CandleLettingGoButton\nwait 0.6\ntype \"old worries\"\ntap TextInputSubmitButton\nwait 1\n", 1,
         "old worries", "SomethingToLetGoOf"},
        {"a tap on the candle", "tap CandleTapArea\nwait 1\n", 2, "", "None"},
        {"an empty text", "tap CandleIntentionButton\nwait 0.6\ntype \"   \"\ntap TextInputSubmitButton\nwait 1\n", 2,
         "", "None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRun run;
        run.Save(30);
        // 12 seconds take the burn past its first loop at 10 s but not to the second, so any rise
        // in mood comes from one care.
        auto dumps = run.Run(GameRun::WelcomeBack() + OPEN + c.script + "wait 12\ndump state\ndump platform\n");
        ASSERT_EQ(dumps.size(), 2u);
        const auto& entries = dumps[0]["state"]["candleState"]["candleEntries"];
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0]["type"], c.type);
        EXPECT_EQ(entries[0]["text"], c.text);
        EXPECT_EQ(CandleTexts(dumps[1]), std::vector<std::string>{c.report});
        EXPECT_GT(dumps[0]["state"]["mood"].get<float>(), 30) << "lit, so the first loop's care came";
    }
}

TEST(CandleRunner, CancellingTheTextLeavesTheCandleUnlitAndClosingThenCancels) {
    GameRun run;
    run.Save(30);
    auto dumps = run.Run(GameRun::WelcomeBack() + OPEN +
                         "tap CandleIntentionButton\nwait 0.6\ntap TextInputCloseButton\nwait 12\n"
                         "dump scene\ndump state\n" + CLOSE + "dump state\ndump platform\n");
    ASSERT_EQ(dumps.size(), 4u);
    // Both start at the opposite of what is expected, so an object that is absent from the dump
    // fails the test instead of passing unnoticed.
    bool buttonShown = false, flameShown = true;
    for (const auto& o : dumps[0]) {
        // The leading slash makes the whole last name match, so a longer name that only ends the
        // same way is not taken.
        if (o["path"].get<std::string>().ends_with("/CandleIntentionButton")) buttonShown = o["activeInHierarchy"];
        if (o["path"].get<std::string>().ends_with("/Flame")) flameShown = o["activeInHierarchy"];
    }
    EXPECT_TRUE(buttonShown);
    EXPECT_FALSE(flameShown);
    EXPECT_TRUE(dumps[1]["state"]["candleState"]["candleEntries"].empty());
    // The script waited 12 seconds, longer than one care loop, so an unchanged mood shows that
    // nothing was burning.
    EXPECT_FLOAT_EQ(dumps[1]["state"]["mood"].get<float>(), 30);
    EXPECT_FLOAT_EQ(dumps[2]["state"]["mood"].get<float>(), 30) << "closing an unlit candle cancels";
    EXPECT_EQ(Candle(dumps[2])["totalUses"], 0);
    EXPECT_TRUE(CandleTexts(dumps[3]).empty());
}

TEST(CandleRunner, TheDurationMenuStoresTheChoiceForTheNextGlow) {
    GameRun run;
    run.Save(30);
    auto dumps = run.Run(GameRun::WelcomeBack() + OPEN +
                         "tap MenuButton\nwait 0.6\ntap InteractionMenuCustomization2\nwait 0.6\n"
                         "tap ToggleOption1\ntap ToggleOptionsCloseButton\nwait 1\n"
                         "tap CandleTapArea\ntilt 0.5 -0.87\nwait 2\ndump state\n");
    ASSERT_EQ(dumps.size(), 1u);
    // Stays false if no option of type 3 is stored at all. The options share one list, and the
    // type number tells them apart.
    bool stored = false;
    for (const auto& o : dumps[0]["optionsState"]["options"])
        if (o["type"] == 3) stored = o["option"] == "2 Minutes";
    EXPECT_TRUE(stored);
}

}  // namespace

namespace {

TEST(CandleRunner, AGlowChosenByTapsInTheListIsStoredOnTheCandleAndTheGameGoesOn) {
    GameRun run;
    run.Save(30);
    auto dumps = run.Run(GameRun::WelcomeBack() + OPEN +
                         "tap MenuButton\nwait 0.6\ntap InteractionMenuCustomization0\nwait 0.8\n"
                         "tap InteractionCustomizationBox2\nwait 0.5\ntap InteractionCustomizationInfoChooseButton\n"
                         "wait 0.3\ntap InteractionCustomizationOptionsCloseButton\nwait 1\ndump state\ndump flow\n"
                         "dump platform\n");
    ASSERT_EQ(dumps.size(), 3u);
    // The choice is kept in two places: once in the general customization state, and once on the
    // candle's own record, checked further down.
    const auto& stored = dumps[0]["customizationState"]["states"];
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["type"], 6);
    EXPECT_EQ(stored[0]["itemID"], "glow_meadow");
    const auto& chosen = Candle(dumps[0])["customizations"];
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0]["customizationID"], "glow_meadow");
    EXPECT_EQ(dumps[1]["interactionState"], "Base") << "back in the game";
    // Going through the menus must not let the screen sleep, since the candle is still open.
    EXPECT_FALSE(dumps[2]["screenSleepAllowed"]);
}

}  // namespace

TEST(CandleRunner, AFullLengthIntentionKeepsClearOfTheMoodBar) {
    GameRun run;
    run.Save(30);
    auto dumps = run.Run(GameRun::WelcomeBack() + OPEN +
                         "tap CandleIntentionButton\nwait 0.6\n"
                         "type \"To be a little kinder to myself every single morni\"\n"
                         "tap TextInputSubmitButton\nwait 4\ndump texts\ndump object MoodBar\n");
    ASSERT_EQ(dumps.size(), 2u);
    // Points into dumps[0] and stays null if no such text is on screen; the assertion then ends
    // the test before the pointer is used.
    const nlohmann::json* shown = nullptr;
    for (const auto& t : dumps[0])
        if (t["name"] == "CandleText") shown = &t;
    ASSERT_NE(shown, nullptr);
    // All 50 characters must be shown, or a shortened text could clear the bar and prove nothing.
    ASSERT_EQ((*shown)["text"], "To be a little kinder to myself every single morni");
    // The bar is 80 units wide about its centre.
    const float barRight = dumps[1]["center"][0].get<float>() + 40;
    // bounds[0] is the text's left edge. With the bar's centre at x = 60 its right edge is 100,
    // and the text has to begin beyond 108.
    EXPECT_GT((*shown)["bounds"][0].get<float>(), barRight + 8)
        << "the intention's first letters run under the mood bar";
}

TEST(CandleRunner, AFullLengthTextWrapsInsideTheInputFieldBelowItsLitEdge) {
    GameRun run;
    run.Save(30);
    // The text is not submitted, so the dump shows it while the input field is still open.
    auto dumps = run.Run(GameRun::WelcomeBack() + OPEN +
                         "tap CandleIntentionButton\nwait 0.6\n"
                         "type \"To be a little kinder to myself every single morni\"\nwait 0.5\ndump texts\n");
    ASSERT_EQ(dumps.size(), 1u);
    const nlohmann::json* typed = nullptr;
    for (const auto& t : dumps[0])
        if (t["name"] == "TextInputFieldText") typed = &t;
    ASSERT_NE(typed, nullptr);
    // Makes sure that the bounds compared below belong to the input field and not to some other
    // object behind the text.
    ASSERT_EQ((*typed)["behind"]["name"], "TextInputField");
    const auto& text = (*typed)["bounds"];
    const auto& field = (*typed)["behind"]["bounds"];
    // More than 40.8 units high. A single line would pass the checks below without showing that
    // wrapped text fits, so the test stops here.
    ASSERT_GT(text[3].get<float>(), 34 * 1.2f) << "the text should take two lines";
    // The field's upper 16 units are its lit edge.
    const float textTop = text[1].get<float>() + text[3].get<float>();
    EXPECT_LE(textTop, field[1].get<float>() + field[3].get<float>() - 16) << "the first line runs over the lit edge";
    EXPECT_GE(text[1].get<float>(), field[1].get<float>()) << "the second line runs out of the field";
}
