/*
 * Feeds short config texts from memory to care object definitions and checks the values, defaults
 * and log messages that come out. Most plain tests go through Parsed, which fills a definition,
 * runs Initialize and returns the result. The Definitions fixture places a manager in a scene; its
 * tests add their objects first and call Initialize afterwards, because that call parses the texts
 * and removes unusable objects. A LogCapture has to exist before the parse whose messages it
 * checks.
 */
#include <gtest/gtest.h>

#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "config/WenloObjectDefinition.h"
#include "platform/Log.h"
#include "platform/Scene.h"

using namespace wenlo;

namespace {

// An empty main or tutorials string leaves that config unset instead of setting an empty text.
// Effect texts are named by position, effects0.txt, effects1.txt and so on, and the warning tests
// match those names. A failed parse is reported but does not end the test, since ASSERT macros
// cannot be used in a function that returns a value.
WenloObjectDefinition Parsed(const std::string& main, std::vector<std::string> effects, const std::string& tutorials) {
    WenloObjectDefinition d;
    d.ID = "test";
    if (!main.empty()) d.mainConfig = ConfigText{"main.txt", main};
    for (size_t i = 0; i < effects.size(); ++i)
        d.effectConfigs.push_back({"effects" + std::to_string(i) + ".txt", effects[i]});
    if (!tutorials.empty()) d.tutorialConfig = ConfigText{"tutorials.txt", tutorials};
    EXPECT_TRUE(d.Initialize());
    return d;
}

}  // namespace

TEST(CareObjectDefinition, EffectsAreIndexedInFileOrderAcrossTheirTexts) {
    // Indexes run on across the texts: the first text gives effect 0, the second effect 1, the
    // third effects 2 and 3.
    auto d = Parsed("", {"EffectID=a\nName=first", "Strength=5\nEffectID=b\nName=second",
                         "EffectID=c\nName=third\nEffectID=d\nName=fourth\nStrength=2.5"},
                    "");
    auto& effects = d.configValues.effects;
    // Stops the test on a wrong count, because the loop below indexes up to 3.
    ASSERT_EQ(effects.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(effects[i].name, (std::vector<std::string>{"first", "second", "third", "fourth"})[i]);
    // The Strength before the text's first EffectID had nothing to fill.
    EXPECT_FLOAT_EQ(effects[1].strength, 1);
    EXPECT_FLOAT_EQ(effects[3].strength, 2.5f);
}

TEST(CareObjectDefinition, AnEffectWithoutTuningKeepsItsDefaults) {
    // A repeated text key appends a line, and a number may carry a plus sign. Strength,
    // RandomFactor and TimeEffectiveUses are left out on purpose, so the 1, 0 and 5 below are
    // defaults.
    auto d = Parsed("", {"EffectID=x\nGoodMoodText=nice\nGoodMoodText=lovely\nCanRepeat=true\nNumEffectiveUses=+3"}, "");
    const auto& e = d.configValues.effects.at(0);
    EXPECT_FLOAT_EQ(e.strength, 1);
    EXPECT_FLOAT_EQ(e.randomFactor, 0);
    EXPECT_EQ(e.numEffectiveUses, 3);
    EXPECT_FLOAT_EQ(e.timeEffectiveUses, 5);
    EXPECT_TRUE(e.canRepeat);
    EXPECT_EQ(e.GetText(MoodLevel::GoodMood), (std::vector<std::string>{"nice", "lovely"}));
    // No neutral line was given, and Unset must not borrow the good mood lines.
    EXPECT_TRUE(e.GetText(MoodLevel::Unset).empty());
}

TEST(CareObjectDefinition, TheMainTextSetsWaitingRulesAndTheChooser) {
    struct Case {
        const char* value;
        Chooser chooser;
    };
    // Chooser names match by exact case: "random" ends at Zero just as an empty value does.
    // Neither stops the parse, since Parsed expects success.
    for (auto c : {Case{"Random", Chooser::Random}, Case{"Progression", Chooser::Progression},
                   Case{"random", Chooser::Zero}, Case{"", Chooser::Zero}}) {
        auto d = Parsed(std::string("Chooser=") + c.value, {}, "");
        EXPECT_EQ(d.configValues.chooser, c.chooser) << c.value;
    }
    // WaitText adds its line to all five levels, and a level's own key adds to that level alone.
    // Good mood therefore holds "later" and then "soon", while the other four hold just "later".
    auto d = Parsed(
        "DisplayName=Candle\nTimeBetweenUses=90\nIsDisabled=true\nWaitText=later\nGoodMoodWaitText=soon\n"
        "BadMoodWaitStoryChance=0.25\n",
        {}, "");
    const ConfigValues& v = d.configValues;
    EXPECT_EQ(v.displayName, "Candle");
    EXPECT_FLOAT_EQ(v.waitTimeBetweenUses, 90);
    EXPECT_TRUE(v.isWaiting);
    EXPECT_EQ(v.waitText.goodMoodText, (std::vector<std::string>{"later", "soon"}));
    for (auto level : {MoodLevel::VeryGoodMood, MoodLevel::NeutralMood, MoodLevel::BadMood, MoodLevel::VeryBadMood})
        EXPECT_EQ(v.waitText.GetText(level), std::vector<std::string>{"later"});
    // A chance key sets its own level; good mood has no such key here and stays at 0.
    EXPECT_FLOAT_EQ(v.waitStoryChance.GetValue(MoodLevel::BadMood), 0.25f);
    EXPECT_FLOAT_EQ(v.waitStoryChance.GetValue(MoodLevel::GoodMood), 0);
}

TEST(CareObjectDefinition, TutorialLinesFillTheTutorialChosenLast) {
    // Tutorial= picks the target for the lines after it. "ignored" comes before a choice and is
    // dropped, and "Nonsense" leaves Introduction chosen, which is why the introduction ends up
    // with two texts. Each Tutorial=Story starts a new entry, so S1 and S2 stay apart although
    // Post comes between them.
    auto d = Parsed("", {},
                    "TutorialID=ignored\n"
                    "Tutorial=Introduction\nTutorialID=Intro\nTutorialText=Look\n"
                    "Tutorial=Nonsense\nTutorialText=Still intro\n"
                    "Tutorial=Story\nTutorialID=S1\nTutorialText=Once\n"
                    "Tutorial=PostInteraction\nTutorialID=Post\n"
                    "Tutorial=Story\nTutorialID=S2\nTutorialText=Twice\nTutorialFinishStory=true\n");
    const ConfigValues& v = d.configValues;
    EXPECT_EQ(v.introductionTutorial.tutorialID, "Intro");
    ASSERT_EQ(v.introductionTutorial.tutorialTexts.size(), 2u);
    EXPECT_FALSE(v.introductionTutorial.playAlways);
    EXPECT_EQ(v.postInteractionTutorial.tutorialID, "Post");
    EXPECT_TRUE(v.interactionTutorial.tutorialID.empty());
    ASSERT_EQ(v.storyTutorials.size(), 2u);
    EXPECT_EQ(v.storyTutorials[0].tutorialID, "S1");
    // Neither story has a TutorialPlayAlways line: stories start with it on, while the
    // introduction above starts with it off.
    EXPECT_TRUE(v.storyTutorials[0].playAlways);
    EXPECT_TRUE(v.storyTutorials[1].playAlways);
    EXPECT_TRUE(v.storyTutorials[1].tutorialTexts.at(0).finishStory);
}

TEST(CareObjectDefinition, TheMiniGameIsCreatedFromItsTemplateOnce) {
    // The definition is never given a scene, yet its mini-game must land in this one, so the scene
    // has to exist before Initialize.
    engine::Scene scene;
    WenloObjectDefinition d;
    d.ID = "cat";
    int built = 0;
    d.miniGameTemplate = [&] {
        ++built;
        return std::make_unique<engine::SceneObject>("CatGame");
    };
    ASSERT_TRUE(d.Initialize());
    ASSERT_NE(d.miniGame, nullptr);
    EXPECT_EQ(d.miniGame->GetScene(), &scene);
    // Initialize has already built the mini-game, so this second request must not run the template
    // again; built would be 2 if it did.
    d.CreateMiniGame();
    EXPECT_EQ(built, 1);
}

namespace {

// Owns a fresh scene and manager for each test. The manager pointer is borrowed: the scene owns
// the object that holds it.
class Definitions : public ::testing::Test {
protected:
    engine::Scene scene;
    DefinitionManager* manager = nullptr;

    Definitions() {
        auto owner = std::make_unique<engine::SceneObject>("Definitions");
        // The component is added before the move below, after which owner is null. Moving the
        // unique_ptr does not move the object, so the pointer stays valid.
        manager = owner->AddComponent<DefinitionManager>();
        scene.Add(std::move(owner));
    }
    // Use the returned reference before the next Add, since growing the container may move its
    // elements. Empty effects add no effect text at all.
    WenloObjectDefinition& Add(const std::string& id, const std::string& effects) {
        WenloObjectDefinition& d = manager->wenloObjects.emplace_back();
        d.ID = id;
        if (!effects.empty()) d.effectConfigs.push_back({id + "/effects.txt", effects});
        return d;
    }
};

}  // namespace

TEST_F(Definitions, InitializeParsesOncePerRun) {
    manager->wenloDefinition.mainConfig = ConfigText{"main", "AffirmationGoodMoodText=Hi"};
    EXPECT_TRUE(manager->Initialize());
    // A second parse would append "Hi" again and make the list two long.
    EXPECT_TRUE(manager->Initialize());
    EXPECT_EQ(manager->wenloDefinition.affirmationText.goodMoodText.size(), 1u);
    EXPECT_EQ(DefinitionManager::Instance(), manager);
}

TEST_F(Definitions, CareObjectsWithoutEffectsOrWithCollidingIdsAreLeftOutByName) {
    // These two texts have the same 32-bit hash.
    ASSERT_EQ(StringHash("care136198"), StringHash("care1910502"));
    Add("candle", "EffectID=a");
    Add("plain", "");
    Add("care136198", "EffectID=a");
    Add("care1910502", "EffectID=a");
    Add("candle", "EffectID=b");
    bool built = false;
    // This object has a text, but no EffectID line opens an effect in it, so it is dropped like
    // "plain". Its template must not run, which means removal has to come before mini-games are
    // built.
    Add("plain2", "Name=no effect opened").miniGameTemplate = [&] {
        built = true;
        return std::make_unique<engine::SceneObject>("x");
    };
    engine::LogCapture log;
    ASSERT_TRUE(manager->Initialize());
    std::vector<std::string> kept;
    for (auto& d : manager->wenloObjects) kept.push_back(d.ID);
    // Of six objects two remain. In a clash of IDs or hashes the one added first stays, and the
    // order of the rest is kept.
    EXPECT_EQ(kept, (std::vector<std::string>{"candle", "care136198"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Care object \"plain\" has no effect"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"care136198\" and \"care1910502\" have the same hash"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Care object ID \"candle\" appears twice"));
    EXPECT_FALSE(built);
    EXPECT_NE(manager->FindWenloObjectDefinition(StringHash("candle")), nullptr);
    EXPECT_EQ(manager->FindWenloObjectDefinition(StringHash("plain")), nullptr);
}

TEST_F(Definitions, AFaultInACareObjectsTextStopsInitialization) {
    Add("candle", "EffectID=a\nStrength=strong");
    manager->melodyDefinition.melodyConfig = ConfigText{"melodies.txt", "GoodMoodDefaultMelody=1"};
    engine::LogCapture log;
    EXPECT_FALSE(manager->Initialize());
    // The melody line is well formed, so an empty list shows that the fault ended the run before
    // melodies were filled.
    EXPECT_TRUE(manager->melodyDefinition.defaultMelodies.goodMoodMelodies.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "candle/effects.txt line 2: Strength"));
    // A failed run must not count as done; otherwise this call would return true as a repeated
    // successful one does.
    EXPECT_FALSE(manager->Initialize());
}

TEST(CareObjectDefinition, KeysItDoesNotKnowAreNamedWithTheirFileAndLine) {
    struct Case {
        const char* main;
        const char* effects;
        const char* tutorials;
        const char* warning;
    };
    // A key is unknown when its case or spelling differs, and also when it comes before the record
    // it belongs to, as Strength does ahead of EffectID. A blank before the key gets a message of
    // its own.
    for (auto c : {Case{"", "EffectID=a\nstrength=2", "", "Config effects0.txt line 2: unknown key \"strength\""},
                   Case{"", "EffectID=a\nTimeEffectivUses=3", "", "line 2: unknown key \"TimeEffectivUses\""},
                   Case{"", "EffectID=a\n Strength=3", "", "line 2: the key \" Strength\" has a blank before"},
                   Case{"", "Strength=3\nEffectID=a", "", "Config effects0.txt line 1: unknown key \"Strength\""},
                   Case{"displayname=Moon", "EffectID=a", "", "Config main.txt line 1: unknown key \"displayname\""},
                   Case{"", "EffectID=a", "Tutorial=Interaction\nTutorialTxt=Hi",
                        "Config tutorials.txt line 2: unknown key \"TutorialTxt\""}}) {
        engine::LogCapture log;
        auto d = Parsed(c.main, {c.effects}, c.tutorials);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.effects << c.tutorials;
        // The rest of the text still counts.
        EXPECT_EQ(d.configValues.effects.size(), 1u);
    }
}
