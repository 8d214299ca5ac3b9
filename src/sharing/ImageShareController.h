#pragma once
#include <string>

#include "config/ImageShare.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Sequence.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
}

// The share button. Several parts of the game may ask for it at once, so it counts the
// requests and shows while any is active. Pressing it saves the game, takes a screenshot
// without the button and hands it to the platform's share sheet.
class ImageShareController : public engine::Component {
public:
    // Seconds.
    static constexpr float FADE_IN_TIME = 0.3f;
    static constexpr float FADE_OUT_TIME = 0.3f;
    static constexpr const char* SCREENSHOT_FILE = "WenloScreenshot.PNG";
    static constexpr const char* SCREENSHOT_MIME_TYPE = "image/*";

    // Scene references: the button itself, and the canvas group of its overlay.
    engine::SceneObject* instagramButton = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;

    // Active requests to show the button; never below 0.
    int displayCount = 0;
    // What the share sheet receives.
    std::string title;
    std::string description;
    ImageShare type = ImageShare::Unknown;

    // The instance in the current scene, or null.
    static ImageShareController* Instance();
    // Lets the game flow count, show and hide the button and take screenshots. The hooks look
    // the button up each time, so a scene without one simply has none. Installing twice is
    // harmless.
    static void InstallHooks();

    bool isShown() const { return displayCount > 0; }

    // One more request, with new content.
    void ShowButton(const std::string& newTitle, const std::string& newDescription, ImageShare newType);
    // One more request, keeping the content.
    void ShowButton();
    // One request fewer; the content is cleared in any case.
    void HideButton();
    void FadeIn();
    void FadeOut();
    // The button's tap.
    void OnClick();

    // Waits a frame, switches `instagramButton` (may be null) off, waits for the frame to be
    // drawn, captures it into the data folder and, once the file is complete, switches the
    // button on again and hands the picture on: to the share sheet on phones, to the player's
    // pictures folder on the desktop. Run it on a component that stays on while the button is
    // hidden (the game flow).
    static engine::Sequence DelayedScreenshot(std::string title, std::string text, engine::SceneObject* instagramButton);

    // The desktop's pictures folder: XDG_PICTURES_DIR, else ~/Pictures; empty when neither is
    // known.
    static std::string PicturesFolder();

protected:
    void Awake() override;

private:
    void ClearContent();

    engine::SequenceHandle fade_;
    engine::Subscription click_;
};

}  // namespace wenlo
