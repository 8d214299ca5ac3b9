/*
 * Shows the share button while requests for it are counted, and turns a tap into a shared
 * screenshot. The game flow reaches it through installed hooks; the first request fades the
 * overlay in and the release of the last fades it out. A tap saves the game and starts a sequence
 * on the flow, which hides the button, captures the frame, restores the button and passes the file
 * on by platform. The sequence is static and takes its texts by value, so it does not depend on
 * this component's later state.
 */
#include "sharing/ImageShareController.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "analytics/WenloAnalytics.h"
#include "audio/AudioManager.h"
#include "care/WenloUtil.h"
#include "debug/DebugUI.h"
#include "flow/GameFlowManager.h"
#include "platform/App.h"
#include "platform/FileSystem.h"
#include "platform/Scene.h"
#include "platform/ScreenCapture.h"
#include "platform/Services.h"
#include "platform/ShareSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "state/FileTime.h"
#include "state/GameStateManager.h"

namespace wenlo {

namespace {

namespace fs = std::filesystem;

// Shared by the capture callback and the waiting sequence. Both hold it through a shared pointer,
// so the callback can still write to it if the sequence has ended.
struct CaptureResult {
    bool done = false;
    bool ok = false;
};

// "WenloScreenshot_20260301_090000.png", local time; a number is added when that name is taken.
std::string SaveToPictures(const std::string& capturedPath) {
    const std::string folder = ImageShareController::PicturesFolder();
    if (folder.empty()) {
        DebugUI::LogWarning("ImageShareController: no pictures folder is known; the screenshot stays at " +
                            capturedPath);
        return {};
    }
    const engine::DateTime now = FileTime::ToLocalDate(FileTime::Now());
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d_%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    std::error_code ec;
    // An error here is not reported on its own: if the folder is unusable, the copy below fails
    // and logs why.
    fs::create_directories(folder, ec);
    fs::path target = fs::path(folder) / ("WenloScreenshot_" + std::string(stamp) + ".png");
    // A taken name is followed by "_2", "_3" and so on up to "_999". If that is taken too, the
    // copy fails, since `copy_options::none` refuses to overwrite.
    for (int n = 2; fs::exists(target, ec) && n < 1000; ++n)
        target = fs::path(folder) / ("WenloScreenshot_" + std::string(stamp) + "_" + std::to_string(n) + ".png");
    if (!fs::copy_file(capturedPath, target, fs::copy_options::none, ec)) {
        DebugUI::LogWarning("ImageShareController: could not save the screenshot to " + target.string() + ": " +
                            ec.message());
        return {};
    }
    DebugUI::Log("Screenshot saved to " + target.string());
    return target.string();
}

void HandOn(const std::string& title, const std::string& text, const std::string& path) {
    engine::Services& services = engine::Services::Current();
    // Without an app the platform counts as headless, and neither branch below runs: the picture
    // just stays in the data folder.
    const engine::PlatformKind platform = services.app ? services.app->Platform() : engine::PlatformKind::Headless;
    if (platform == engine::PlatformKind::Android || platform == engine::PlatformKind::IPhone) {
        if (services.shareSheet)
            services.shareSheet->Share(title, text, path, ImageShareController::SCREENSHOT_MIME_TYPE);
    } else if (platform == engine::PlatformKind::Desktop) {
        SaveToPictures(path);
    }
}

}  // namespace

ImageShareController* ImageShareController::Instance() { return engine::FindSceneInstance<ImageShareController>(); }

std::string ImageShareController::PicturesFolder() {
    // A variable that is set but empty counts as unset, so the search moves on to HOME.
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return (fs::path(home) / "Pictures").string();
    return {};
}

void ImageShareController::Awake() {
    // The subscription is kept in a member, so the handler's link to the button is held along with
    // this component.
    if (instagramButton)
        if (auto* button = instagramButton->GetComponent<engine::Button>())
            click_ = button->onClick.Subscribe([this] { OnClick(); });
}

void ImageShareController::InstallHooks() {
    GameFlowHooks::installed.shareDisplayCount = [] {
        ImageShareController* share = Instance();
        return share ? share->displayCount : 0;
    };
    GameFlowHooks::installed.showShareButton = [] {
        if (ImageShareController* share = Instance()) share->ShowButton();
    };
    GameFlowHooks::installed.showShareButtonWith = [](const std::string& t, const std::string& d, ImageShare s) {
        if (ImageShareController* share = Instance()) share->ShowButton(t, d, s);
    };
    GameFlowHooks::installed.hideShareButton = [] {
        if (ImageShareController* share = Instance()) share->HideButton();
    };
    GameFlowHooks::installed.takeScreenshot = [](const std::string& t, const std::string& text, bool hideButton) {
        GameFlowManager* flow = GameFlowManager::Instance();
        ImageShareController* share = Instance();
        if (!flow) return;
        // Without a share button in the scene the screenshot is still taken; there is just nothing
        // to hide.
        flow->StartSequence(DelayedScreenshot(t, text, hideButton && share ? share->Owner() : nullptr));
    };
}

void ImageShareController::ShowButton(const std::string& newTitle, const std::string& newDescription,
                                      ImageShare newType) {
    // The newest request's content replaces the earlier one's, even when the button is already
    // showing.
    ShowButton();
    title = newTitle;
    description = newDescription;
    type = newType;
}

void ImageShareController::ShowButton() {
    // Only the step from 0 to 1 starts a fade. After two requests, the first HideButton leaves the
    // button up and the second fades it out.
    if (displayCount++ == 0) FadeIn();
}

void ImageShareController::HideButton() {
    // The guard keeps surplus calls from driving the count negative, which would make a later
    // request miss the step from 0.
    if (displayCount > 0) --displayCount;
    if (displayCount == 0) FadeOut();
    ClearContent();
}

void ImageShareController::ClearContent() {
    title.clear();
    description.clear();
    type = ImageShare::Unknown;
}

void ImageShareController::FadeIn() {
    // The old fade is stopped first so that two sequences never drive the same alpha. The new one
    // starts from the current alpha, so reversing halfway does not jump.
    WenloUtil::StopSequence(*this, fade_);
    if (canvasGroup && canvasGroup->Owner()) canvasGroup->Owner()->SetActive(true);
    if (instagramButton) instagramButton->SetActive(true);
    // The objects are switched on before this test because this component's own active state may
    // depend on them.
    if (!canvasGroup || !IsActiveAndEnabled()) return;
    fade_ = WenloUtil::FadeCanvas(*this, canvasGroup, canvasGroup->alpha, 1.0f, FADE_IN_TIME, false);
}

void ImageShareController::FadeOut() {
    WenloUtil::StopSequence(*this, fade_);
    if (!canvasGroup || !canvasGroup->Owner()) return;
    canvasGroup->Owner()->SetActive(true);
    // With this component inactive there is no fade: the overlay goes straight to its hidden
    // state.
    if (!IsActiveAndEnabled()) {
        canvasGroup->alpha = 0;
        canvasGroup->Owner()->SetActive(false);
        return;
    }
    fade_ = WenloUtil::FadeCanvas(*this, canvasGroup, canvasGroup->alpha, 0.0f, FADE_OUT_TIME, true);
}

void ImageShareController::OnClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClick();
    if (GameStateManager* manager = GameStateManager::Instance()) manager->SaveGame();
    // The flow runs the sequence: this object is switched off while the picture is taken.
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        flow->StartSequence(DelayedScreenshot(title, description, Owner()));
    } else {
        DebugUI::LogWarning("ImageShareController: no game flow to take the screenshot");
    }
    // Counts the tap, whatever becomes of the screenshot.
    WenloAnalytics::ImageShare(type);
}

engine::Sequence ImageShareController::DelayedScreenshot(std::string title, std::string text,
                                                         engine::SceneObject* instagramButton) {
    engine::Services& services = engine::Services::Current();
    const std::string folder = services.fileSystem ? services.fileSystem->DataPath() : std::string(".");
    // The file name is fixed, so every capture goes to the same path; the desktop's time-stamped
    // copies are what keep pictures apart.
    const std::string path = folder + "/" + SCREENSHOT_FILE;
    co_await engine::NextFrame{};
    if (instagramButton) instagramButton->SetActive(false);
    // The button must go off before this wait, so that the frame being drawn no longer contains
    // it.
    co_await engine::EndOfFrame{};
    auto result = std::make_shared<CaptureResult>();
    if (engine::ScreenCapture* capture = engine::Services::Current().screenCapture) {
        // The callback has to come on failure too, since the loop below waits for `done` without a
        // time limit. `ok` is set first so that it is valid once `done` is seen.
        capture->CaptureToFile(path, [result](bool ok) {
            result->ok = ok;
            result->done = true;
        });
        // The file is read only once the capture says it is complete.
        while (!result->done) co_await engine::NextFrame{};
    } else {
        DebugUI::LogWarning("ImageShareController: this platform cannot capture the screen");
        result->done = true;
    }
    // Restored before the result is tested, so a failed capture brings the button back as well.
    if (instagramButton) instagramButton->SetActive(true);
    if (!result->ok) {
        DebugUI::LogWarning("ImageShareController: the screenshot could not be taken");
        co_return;
    }
    HandOn(title, text, path);
}

}  // namespace wenlo
