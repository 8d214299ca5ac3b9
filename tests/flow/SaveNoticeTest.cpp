/*
 * Makes a save fail through a file system held in memory and follows the notice the player gets.
 * The fixture starts a real game state manager on that file system, adds the notice to the scene
 * and steps time by hand, so showing and fading can be checked without waiting.
 */
#include <gtest/gtest.h>

#include "flow/SaveNotice.h"
#include "flow/SaveNoticeScene.h"
#include "platform/Log.h"
#include "platform/fakes/MemoryFileSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "state/StateTestSupport.h"

using namespace wenlo;

namespace {

class SaveNoticeTest : public ::testing::Test, protected test::RealFolderGame {
protected:
    engine::MemoryFileSystem memory;
    SaveNotice* notice = nullptr;

    // The last save on closing still needs the memory files.
    void TearDown() override { Quit(); }

    void StartWithNotice() {
        // Has to come before Start, so that the game opens its save on the memory files.
        services.UseFileSystem(&memory);
        Start();
        auto ui = std::make_unique<engine::SceneObject>("UI");
        // The raw pointer stays usable after the move, because the scene takes over the same
        // object.
        notice = AddSaveNotice(*ui);
        scene->Add(std::move(ui));
        scene->Step(1.0f / 60);
    }
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) scene->Step(1.0f / 60);
    }
};

}  // namespace

TEST_F(SaveNoticeTest, AFailedSaveIsAnErrorThePlayerSeesAndTheNextSaveTriesAgain) {
    StartWithNotice();
    memory.failWrites = true;
    engine::LogCapture log;
    manager->SaveGame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameStateManager.SaveGame: could not write gameState.dat"));
    StepSeconds(1);
    ASSERT_TRUE(notice->card->ActiveSelf());
    EXPECT_FLOAT_EQ(notice->group->alpha, 1);
    // It goes by itself, and the game plays on.
    StepSeconds(SaveNotice::SHOW_SECONDS + 2 * SaveNotice::FADE_SECONDS);
    EXPECT_FALSE(notice->card->ActiveSelf());

    memory.failWrites = false;
    manager->SaveGame();
    EXPECT_TRUE(memory.files.count("gameState.dat"));
    StepSeconds(1);
    EXPECT_FALSE(notice->card->ActiveSelf());
}
