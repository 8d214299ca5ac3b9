/*
 * Plays the books page with keys alone, by running scripts and reading the dumps they print. Each
 * test first runs a short script to learn where the room's targets lie, builds the keys that open
 * the game from that, and replays them at the head of its later scripts. Scene dumps are turned
 * into a list of gaps, and one test turns that list into the full key script that brings the
 * letters home. The checks then read pointer, flow and state dumps by index, so the order of the
 * dump commands in a script must match the indices used below it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/handson/HandsOnRunner.h"
#include "games/handson/KeyPlan.h"

using namespace wenlo;
using engine::Vec2;

namespace {

class BooksKeyboardRunner : public test::HandsOnRunner {
protected:
    // Heads every script here, since the second run in each test repeats it along with the opening
    // keys.
    static constexpr const char* GREET = "wait 3\nkey return\nwait 1\n";

    static Vec2 At(const nlohmann::json& object) { return {object["x"].get<float>(), object["y"].get<float>()}; }

    // One gap as a scene dump shows it. For a letter that is at home, the letter position equals
    // the centre.
    struct Gap {
        std::string name;
        Vec2 centre;
        // Where its own letter lies, when it lies loose.
        bool loose = false;
        Vec2 letter;
    };
    // The gaps of the phrase in the game's order: first row, then second, left to right.
    static std::vector<Gap> Gaps(const nlohmann::json& scene) {
        std::vector<Gap> gaps;
        // The row and column make the object names, so row 1, column 3 is BooksLetter1_3 and
        // BooksSlot1_3. A pair with an object missing or its slot inactive is no gap of this
        // phrase and is skipped.
        for (int r = 0; r < 2; ++r)
            for (int i = 0; i < 12; ++i) {
                const std::string suffix = std::to_string(r) + "_" + std::to_string(i);
                const nlohmann::json* letter = Object(scene, "BooksLetter" + suffix);
                const nlohmann::json* slot = Object(scene, "BooksSlot" + suffix);
                if (!letter || !slot || !(*slot)["activeInHierarchy"]) continue;
                Gap g;
                g.name = "BooksSlot" + suffix;
                g.centre = At(*slot);
                // The comparison is exact: a letter any distance off its centre counts as loose,
                // an inactive letter never does.
                g.loose = (*letter)["activeInHierarchy"] && At(*letter) != g.centre;
                g.letter = At(*letter);
                gaps.push_back(g);
            }
        return gaps;
    }

    // Every loose letter lifted and put into its own gap, with the arrows the pointer follows.
    static std::string LettersHome(std::vector<Gap> gaps) {
        std::string keys;
        // Only the first choice is measured from this point; later ones are measured from the gap
        // just filled.
        Vec2 finger{0, 1334};
        for (;;) {
            std::vector<Vec2> loose;
            // Maps an index in the loose list back to the gap list, because letters at home are
            // left out of the former.
            std::vector<size_t> owner;
            for (size_t i = 0; i < gaps.size(); ++i)
                if (gaps[i].loose) {
                    loose.push_back(gaps[i].letter);
                    owner.push_back(i);
                }
            if (loose.empty()) return keys;
            // The pointer starts on the loose letter nearest the finger; take the next one from there.
            int chosen = 0;
            // The strict comparison keeps the earlier letter when two are equally near.
            for (size_t i = 1; i < loose.size(); ++i)
                if (Vec2::Distance(loose[i], finger) < Vec2::Distance(loose[static_cast<size_t>(chosen)], finger))
                    chosen = static_cast<int>(i);
            keys += "key return\nframes 20\n";
            Gap& gap = gaps[owner[static_cast<size_t>(chosen)]];
            // The stops while it is held: the free gaps, then the place it came from.
            std::vector<Vec2> stops;
            // Always replaced below, as the chosen gap is itself still loose. With gaps A and B
            // loose and B chosen, the stops are A, B and B's old place, so the arrows go from
            // index 2 to index 1.
            int target = -1;
            for (const Gap& g : gaps)
                if (g.loose) {
                    if (&g == &gap) target = static_cast<int>(stops.size());
                    stops.push_back(g.centre);
                }
            // Must come last: the arrows are counted from the final stop, where the held letter
            // starts.
            stops.push_back(gap.letter);
            keys += test::ArrowsBetween(stops, static_cast<int>(stops.size()) - 1, target);
            keys += "key return\nwait 1.5\n";
            // Takes the gap out of the next pass, so the loop ends after as many passes as there
            // are loose letters. The list is a copy, and the caller's flags stay as they were.
            gap.loose = false;
            finger = gap.centre;
        }
    }
};

}  // namespace

TEST_F(BooksKeyboardRunner, TheArrowsAndReturnPutEveryLetterInItsGapAndFinishThePage) {
    Save(40);
    auto room = Run(std::string(GREET) + "dump focus\n");
    ASSERT_EQ(room.size(), 1u);
    const std::string open = GREET + test::OpenWithKeys(room[0]["targets"], "Books Button");

    auto opened = Run(open + "dump focus\ndump scene\n");
    // The focus dump comes first, then the scene dump that the gaps are read from.
    ASSERT_EQ(opened.size(), 2u);
    ASSERT_TRUE(opened[0]["pointer"].is_object()) << "a game opened with Return shows its cursor at once\n"
                                                  << opened[0].dump();
    EXPECT_EQ(opened[0]["pointer"]["down"], false);
    const std::vector<Gap> gaps = Gaps(opened[1]);
    int loose = 0;
    for (const Gap& g : gaps) loose += g.loose ? 1 : 0;
    EXPECT_EQ(loose, 2) << "a first use scatters two letters";

    const std::string keys = LettersHome(gaps);
    // The leading newline makes each pattern match only a command at the start of a line.
    for (const char* pointer : {"\ntap ", "\ntouch ", "\ndrag ", "\npinch ", "\nwheel ", "\ndebug "})
        ASSERT_EQ((open + keys).find(pointer), std::string::npos) << "not a key: " << pointer;
    // The keys were worked out from the scene of the run before, so they fit only if this run
    // scatters the same letters.
    auto dumps = Run(open + "dump state\n" + keys + "wait 3\ndump flow\ndump state\n");
    ASSERT_EQ(dumps.size(), 3u) << output.substr(0, 3000);
    EXPECT_EQ(dumps[1]["interactionState"], "Voice") << "the page is whole and the companion answers\n" << keys;
    const nlohmann::json* books = ObjectState(dumps[2], "books");
    ASSERT_NE(books, nullptr);
    EXPECT_EQ((*books)["totalUses"], 1);
    // Effect and starting mood both come from the dump taken before the first letter is lifted.
    const float effect = (*ObjectState(dumps[0], "books"))["nextEffect"];
    EXPECT_NEAR(static_cast<float>(dumps[2]["state"]["mood"]), test::CareFormula(dumps[0]["state"]["mood"], effect),
                1e-4f);
    EXPECT_EQ(LogLines("Books: the page reads").size(), 1u);
}

TEST_F(BooksKeyboardRunner, TheBackKeyPutsALiftedLetterBackInsteadOfPausing) {
    Save(40);
    auto room = Run(std::string(GREET) + "dump focus\n");
    ASSERT_EQ(room.size(), 1u);
    const std::string open = GREET + test::OpenWithKeys(room[0]["targets"], "Books Button");
    // Two frames beyond the pointer's own constant, so the wait grows with it if that is changed.
    const std::string pause = "frames " + std::to_string(engine::KeyboardPointer::CHORD_FRAMES + 2) + "\n";
    const std::string script = open + "dump scene\nkey return\nframes 20\nkey down\n" + pause +
                               "dump focus\nkey escape\nwait 1.5\ndump focus\ndump flow\ndump scene\n";
    auto dumps = Run(script);
    // In order: the scene before, the focus while held, the focus after the back key, the flow,
    // and the scene at the end.
    ASSERT_EQ(dumps.size(), 5u) << output.substr(0, 3000);
    EXPECT_EQ(dumps[1]["pointer"]["down"], true) << "the letter is held";
    EXPECT_EQ(dumps[2]["pointer"]["down"], false);
    EXPECT_EQ(dumps[3]["interactionState"], "Base") << "the back key opened no pause menu";
    int loose = 0;
    for (const Gap& g : Gaps(dumps[4])) {
        loose += g.loose ? 1 : 0;
        // Gaps are matched by name. Each letter loose before must still be loose and within half a
        // unit of its old place, and the count of two below rules out a further one.
        for (const Gap& before : Gaps(dumps[0]))
            if (before.name == g.name && before.loose) {
                EXPECT_TRUE(g.loose) << g.name;
                EXPECT_LT(Vec2::Distance(g.letter, before.letter), 0.5f) << g.name << " lies where it lay";
            }
    }
    EXPECT_EQ(loose, 2);
}
