#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/handson/HandsOnRunner.h"

using namespace wenlo;

namespace {

class BooksRunner : public test::HandsOnRunner {
protected:
    // The shelf lies left of the first view: the room is dragged over first.
    static std::string OpenBooks() { return WelcomeBack() + "drag 100 1100 500 1100\nwait 1\ntap \"Books Button\"\nwait 1\n"; }

    // One drag per letter that does not lie in its own gap, from the letter to that gap.
    static std::string DragsHome(const nlohmann::json& scene) {
        std::string script;
        for (int r = 0; r < 2; ++r) {
            for (int i = 0; i < 12; ++i) {
                const std::string suffix = std::to_string(r) + "_" + std::to_string(i);
                const nlohmann::json* letter = Object(scene, "BooksLetter" + suffix);
                const nlohmann::json* slot = Object(scene, "BooksSlot" + suffix);
                if (!letter || !slot || !(*letter)["activeInHierarchy"] || !(*slot)["activeInHierarchy"]) continue;
                if ((*letter)["x"] == (*slot)["x"] && (*letter)["y"] == (*slot)["y"]) continue;
                script += "drag BooksLetter" + suffix + " BooksSlot" + suffix + "\n";
            }
        }
        return script;
    }
};

}  // namespace

TEST_F(BooksRunner, DraggingEveryLetterHomeFinishesThePageTheCompanionAnswersAndANewPhraseFollows) {
    Save(40);
    auto opened = Run(OpenBooks() + "dump scene\n");
    ASSERT_EQ(opened.size(), 1u);
    const std::string drags = DragsHome(opened[0]);
    int scattered = 0;
    for (size_t at = drags.find("drag"); at != std::string::npos; at = drags.find("drag", at + 1)) ++scattered;
    EXPECT_EQ(scattered, 2) << "a first use scatters two letters\n" << drags;

    auto dumps =
        Run(OpenBooks() + "dump state\n" + drags + "wait 3\ndump flow\ndump state\n" +
            "dump object Desk\ndump object Spread\n" + "tap VoiceBubble\nwait 1\ntap VoiceBubble\nwait 2\ndump flow\n");
    ASSERT_EQ(dumps.size(), 6u);
    // While the companion answers, the desk stays and only the page is faded out.
    EXPECT_EQ(dumps[3]["alpha"], 1.0f) << dumps[3].dump();
    EXPECT_LT(float(dumps[4]["alpha"]), 0.05f) << dumps[4].dump();
    const nlohmann::json& before = dumps[0];
    const nlohmann::json& spoken = dumps[1];
    const nlohmann::json& after = dumps[2];
    const nlohmann::json& again = dumps[5];

    EXPECT_EQ(spoken["interactionState"], "Voice") << spoken.dump();
    EXPECT_NE(spoken["voiceText"], "");
    const nlohmann::json* books = ObjectState(after, "books");
    ASSERT_NE(books, nullptr);
    EXPECT_EQ((*books)["totalUses"], 1);
    const float effect = (*books)["nextEffect"];
    EXPECT_GT(effect, 0);
    EXPECT_NEAR(static_cast<float>(after["state"]["mood"]), test::CareFormula(before["state"]["mood"], effect), 1e-4f);

    EXPECT_EQ(again["state"], "Interaction") << "the round restarts";
    EXPECT_EQ(again["interactionState"], "Base");
    const auto pages = LogLines("Books: the page reads");
    ASSERT_EQ(pages.size(), 2u) << output.substr(0, 3000);
    EXPECT_NE(pages[0], pages[1]) << "a new phrase";
}

TEST_F(BooksRunner, ALetterDroppedOnAGapOfAnotherCharacterStaysThereAndThePageGoesOn) {
    Save(40);
    auto opened = Run(OpenBooks() + "dump scene\n");
    ASSERT_EQ(opened.size(), 1u);
    // The first scattered letter is taken to a gap that shows another character: the far end
    // of the other row is empty or holds another letter, so use the other scattered one's gap.
    const std::string drags = DragsHome(opened[0]);
    ASSERT_NE(drags.find('\n'), std::string::npos);
    const std::string first = drags.substr(0, drags.find('\n'));
    const std::string second = drags.substr(drags.find('\n') + 1, drags.find('\n', drags.find('\n') + 1) - drags.find('\n') - 1);
    const std::string firstLetter = first.substr(5, first.find(' ', 5) - 5);
    const std::string secondSlot = second.substr(second.rfind(' ') + 1);
    auto dumps = Run(OpenBooks() + "drag " + firstLetter + " " + secondSlot + "\nwait 2\ndump flow\ndump scene\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["interactionState"], "Base") << "no finish";
    const nlohmann::json& letter = *Object(dumps[1], firstLetter);
    const nlohmann::json& gap = *Object(dumps[1], secondSlot);
    EXPECT_EQ(letter["x"], gap["x"]) << "it lies in the gap";
    EXPECT_EQ(letter["y"], gap["y"]);
}
