/*
 * Tests how a plant is grown and what its leaves say. Most tests open the game through
 * PlantFixture and inspect the control points, node definitions and controllers that result; the
 * chance table and the curve are also tested directly as static functions. Uses, options and the
 * random seed are set before Open, because growth happens there. The last two tests take away what
 * growth relies on, the texts and then the slots, and check what is left and logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PlantFixture.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "readings/plantreading/PlantReadingLeafController.h"
#include "readings/plantreading/PlantReadingNodeController.h"
#include "state/OptionsState.h"

using namespace wenlo;
using NodeType = PlantReadingGame::NodeDefinition::NodeType;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

TEST(PlantGrowth, EveryPlantFillsItsSlotsWithLeavesAtBothEndsAndTheTopLeafTellsTheAnswer) {
    for (int slots : {14, 18, 22, 30, 44, 56}) {
        test::PlantFixture f(slots);
        const auto& plant = DefinitionManager::Instance()->interactionDefinitions.plantReadingGameDefinition;
        for (int uses : {0, 2, 3, 9, 20, 60}) {
            f.SetUses(uses);
            for (uint32_t seed : {1u, 7u, 42u, 1234u}) {
                // Pinned just before opening, so a failure can be repeated from the slots, uses
                // and seed in the trace.
                f.services.random.PinSeed(seed);
                f.Open();
                const PlantReadingGame& g = *f.game;
                SCOPED_TRACE("slots " + std::to_string(slots) + ", uses " + std::to_string(uses) + ", seed " +
                             std::to_string(seed));
                // Every three uses add a control point until the slots run out. With 22 slots and
                // 9 uses, 8 + 3 = 11 is cut to (22 - 2) / 2 = 10; with 14 slots the limit is 6,
                // the smallest plant.
                const int c = std::min(8 + uses / 3, (slots - 2) / 2);
                EXPECT_EQ(g.controlPoints.size(), static_cast<size_t>(std::max(c, 6)));
                // All slots are used however many control points there are. The check must stop
                // the test on failure, since front and back are undefined on an empty list.
                ASSERT_EQ(g.nodeDefinitions.size(), static_cast<size_t>(slots));
                EXPECT_EQ(g.nodeDefinitions.front().type, NodeType::Leaf);
                EXPECT_EQ(g.nodeDefinitions.back().type, NodeType::Leaf);
                const auto& top = g.nodeDefinitions.back().answer;
                EXPECT_TRUE(Contains(g.currentAnswer == PlantReadingAnswerType::Yes
                                         ? plant.yesReadingDefinition.readings
                                         : plant.noReadingDefinition.readings,
                                     top))
                    << top;
                for (const auto& node : g.nodeDefinitions) {
                    EXPECT_LE(std::abs(node.pos.x), 320);
                    EXPECT_LE(std::abs(node.pos.y), 500);
                    // Holds both ways: a leaf has an answer, and no other node type has one.
                    EXPECT_EQ(node.type == NodeType::Leaf, !node.answer.empty());
                }
                // The bottom leaf opens on the first frame, without a touch.
                f.Frames(1);
                EXPECT_EQ(g.nodes[0]->state, PlantReadingNodeController::State::Stroked);
                EXPECT_EQ(g.minWaitingNodeIndex, 1);
                EXPECT_EQ(g.state, PlantReadingGame::State::DoReading);
            }
        }
    }
}

TEST(PlantGrowth, ConsecutivePlantsStartOnOppositeSides) {
    test::PlantFixture f;
    f.Open();
    const float first = f.game->controlPoints.front().x;
    f.Open();
    const float second = f.game->controlPoints.front().x;
    // Without this, a start in the middle would pass the mirror check below, as 0 equals -0.
    EXPECT_NE(first, 0);
    EXPECT_EQ(first, -second);
}

TEST(PlantGrowth, TheChanceOptionSetsHowOftenALeafSaysYes) {
    struct Case {
        const char* option;
        float chance;
    };
    // The last two options are not known names and fall back to 0.8, the chance of "Likely Yes".
    for (Case c : {Case{"Always Yes", 1}, Case{"Likely Yes", 0.8f}, Case{"Who Knows?", 0.5f}, Case{"Likely No", 0.2f},
                   Case{"Always No", 0}, Case{"Sometimes", 0.8f}, Case{"", 0.8f}})
        EXPECT_EQ(PlantReadingGame::CalculateChance(c.option), c.chance) << c.option;

    test::PlantFixture f;
    // With nothing selected yet, the lookup gives the default option.
    EXPECT_EQ(PlantReadingGame::LookupChanceOption(), "Likely Yes");
    const auto& plant = DefinitionManager::Instance()->interactionDefinitions.plantReadingGameDefinition;
    for (const char* option : {"Always Yes", "Always No"}) {
        GameState::Instance().optionsState.OnSelect(OptionsItemType::PlantReadingChance, option);
        const bool yes = std::string(option) == "Always Yes";
        // Answers are drawn at random, so the two certain options are tried on several plants.
        for (int round = 0; round < 5; ++round) {
            f.Open();
            EXPECT_EQ(f.game->currentAnswer, yes ? PlantReadingAnswerType::Yes : PlantReadingAnswerType::No);
            for (const auto& node : f.game->nodeDefinitions) {
                if (node.type != NodeType::Leaf) continue;
                EXPECT_TRUE(Contains(yes ? plant.yesReadingDefinition.readings : plant.noReadingDefinition.readings,
                                     node.answer))
                    << node.answer;
            }
        }
    }
    // The loop above ended on "Always No", so that is the option reported.
    EXPECT_EQ(f.game->GetCustomizationSettings().at("plantReadingChance"),
              engine::AnalyticsValue(std::string("Always No")));
}

TEST(PlantGrowth, ACatmullRomSegmentRunsFromItsSecondPointToItsThird) {
    // The outer points just shape the curve. At the middle the weights are -1, 9, 9 and -1
    // sixteenths: x is (90 + 180 - 30) / 16 = 15 and y is (90 - 10) / 16 = 5.
    const engine::Vec3 a{0, 0, 0}, b{10, 0, 0}, c{20, 10, 0}, d{30, 10, 0};
    const engine::Vec3 start = PlantReadingGame::CalculateCatmullRom(a, b, c, d, 0);
    const engine::Vec3 end = PlantReadingGame::CalculateCatmullRom(a, b, c, d, 1);
    EXPECT_FLOAT_EQ(start.x, 10);
    EXPECT_FLOAT_EQ(start.y, 0);
    EXPECT_FLOAT_EQ(end.x, 20);
    EXPECT_FLOAT_EQ(end.y, 10);
    const engine::Vec3 mid = PlantReadingGame::CalculateCatmullRom(a, b, c, d, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 15);
    EXPECT_FLOAT_EQ(mid.y, 5);
}

TEST(PlantGrowth, ALeafLeaningLeftIsMirroredOnceHoweverOftenItIsEnabled) {
    test::PlantFixture f;
    f.Open();
    PlantReadingLeafController* leaf = f.game->nodes[3]->leaf;
    leaf->SetEnabled(true);
    // A negative lean mirrors the picture by a negative x scale. Enabling must not flip the sign
    // again, or the leaf would alternate sides.
    leaf->Initialize(1, -20, "yes");
    const float x = leaf->picture->Owner()->Transform().localScale.x;
    EXPECT_LT(x, 0);
    for (int i = 0; i < 3; ++i) {
        leaf->SetEnabled(false);
        leaf->SetEnabled(true);
        EXPECT_EQ(leaf->picture->Owner()->Transform().localScale.x, x);
    }
    leaf->Initialize(1, 20, "yes");
    EXPECT_EQ(leaf->picture->Owner()->Transform().localScale.x, -x);
}

TEST(PlantGrowth, WithoutTextsForAnAnswerALeafSaysTheAnswerItself) {
    test::PlantFixture f;
    DefinitionManager::Instance()
        ->interactionDefinitions.plantReadingGameDefinition.yesReadingDefinition.readings.clear();
    // Makes all the leaves ask for the list just emptied; with another chance, some could draw a
    // "no" text.
    GameState::Instance().optionsState.OnSelect(OptionsItemType::PlantReadingChance, "Always Yes");
    // Created after the fixture, so it captures what opening logs and not the loading of the
    // definitions.
    engine::LogCapture log;
    f.Open();
    for (const auto& node : f.game->nodeDefinitions) {
        if (node.type == NodeType::Leaf) {
            EXPECT_EQ(node.answer, "yes");
        }
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no \"yes\" texts"));
}

TEST(PlantGrowth, ASceneWithTooFewSlotsGrowsNothingAndOnlyLetsThePlayerLeave) {
    // Ten slots allow (10 - 2) / 2 = 4 control points, below the minimum of 6, which takes 2 * 6 +
    // 2 = 14 slots.
    test::PlantFixture f(10);
    engine::LogCapture log;
    f.Open();
    f.Frames(30);
    EXPECT_TRUE(f.game->nodeDefinitions.empty());
    EXPECT_EQ(f.game->state, PlantReadingGame::State::DoReading);
    // Half a second of frames must not store a reading for a plant that never grew.
    EXPECT_TRUE(GameState::Instance().state.plantReadingState.plantReadings.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "needs at least 14"));
}
