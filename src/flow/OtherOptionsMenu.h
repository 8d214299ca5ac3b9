#pragma once
#include "flow/MainMenuPage.h"

namespace wenlo {

namespace engine {
class Text;
}

// The sound and music page: each switch flips its saved flag and the audio follows at once.
class OtherOptionsMenu : public MainMenuPage {
public:
    engine::Text* soundText = nullptr;
    engine::Text* musicText = nullptr;

    // Ignored while the page closes.
    void OnSoundToggle();
    void OnMusicToggle();

protected:
    void OnEnable() override;
    void PostStartPage(GameFlowManager& flow) override;
    void PreClosePage(GameFlowManager& flow) override;
    void ClosePage(GameFlowManager& flow) override;

private:
    void ShowTexts();
};

}  // namespace wenlo
