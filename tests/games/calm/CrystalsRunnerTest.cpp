#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "support/RunCommand.h"
#include "support/ShippedTutorials.h"

namespace {

const char* NOW = "2026-03-01T10:00:00Z";
const char* OPEN = "wait 3\ntap TutorialBubble\nwait 1\ntap \"Crystals Button\"\n";

// The whole game, headless, for a returning player whose room already shows the crystals.
class CrystalsRunner : public ::testing::Test {
protected:
    std::string folder;
    std::string output;

    CrystalsRunner() {
        std::string p = (std::filesystem::temp_directory_path() / "wenlo-crystals-XXXXXX").string();
        folder = mkdtemp(p.data());
    }
    ~CrystalsRunner() override { std::filesystem::remove_all(folder); }

    void WriteSave() {
        std::filesystem::remove_all(folder + "/data");
        std::filesystem::create_directories(folder + "/data");
        wenlo::engine::DateTime now;
        wenlo::engine::DateTime::TryParseIso(NOW, now);
        const int64_t ticks = now.Ticks() - wenlo::engine::DateTime::FILE_TIME_EPOCH_TICKS;
        nlohmann::json save = {
            {"ver", 13},
            {"state", {{"ver", 2}, {"mood", 30}, {"lastTimePlayedUtc", ticks}}},
            {"tutorialState", {{"ver", 1}, {"tutorialsDone", wenlo::test::ShippedTutorialIds()}}},
            {"progressionState",
             {{"ver", 1},
              {"lastCalendarTimeUtc", ticks},
              {"objectCollectionStates",
               {{{"ID", "CalmCollection"},
                 {"wenloObjects", {{{"wenloObject", "Crystals Button"}, {"needsFeedback", false}}}}}}}}},
        };
        std::ofstream(folder + "/data/gameState.dat") << save.dump();
    }

    std::vector<nlohmann::json> Run(const std::string& script) {
        WriteSave();
        std::ofstream(folder + "/run.script") << OPEN << script;
        const auto run = wenlo::test::RunCommand(std::string(WENLO_BINARY) + " --headless --data-dir " + folder +
                                                 "/data --now " + NOW + " --seed 5 --script " + folder +
                                                 "/run.script 2>&1");
        output = run.out;
        EXPECT_EQ(run.exitCode, 0) << run.out.substr(0, 3000);
        EXPECT_EQ(run.out.find("WENLO ASSERT"), std::string::npos) << run.out.substr(0, 3000);
        std::vector<nlohmann::json> dumps;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("{", 0) == 0) dumps.push_back(nlohmann::json::parse(line, nullptr, false));
        return dumps;
    }

    // The crystals to tap, as the game logged them when it chose the melody.
    std::vector<int> LoggedMelody() const {
        std::smatch m;
        std::vector<int> crystals;
        if (!std::regex_search(output, m, std::regex("on the crystals((?: [0-6])+)"))) return crystals;
        std::istringstream digits(m[1].str());
        for (int c; digits >> c;) crystals.push_back(c);
        return crystals;
    }

    static double Mood(const nlohmann::json& state) { return state["state"]["mood"].get<double>(); }
    static int Uses(const nlohmann::json& state) {
        for (const auto& o : state["objectStates"])
            if (o["definitionID"] == "crystals") return o["totalUses"];
        return -1;
    }
};

}  // namespace

TEST_F(CrystalsRunner, AMelodyPlayedBackAfterASlipAndAPauseSucceeds) {
    // The same seed and the same taps before it choose the same melody on every run.
    Run("wait 0.5\n");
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
    auto dumps = Run(script);
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_EQ(LoggedMelody(), melody);
    EXPECT_EQ(Mood(dumps[1]), Mood(dumps[0])) << "a slip and a pause give nothing";
    EXPECT_EQ(dumps[2]["interactionState"], "Base");
    EXPECT_GT(Mood(dumps[4]), Mood(dumps[1])) << "the melody played back gives the care effect";
    EXPECT_EQ(Uses(dumps[4]), 1);
    EXPECT_EQ(dumps[3]["state"], "Interaction") << "the game plays another round";
}

TEST_F(CrystalsRunner, ClosingMidMelodyGoesBackToTheRoomWithoutAUse) {
    auto dumps = Run("wait 5.5\ntap MenuButton\nwait 0.6\ntap InteractionMenuCloseButton\nwait 1.5\n"
                     "dump flow\ndump state\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["state"], "Room");
    EXPECT_EQ(Uses(dumps[1]), 0);
}
