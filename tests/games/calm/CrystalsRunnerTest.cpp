#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CalmRunner.h"

namespace {

// The crystals lie left of the starting view.
const std::string OPEN = "drag 100 1100 500 1100\nwait 1\ntap \"Crystals Button\"\n";

class CrystalsRunner : public wenlo::test::CalmRunner {
protected:
    std::vector<nlohmann::json> Play(const std::string& script) { return Run(OPEN + script, 5); }

    // The crystals to tap, as the game logged them when it chose the melody.
    std::vector<int> LoggedMelody() const {
        std::smatch m;
        std::vector<int> crystals;
        if (!std::regex_search(output, m, std::regex("on the crystals((?: [0-6])+)"))) return crystals;
        std::istringstream digits(m[1].str());
        for (int c; digits >> c;) crystals.push_back(c);
        return crystals;
    }
};

}  // namespace

TEST_F(CrystalsRunner, AMelodyPlayedBackAfterASlipAndAPauseSucceeds) {
    // The same seed and the same taps before it choose the same melody on every run.
    Play("wait 0.5\n");
    const std::vector<int> melody = LoggedMelody();
    ASSERT_EQ(melody.size(), 2u) << "a first visit plays two notes";
    const int wrong = (melody[0] + 3) % 7;

    std::string script = "wait 5.5\ndump state\n";
    // A slip: the failure tone, two seconds, and the melody again.
    script += "tap Crystal" + std::to_string(wrong) + "\nwait 6.5\n";
    // Eight quiet seconds: the melody plays once more.
    script += "wait 8.5\nwait 3.5\ndump state\ndump flow\n";
    for (int c : melody) script += "tap Crystal" + std::to_string(c) + "\nwait 0.3\n";
    script += "wait 5\ndump flow\ndump state\n";
    auto dumps = Play(script);
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_EQ(LoggedMelody(), melody);
    EXPECT_EQ(Mood(dumps[1]), Mood(dumps[0])) << "a slip and a pause give nothing";
    EXPECT_EQ(dumps[2]["interactionState"], "Base");
    EXPECT_GT(Mood(dumps[4]), Mood(dumps[1])) << "the melody played back gives the care effect";
    EXPECT_EQ(Uses(dumps[4], "crystals"), 1);
    EXPECT_EQ(dumps[3]["state"], "Interaction") << "the game plays another round";
}

TEST_F(CrystalsRunner, ClosingMidMelodyGoesBackToTheRoomWithoutAUse) {
    auto dumps = Play("wait 5.5\ntap MenuButton\nwait 0.6\ntap InteractionMenuCloseButton\nwait 1.5\n"
                     "dump flow\ndump state\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["state"], "Room");
    EXPECT_EQ(Uses(dumps[1], "crystals"), 0);
}
