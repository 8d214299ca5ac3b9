/*
 * Runs the game state manager against real save files, mostly in a temporary folder, to pin down
 * which state a start ends with and what it leaves on disk. A test seeds gameState.dat and
 * backup_gameState.dat, lets Start() load them, then checks the GameState singleton, the captured
 * log and the files. Saving turns the old main file into the backup, and Quit() saves too, so
 * checks on what loading wrote come before it. State outlives a run in statics, so tests that loop
 * over cases end each round with Quit() and then test::ForgetRun().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "platform/Log.h"
#include "state/CloudStoreManager.h"
#include "state/StateTestSupport.h"

using namespace wenlo;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// A mood of 33 lies outside the 5 to 10 of a new game, so reading 33 proves that this text was
// loaded. The play time of 10 is what the remote copies are measured against.
const char* GOOD_SAVE = R"({"ver":13,"state":{"ver":2,"mood":33,"totalPlayTime":10}})";

class SaveRecovery : public ::testing::Test, protected test::RealFolderGame {
protected:
    float Mood() { return GameState::Instance().state.GetMood(); }

    // Files named "invalidState_" and 14 digits.
    std::vector<std::string> InvalidStateCopies() {
        // Directory order is unspecified, so callers check that there is exactly one name before
        // they use the first.
        std::vector<std::string> names;
        std::regex pattern("invalidState_[0-9]{14}");
        for (auto& e : std::filesystem::directory_iterator(folder.path)) {
            std::string name = e.path().filename().string();
            if (std::regex_match(name, pattern)) names.push_back(name);
        }
        return names;
    }
};

}  // namespace

// Loading alone writes nothing: the folder stays empty until SaveGame(). The first save finds no
// older main file to move, so the backup appears only with the second.
TEST_F(SaveRecovery, AFirstLaunchStartsANewGameAndTheSecondSaveFillsTheBackup) {
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "GameState.hardReset"));
    // The range a new game draws its mood from. Other tests rely on it to tell a new game from a
    // loaded save.
    EXPECT_GE(Mood(), 5);
    EXPECT_LE(Mood(), 10);
    EXPECT_EQ(FileCount(), 0);

    manager->SaveGame();
    std::string first = Read("gameState.dat");
    EXPECT_EQ(first.rfind(R"({"ver":13,"state":{"ver":2,)", 0), 0u) << first;
    EXPECT_FALSE(Exists("backup_gameState.dat"));

    // Moves the clock so that the second save differs from the first; with equal texts the checks
    // below could not show which file holds which save.
    services.clock.AdvanceSeconds(5);
    manager->SaveGame();
    EXPECT_EQ(Read("backup_gameState.dat"), first);
    EXPECT_NE(Read("gameState.dat"), first);
}

// Covers text cut short, an empty file and text that is no JSON. A good backup means no new game
// and no preserved copy of the damaged file.
TEST_F(SaveRecovery, ADamagedMainFilePlaysOnFromTheBackupAndBecomesItsCopy) {
    for (const char* damaged : {"{\"ver\":13,\"state\":{", "", "not json at all"}) {
        Write("gameState.dat", damaged);
        Write("backup_gameState.dat", GOOD_SAVE);
        LogCapture log;
        Start();
        EXPECT_FLOAT_EQ(Mood(), 33) << "main: " << damaged;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Deserializing state failed, retrying backup: "));
        EXPECT_FALSE(log.Contains("GameState.hardReset"));
        // Must be read before Quit(), whose save would replace the copied text with a freshly
        // written one.
        EXPECT_EQ(Read("gameState.dat"), GOOD_SAVE);
        EXPECT_TRUE(InvalidStateCopies().empty());
        Quit();
        // Only after Quit(), since its save would create the files again for the next round.
        std::filesystem::remove(folder.path + "/gameState.dat");
        std::filesystem::remove(folder.path + "/backup_gameState.dat");
        test::ForgetRun();
    }
}

TEST_F(SaveRecovery, WhenBothFilesAreDamagedTheMainFileIsKeptAndANewGameStarts) {
    Write("gameState.dat", "{broken main");
    Write("backup_gameState.dat", "{broken backup");
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Deserializing backup failed: "));
    EXPECT_TRUE(log.Contains("GameState.hardReset"));
    auto copies = InvalidStateCopies();
    ASSERT_EQ(copies.size(), 1u);
    // The 14 digits are the services' clock as year, month, day, hour, minute and second, which is
    // why the name can be foretold.
    EXPECT_EQ(copies[0], "invalidState_20260301090000");
    EXPECT_EQ(Read(copies[0]), "{broken main");
    EXPECT_GE(Mood(), 5);
    // The next save moves the damaged main file into the backup slot, as every save does.
    manager->SaveGame();
    EXPECT_EQ(Read("backup_gameState.dat"), "{broken main");
}

TEST_F(SaveRecovery, ADamagedMainFileWithoutABackupStartsANewGameWithoutAPreservedCopy) {
    Write("gameState.dat", "{broken");
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("GameState.hardReset"));
    EXPECT_TRUE(InvalidStateCopies().empty());
}

// Three keys against one value make the main file fail after its mood of 77 was already read. The
// backup names no mood, so 77 would show a leftover from the failed read, and 5 to 10 a new game;
// 0 is the untouched default.
TEST_F(SaveRecovery, AMainFileThatFailsHalfwayLeavesNothingForTheBackupReadToInherit) {
    // The mood is read before the broken dictionary that fails the file.
    Write("gameState.dat",
          R"({"ver":13,"state":{"ver":2,"mood":77,"altarState":{"altarThings":[{"personalNotes":)"
          R"({"keys":[1,2,3],"values":["a"]}}]}}})");
    Write("backup_gameState.dat", R"({"ver":13,"state":{"ver":2,"totalPlayTime":4}})");
    Start();
    EXPECT_FLOAT_EQ(GameState::Instance().state.totalPlayTime, 4);
    EXPECT_FLOAT_EQ(Mood(), 0);
}

// Layout 12 parses well but is not carried over: the mood of 90 gives way to a new game's, and the
// old text survives byte for byte in the copy.
TEST_F(SaveRecovery, ASaveOfLayoutTwelveIsKeptAndReplacedByANewGame) {
    const char* old = R"({"ver":12,"state":{"ver":2,"mood":90}})";
    Write("gameState.dat", old);
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("GameState.hardReset"));
    EXPECT_LE(Mood(), 10);
    auto copies = InvalidStateCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Read(copies[0]), old);
}

// Texts that parse but whose layout version is unreadable count as damage, as broken text does.
const char* const BAD_VERSION_SAVES[] = {
    R"({"vex":13,"state":{"ver":2,"mood":80}})",  R"({"ver":"13","state":{"ver":2,"mood":80}})",
    R"({"ver":-1,"state":{"ver":2,"mood":80}})",  R"({"ver":4294967296,"state":{"ver":2,"mood":80}})",
    R"({"ver":0,"state":{"ver":2,"mood":80}})",   "{}",
};

// The cases are a missing version, a string, a negative number, 4294967296 (one past the largest
// unsigned 32-bit value, so it would wrap to 0), zero and an empty object. Where a mood is given
// it is 80, so 33 can only come from the backup.
TEST_F(SaveRecovery, AMainFileWithAnUnreadableVersionPlaysOnFromTheBackup) {
    for (const char* damaged : BAD_VERSION_SAVES) {
        Write("gameState.dat", damaged);
        Write("backup_gameState.dat", GOOD_SAVE);
        LogCapture log;
        Start();
        EXPECT_FLOAT_EQ(Mood(), 33) << "main: " << damaged;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Deserializing state failed, retrying backup: ")) << damaged;
        EXPECT_EQ(Read("gameState.dat"), GOOD_SAVE);
        // A second start still finds the progress in both files.
        Quit();
        // Drops the state in memory, so that the 33 below has to come from disk again.
        test::ForgetRun();
        Start();
        EXPECT_FLOAT_EQ(Mood(), 33) << "main: " << damaged;
        Quit();
        std::filesystem::remove(folder.path + "/gameState.dat");
        std::filesystem::remove(folder.path + "/backup_gameState.dat");
        test::ForgetRun();
    }
}

// With neither file usable, the main file's text is the one preserved, even when it is valid JSON
// such as {}.
TEST_F(SaveRecovery, AnUnreadableVersionWithADamagedBackupIsKeptBeforeANewGame) {
    for (const char* damaged : BAD_VERSION_SAVES) {
        Write("gameState.dat", damaged);
        Write("backup_gameState.dat", "{broken backup");
        Start();
        auto copies = InvalidStateCopies();
        ASSERT_EQ(copies.size(), 1u) << damaged;
        EXPECT_EQ(Read(copies[0]), damaged);
        EXPECT_LE(Mood(), 10);
        Quit();
        // Clears the preserved copy as well as the saves, because the next round expects to find
        // exactly one.
        for (auto& e : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove(e.path());
        test::ForgetRun();
    }
}

// Version 14 is one above the current 13. Such a file is set aside under its own prefix, not as an
// invalid state, and the save made on quitting must not touch it.
TEST_F(SaveRecovery, ASaveFromANewerVersionIsKeptAsideAndTheBackupPlays) {
    const char* newer = R"({"ver":14,"state":{"ver":2,"mood":80}})";
    Write("gameState.dat", newer);
    Write("backup_gameState.dat", GOOD_SAVE);
    LogCapture log;
    Start();
    EXPECT_FLOAT_EQ(Mood(), 33);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "newer version of the game; it is kept as newerState_20260301090000"));
    EXPECT_EQ(Read("newerState_20260301090000"), newer);
    Quit();
    EXPECT_EQ(Read("newerState_20260301090000"), newer);
}

TEST_F(SaveRecovery, AMissingMainFileLoadsTheBackup) {
    Write("backup_gameState.dat", GOOD_SAVE);
    LogCapture log;
    Start();
    EXPECT_FLOAT_EQ(Mood(), 33);
    EXPECT_FALSE(log.Contains("GameState.hardReset"));
    // Loading from the backup also restores the main file, before any save is made.
    EXPECT_EQ(Read("gameState.dat"), GOOD_SAVE);
}

// Here the preserved copy holds the backup's text, as there is no main file to keep.
TEST_F(SaveRecovery, AMissingMainFileWithADamagedBackupKeepsTheBackupBeforeANewGame) {
    Write("backup_gameState.dat", "{broken backup");
    Start();
    auto copies = InvalidStateCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Read(copies[0]), "{broken backup");
    EXPECT_LE(Mood(), 10);
}

TEST_F(SaveRecovery, AMoodOutsideItsRangeIsHeldWithinIt) {
    struct Case {
        const char* mood;
        float held;
    };
    // One value above the range, one below, and one huge value that still fits a float: 784.6274
    // becomes 100, -3 becomes 0 and 1e38 becomes 100. The file still counts as good; the change is
    // only logged.
    for (auto c : {Case{"784.6274", 100}, Case{"-3", 0}, Case{"1e38", 100}}) {
        Write("gameState.dat", std::string(R"({"ver":13,"state":{"ver":2,"mood":)") + c.mood + "}}");
        LogCapture log;
        Start();
        EXPECT_FLOAT_EQ(Mood(), c.held) << c.mood;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "lies outside 0..100")) << c.mood;
        Quit();
        test::ForgetRun();
    }
}

TEST_F(SaveRecovery, ASaveLackingFieldsKeepsTheConstructorDefaults) {
    Write("gameState.dat", R"({"ver":13,"state":{"ver":2,"mood":50}})");
    Start();
    GameState& g = GameState::Instance();
    EXPECT_FLOAT_EQ(g.state.GetMood(), 50);
    EXPECT_FLOAT_EQ(g.state.skinColorG, WenloState::DEFAULT_SKIN_COLOR_G);
    // Both defaults are true, so a reader that cleared absent fields to zero would be caught here.
    EXPECT_TRUE(g.progressionState.calendarState.skipDay);
    EXPECT_TRUE(g.optionsState.soundOn);
}

TEST_F(SaveRecovery, NothingIsSavedBeforeALoadHasCompleted) {
    Write("gameState.dat", GOOD_SAVE);
    // Never added to a scene, so it has loaded nothing. Saving from it would replace real progress
    // with an empty state.
    GameStateManager lonely;
    LogCapture log;
    lonely.SaveGame();
    EXPECT_EQ(Read("gameState.dat"), GOOD_SAVE);
    EXPECT_FALSE(Exists("backup_gameState.dat"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no save has been loaded yet"));
}

TEST_F(SaveRecovery, PausingSavesAndQuittingSaves) {
    Start();
    scene->SetApplicationPaused(true);
    ASSERT_TRUE(Exists("gameState.dat"));
    std::string paused = Read("gameState.dat");
    scene->SetApplicationPaused(false);
    // Makes the save on quitting differ from the one made on pausing. The paused text then has to
    // turn up in the backup, which shows that both events saved.
    services.clock.AdvanceSeconds(90);
    Quit();
    EXPECT_EQ(Read("backup_gameState.dat"), paused);
    EXPECT_NE(Read("gameState.dat"), paused);
}

// The static refCount decides: the second manager raises it to 2 without loading again, disabling
// one leaves 1 and writes nothing, and disabling the last brings it to 0 and saves.
TEST_F(SaveRecovery, OnlyTheFirstManagerLoadsAndOnlyTheLastOneDisabledSaves) {
    LogCapture log;
    Start();
    auto second = std::make_unique<engine::SceneObject>("SecondManager");
    GameStateManager* other = second->AddComponent<GameStateManager>();
    scene->Add(std::move(second));
    EXPECT_EQ(GameStateManager::refCount, 2);
    EXPECT_EQ(log.Count(LogLevel::Info), 2);  // one hard reset, one "FirstInit "

    other->Owner()->SetActive(false);
    EXPECT_FALSE(Exists("gameState.dat"));
    manager->Owner()->SetActive(false);
    EXPECT_TRUE(Exists("gameState.dat"));
    EXPECT_EQ(GameStateManager::refCount, 0);
}

TEST_F(SaveRecovery, DefinitionsAreParsedOnceWhateverEnablesFollow) {
    Start();
    // Set only after Start() has parsed the definitions; a second parse would put "Hi" into
    // goodMoodText.
    definitions->wenloDefinition.mainConfig = ConfigText{"main", "AffirmationGoodMoodText=Hi"};
    // Parsed already at the first enable (with no text then); another cycle changes nothing.
    manager->Owner()->SetActive(false);
    manager->Owner()->SetActive(true);
    EXPECT_TRUE(definitions->IsInitialized());
    EXPECT_TRUE(definitions->wenloDefinition.affirmationText.goodMoodText.empty());
}

TEST_F(SaveRecovery, AFailedWriteLeavesBothFilesUntouched) {
    engine::MemoryFileSystem memory;
    services.UseFileSystem(&memory);
    memory.files["gameState.dat"] = GOOD_SAVE;
    memory.files["backup_gameState.dat"] = "older";
    Start();
    // Switched on after Start(), so that only the save meets the failure and not the load.
    memory.failWrites = true;
    LogCapture log;
    manager->SaveGame();
    EXPECT_EQ(memory.files["gameState.dat"], GOOD_SAVE);
    EXPECT_EQ(memory.files["backup_gameState.dat"], "older");
    EXPECT_TRUE(log.Contains("GameStateManager.SaveGame"));
    // Quitting saves through the file system in use, so it has to happen while the local memory
    // object still exists.
    Quit();
}

TEST_F(SaveRecovery, AWriteThatFailsAtAnyStepLeavesBothFilesAsTheyWereAndTheNextSaveWorks) {
    using Step = engine::LocalFileSystem::WriteStep;
    // Differs from GOOD_SAVE, so a backup replaced too early, by a save that then fails, would be
    // noticed.
    const std::string backup = R"({"ver":13,"state":{"ver":2,"mood":20,"totalPlayTime":5}})";
    for (Step step : {Step::Create, Step::Write, Step::Sync, Step::Close, Step::Rename}) {
        Write("gameState.dat", GOOD_SAVE);
        Write("backup_gameState.dat", backup);
        Start();
        files.failingStep = step;
        LogCapture log;
        manager->SaveGame();
        EXPECT_EQ(Read("gameState.dat"), GOOD_SAVE) << static_cast<int>(step);
        EXPECT_EQ(Read("backup_gameState.dat"), backup) << static_cast<int>(step);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "the last save is kept")) << static_cast<int>(step);
        EXPECT_EQ(FileCount(), 2) << "no temporary file is left behind";
        files.failingStep = Step::None;
        // The same manager saves again with the fault gone. GOOD_SAVE reaches the backup only now,
        // which shows that the failed attempt had not moved it.
        manager->SaveGame();
        EXPECT_NE(Read("gameState.dat"), GOOD_SAVE);
        EXPECT_EQ(Read("backup_gameState.dat"), GOOD_SAVE);
        Quit();
        test::ForgetRun();
    }
}

TEST_F(SaveRecovery, ResettingTheSaveDeletesItAndClosingNoLongerSaves) {
    Write("gameState.dat", GOOD_SAVE);
    Start();
    // Changes two parts of the state away from their defaults, so the checks after the reset prove
    // that memory was cleared along with the file.
    GameState::Instance().tutorialState.AddToDoneList("FirstWelcome");
    GameState::Instance().optionsState.musicOn = false;
    manager->DEBUG_RESET_SAVE();
    EXPECT_FALSE(Exists("gameState.dat"));
    EXPECT_TRUE(GameState::Instance().tutorialState.tutorialsDone.empty());
    EXPECT_TRUE(GameState::Instance().optionsState.musicOn);
    // Quitting normally saves; after a reset it must not, or the deleted save would come back.
    Quit();
    EXPECT_FALSE(Exists("gameState.dat"));
}

namespace {

// Stands in for the remote store: it keeps the last text handed to it and returns whatever answer
// the test has set.
class RecordingCloud : public CloudStoreManager {
public:
    std::string stored;
    std::string answer;
    void StoreState(std::string_view data) override { stored = data; }
    std::string GetState() override { return answer; }
};

}  // namespace

// The local save has a play time of 10. A remote 11 wins and gives mood 60, a remote 9 loses and
// leaves 33, and a remote text that does not parse is passed over.
TEST_F(SaveRecovery, ARemoteCopyWinsOnlyWithMorePlayTime) {
    struct Case {
        const char* remote;
        float expectedMood;
    };
    for (auto c : {Case{R"({"ver":13,"state":{"ver":2,"mood":60,"totalPlayTime":11}})", 60},
                   Case{R"({"ver":13,"state":{"ver":2,"mood":60,"totalPlayTime":9}})", 33},
                   Case{"{not json", 33}}) {
        Write("gameState.dat", GOOD_SAVE);
        // Built by hand instead of through Start(), because the cloud component and its answer
        // must be in place before the manager loads, which happens when the owner joins the scene.
        scene = std::make_unique<engine::Scene>();
        auto owner = std::make_unique<engine::SceneObject>("GameState");
        owner->AddComponent<DefinitionManager>();
        auto* cloud = owner->AddComponent<RecordingCloud>();
        cloud->answer = c.remote;
        manager = owner->AddComponent<GameStateManager>();
        scene->Add(std::move(owner));
        EXPECT_FLOAT_EQ(Mood(), c.expectedMood) << c.remote;
        manager->SaveGame();
        // The remote store receives exactly the text written to the main file.
        EXPECT_EQ(cloud->stored, Read("gameState.dat"));
        Quit();
        test::ForgetRun();
    }
}

// Away for 30 seconds gives the quick welcome and 300 seconds the full one, so the limit lies
// between them. When the room is not free there is no welcome at all.
TEST_F(SaveRecovery, AResumeAfterAShortAbsenceGivesTheQuickWelcome) {
    struct Case {
        double awaySeconds;
        bool roomFree;
        int welcomes;
        bool quick;
    };
    for (auto c : {Case{30, true, 1, true}, Case{300, true, 1, false}, Case{30, false, 0, false}}) {
        int welcomes = 0;
        bool lastQuick = false;
        Start();
        // One frame runs before the hooks are set, so that the counter sees only what follows. The
        // hooks capture this round's locals by reference and must not be called after it ends.
        scene->Step(0.1f);
        GameStateManager::doWelcomeMessage = [&](bool quick) {
            ++welcomes;
            lastQuick = quick;
        };
        GameStateManager::isRoomFree = [&] { return c.roomFree; };
        scene->SetApplicationPaused(true);
        services.clock.AdvanceSeconds(c.awaySeconds);
        scene->SetApplicationPaused(false);
        EXPECT_EQ(welcomes, c.welcomes) << c.awaySeconds;
        if (c.welcomes) {
            EXPECT_EQ(lastQuick, c.quick) << c.awaySeconds;
        }
        Quit();
        test::ForgetRun();
    }
}

// The mood rule runs during loading, while onStart waits for the first scene step; hence the count
// of 0 after Start() and 1 after Step().
TEST_F(SaveRecovery, LoadingRunsTheMoodRuleForTheTimeAwayAndTheStartHooks) {
    Write("gameState.dat", R"({"ver":13,"state":{"ver":2,"mood":40,"lastTimePlayedUtc":1}})");
    engine::DateTime seen;
    int starts = 0;
    GameState::moodRules.simulateMood = [&](GameState&, engine::DateTime last) { seen = last; };
    CustomizationState::onStart = [&](CustomizationState&) { ++starts; };
    Start();
    // lastTimePlayedUtc counts ticks from the start of the year 1601, so a saved 1 is one tick
    // after that moment.
    EXPECT_EQ(seen, engine::DateTime(1601, 1, 1).AddTicks(1));
    EXPECT_EQ(starts, 0);
    scene->Step(0.1f);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(manager->started);
}
