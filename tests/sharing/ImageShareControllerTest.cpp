/*
 * Drives the share button frame by frame and checks its show and hide counting, its fades and the
 * order in which it hides, takes the picture, returns and shares. The fixture builds a scene
 * around one game object that carries both the game flow and the share controller, and the tests
 * move time on with Run or RunSeconds. After UseHeldCapture a picture stays pending until the test
 * calls Finish, which lets a test look at the frames in between. Outcomes are read from the
 * controller's fields, the fakes' records, the log and, for the desktop case, real files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/GameFlowHooks.h"
#include "flow/GameFlowManager.h"
#include "platform/LocalFileSystem.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ScreenCapture.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/CanvasGroup.h"
#include "sharing/ImageShareController.h"
#include "sharing/ImageShareControllerScene.h"
#include "state/GameState.h"
#include "support/TempFolder.h"

using namespace wenlo;
namespace fs = std::filesystem;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Finishes a capture only when the test says so, and remembers whether the share button could
// be seen when the picture was taken.
class HeldCapture final : public engine::ScreenCapture {
public:
    // Keeps the callback instead of calling it, so the controller stays in its waiting state.
    // There is room for one callback: a second capture before Finish would replace the first.
    void CaptureToFile(const std::string& path, std::function<void(bool)> done) override {
        paths.push_back(path);
        buttonSeen.push_back(button && button->ActiveInHierarchy());
        pending = std::move(done);
    }
    // Needs a pending capture, since it uses the last path and calls the stored callback. The
    // temporary stream closes at the end of its statement, so the file is complete on disk before
    // success is reported.
    void Finish(bool ok, const std::string& contents = "PNG") {
        if (ok && writeFile) std::ofstream(paths.back(), std::ios::binary) << contents;
        // The callback is moved out and the slot cleared before the call, so a capture started
        // from inside the callback is not wiped afterwards.
        auto done = std::move(pending);
        pending = nullptr;
        done(ok);
    }
    engine::SceneObject* button = nullptr;
    bool writeFile = false;
    std::vector<std::string> paths;
    std::vector<bool> buttonSeen;
    std::function<void(bool)> pending;
};

// The share button over a bare game flow, which runs the screenshot sequence.
class ShareButton : public ::testing::Test {
protected:
    engine::FakeServices services;
    HeldCapture capture;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    // Borrowed, like the button: the game object owns the controller and the scene owns the game
    // object, so both pointers dangle once TearDown resets the scene.
    ImageShareController* share = nullptr;
    engine::SceneObject* button = nullptr;

    void SetUp() override {
        GameState::ResetInstance();
        ResetGameGlobals();
        auto game = std::make_unique<engine::SceneObject>("Game");
        game->AddComponent<GameFlowManager>();
        share = AddImageShareController(*game);
        button = share->instagramButton;
        capture.button = button;
        scene->Add(std::move(game));
        Run(1);
    }
    void TearDown() override {
        // The scene goes first, while the services still exist, and whatever its components leave
        // in the globals is cleared after them.
        scene.reset();
        ResetGameGlobals();
        GameState::ResetInstance();
    }
    void UseHeldCapture() { engine::Services::Current().screenCapture = &capture; }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene->Step(FRAME);
    }
    // The cast drops the fraction and the 2 makes up for it with a frame to spare. Half a second
    // divides to just under 30 in float, is cut to 29 and runs 31 frames.
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds / FRAME) + 2); }
    // Looks at the active flags and not at the alpha, so a button that is still fading in counts
    // as visible.
    bool Visible() const { return share->Owner()->ActiveSelf() && button->ActiveInHierarchy(); }
};

}  // namespace

TEST_F(ShareButton, TwoRequestsAndOneHideKeepTheButtonButClearItsContent) {
    share->ShowButton("My card", "The Star", ImageShare::Tarot);
    share->ShowButton("My moon", "Full", ImageShare::Moon);
    share->HideButton();
    // The count went 2, then 1. Waiting out a whole fade shows that the hide started none,
    // although it did clear the content.
    RunSeconds(ImageShareController::FADE_OUT_TIME);
    EXPECT_EQ(share->displayCount, 1);
    EXPECT_TRUE(share->isShown());
    EXPECT_TRUE(Visible());
    EXPECT_FLOAT_EQ(share->canvasGroup->alpha, 1);
    EXPECT_EQ(share->title, "");
    EXPECT_EQ(share->description, "");
    EXPECT_EQ(share->type, ImageShare::Unknown);
}

TEST_F(ShareButton, ShowingAgainAfterTheLastHideComesBackWithEmptyContent) {
    share->ShowButton("My card", "The Star", ImageShare::Tarot);
    RunSeconds(ImageShareController::FADE_IN_TIME);
    share->HideButton();
    // No frame runs between the hide and this show, so the count goes 1, 0, 1 before the fade can
    // move.
    share->ShowButton();
    RunSeconds(ImageShareController::FADE_IN_TIME);
    EXPECT_TRUE(Visible());
    EXPECT_FLOAT_EQ(share->canvasGroup->alpha, 1);
    EXPECT_EQ(share->title, "");
    EXPECT_EQ(share->type, ImageShare::Unknown);
}

TEST_F(ShareButton, HidingMoreOftenThanShowingStaysAtZeroAndFadesOut) {
    share->ShowButton("t", "d", ImageShare::Altar);
    RunSeconds(ImageShareController::FADE_IN_TIME);
    share->HideButton();
    // The count must stop at 0. At -1 the next show would only bring it back to 0 and the button
    // would stay away.
    share->HideButton();
    EXPECT_EQ(share->displayCount, 0);
    RunSeconds(ImageShareController::FADE_OUT_TIME);
    EXPECT_FALSE(share->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(share->canvasGroup->alpha, 0);
}

TEST_F(ShareButton, TheButtonIsHiddenThePictureTakenThenTheButtonShownAndOnlyThenShared) {
    UseHeldCapture();
    services.app.platform = engine::PlatformKind::Android;
    share->ShowButton("My card", "The Star", ImageShare::Tarot);
    RunSeconds(ImageShareController::FADE_IN_TIME);

    share->OnClick();
    EXPECT_TRUE(Visible()) << "a frame passes before the button goes";
    EXPECT_TRUE(capture.paths.empty());
    Run(1);
    ASSERT_EQ(capture.paths.size(), 1u);
    EXPECT_EQ(capture.paths[0], services.files.DataPath() + "/WenloScreenshot.PNG");
    EXPECT_FALSE(capture.buttonSeen[0]);
    Run(3);
    // The file is not complete yet: nothing may read it, and the button stays away.
    EXPECT_FALSE(Visible());
    EXPECT_TRUE(services.shareSheet.requests.empty());

    // With writeFile false no picture is written, so the share request rests on the reported
    // result alone.
    capture.Finish(true);
    Run(1);
    EXPECT_TRUE(Visible());
    ASSERT_EQ(services.shareSheet.requests.size(), 1u);
    const auto& r = services.shareSheet.requests[0];
    EXPECT_EQ(r.title, "My card");
    EXPECT_EQ(r.text, "The Star");
    EXPECT_EQ(r.filePath, capture.paths[0]);
    EXPECT_EQ(r.mimeType, "image/*");
}

TEST_F(ShareButton, EachPressIsReportedWithItsSource) {
    share->ShowButton("t", "d", ImageShare::Moon);
    share->OnClick();
    ASSERT_FALSE(services.analytics.events.empty());
    EXPECT_EQ(services.analytics.events.back().name, "ImageShare");
    EXPECT_EQ(std::get<std::string>(services.analytics.events.back().parameters.at("source")), "Moon");
}

TEST_F(ShareButton, AFailedCaptureBringsTheButtonBackAndSharesNothing) {
    services.app.platform = engine::PlatformKind::IPhone;
    services.screenCapture.succeed = false;
    share->ShowButton("t", "d", ImageShare::Altar);
    engine::LogCapture log;
    share->OnClick();
    // One frame hides the button and runs the failing capture, the other brings the button back.
    Run(2);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(services.shareSheet.requests.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "screenshot"));
}

TEST_F(ShareButton, OnTheDesktopThePictureIsAlsoKeptInThePicturesFolderUnderATimeStampedName) {
    const wenlo::test::TempFolder folder("wenlo-share");
    ASSERT_FALSE(folder.path.empty());
    const std::string& temp = folder.path;
    engine::LocalFileSystem data(temp + "/data");
    fs::create_directories(temp + "/data");
    services.UseFileSystem(&data);
    const char* oldPictures = std::getenv("XDG_PICTURES_DIR");
    // Copied because setenv may invalidate the pointer from getenv. The pointer is still compared
    // with null at the end, which tells an empty variable from an unset one.
    std::string keep = oldPictures ? oldPictures : "";
    setenv("XDG_PICTURES_DIR", (temp + "/Pictures").c_str(), 1);
    UseHeldCapture();
    capture.writeFile = true;
    services.app.platform = engine::PlatformKind::Desktop;

    engine::LogCapture log;
    // Both presses fall in the same second of the fake clock, so their time stamps match and the
    // second name needs its _2. From here to the restore the checks are EXPECT, as a failing
    // ASSERT would return with the variable still changed.
    for (int press = 0; press < 2; ++press) {
        share->ShowButton("t", "d", ImageShare::Tarot);
        share->OnClick();
        Run(1);
        capture.Finish(true, "picture " + std::to_string(press));
        Run(1);
    }
    const std::string first = temp + "/Pictures/WenloScreenshot_20260301_090000.png";
    const std::string second = temp + "/Pictures/WenloScreenshot_20260301_090000_2.png";
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second)) << "a second picture in the same second keeps the first";
    EXPECT_TRUE(log.Contains("Screenshot saved to " + first));
    EXPECT_TRUE(fs::exists(temp + "/data/WenloScreenshot.PNG"));
    EXPECT_TRUE(services.shareSheet.requests.empty());

    if (oldPictures) setenv("XDG_PICTURES_DIR", keep.c_str(), 1);
    else unsetenv("XDG_PICTURES_DIR");
}

TEST_F(ShareButton, TheGameFlowsShareHooksReachTheButton) {
    ASSERT_TRUE(GameFlowManager::hooks.showShareButtonWith);
    GameFlowManager::hooks.showShareButtonWith("t", "d", ImageShare::Tarot);
    EXPECT_EQ(GameFlowManager::hooks.shareDisplayCount(), 1);
    GameFlowManager::hooks.hideShareButton();
    EXPECT_EQ(share->displayCount, 0);
}
