/*
 * Flips the sound and music options in the shared game state, has the audio manager pick up the
 * change and rewrites the captions to match.
 */
#include "flow/OtherOptionsMenu.h"

#include "audio/AudioManager.h"
#include "flow/GameFlowManager.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

namespace wenlo {

void OtherOptionsMenu::OnEnable() {
    // Starts the fade and sets the state to Active, without which both toggles would ignore taps.
    MainMenuPage::OnEnable();
    ShowTexts();
}

void OtherOptionsMenu::ShowTexts() {
    const OptionsState& options = GameState::Instance().optionsState;
    if (soundText) soundText->text = options.soundOn ? "Sound ON" : "Sound OFF";
    if (musicText) musicText->text = options.musicOn ? "Music ON" : "Music OFF";
}

void OtherOptionsMenu::OnSoundToggle() {
    if (state != State::Active) return;
    // A reference, so the flip changes the stored option itself. It has to come before the audio
    // update, which is passed no value.
    bool& on = GameState::Instance().optionsState.soundOn;
    on = !on;
    if (auto* audio = AudioManager::Instance()) audio->UpdateSoundOnOff();
    ShowTexts();
}

void OtherOptionsMenu::OnMusicToggle() {
    if (state != State::Active) return;
    bool& on = GameState::Instance().optionsState.musicOn;
    on = !on;
    if (auto* audio = AudioManager::Instance()) audio->UpdateMusicOnOff();
    ShowTexts();
}

void OtherOptionsMenu::PostStartPage(GameFlowManager& flow) { flow.PostStartOtherOptions(); }
void OtherOptionsMenu::PreClosePage(GameFlowManager& flow) { flow.PreCloseOtherOptions(); }
void OtherOptionsMenu::ClosePage(GameFlowManager& flow) { flow.CloseOtherOptions(); }

}  // namespace wenlo
