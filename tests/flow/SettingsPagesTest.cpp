/*
 * Opens the settings pages the way a player does, by raising the click of a named button, and
 * checks what each page changes. Switches and skin colours go into the shared GameState, and the
 * pages are then read to see that they show the stored values. Fades take time, so the helpers
 * wait after each opening and the tests wait after closing. The credits tests also feed touches
 * into the scene input and follow the scroll position from step to step.
 */
#include <gtest/gtest.h>

#include "flow/AboutMenu.h"
#include "flow/OtherOptionsMenu.h"
#include "flow/SkinColour.h"
#include "flow/SkinOptionsMenu.h"
#include "flow/SkinSlider.h"
#include "FlowRoom.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace wenlo::test {
namespace {

// Gives null for a missing root, a missing object or an object without a button, so a caller needs
// only one check.
engine::Button* ButtonIn(engine::SceneObject* root, const std::string& name) {
    engine::SceneObject* o = root ? root->FindDescendant(name) : nullptr;
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

void Click(engine::SceneObject* root, const std::string& name) {
    engine::Button* b = ButtonIn(root, name);
    // A fatal assertion leaves only this function. The calling test is marked failed but carries
    // on after the call.
    ASSERT_NE(b, nullptr) << name;
    b->onClick.Raise();
}

// The main menu open, then the page behind `button` opened and faded in.
void OpenPage(FlowRoom& r, const std::string& button) {
    r.flow->StartMainMenu();
    // The menu has to finish fading in before its button is pressed, and the page behind it gets
    // the same time.
    r.Wait(0.4);
    Click(r.flow->mainMenuCanvas, button);
    r.Wait(0.4);
}

TEST(SettingsPages, EveryPageOfTheMainMenuOpensFromItsButtonAndClosesBackToTheRoom) {
    struct Case {
        const char* button;
        MenuState page;
        const char* close;
    };
    for (const Case c : {Case{"MainMenuSkinButton", MenuState::SkinOptions, "SkinOptionsCloseButton"},
                         Case{"MainMenuRoomButton", MenuState::RoomOptions, "RoomOptionsCloseButton"},
                         Case{"MainMenuOtherButton", MenuState::OtherOptions, "OtherOptionsCloseButton"},
                         Case{"MainMenuCreditsButton", MenuState::Credits, "CreditsCloseButton"}}) {
        // Each case gets a fresh room, so a page that fails to close cannot disturb the next one.
        FlowRoom r;
        OpenPage(r, c.button);
        EXPECT_TRUE(r.In(c.page)) << c.button;
        EXPECT_FALSE(r.flow->mainMenuCanvas->ActiveSelf()) << c.button;
        Click(r.ui, c.close);
        r.Wait(0.4);
        EXPECT_TRUE(r.In(RoomState::Base)) << c.button;
        EXPECT_TRUE(r.Asserts().empty()) << c.button << ": " << r.Asserts().front();
    }
}

TEST(SettingsPages, TheRoomPageOpensEachRoomListUnderItsTitle) {
    FlowRoom r;
    CustomizationItemType opened = CustomizationItemType::Undefined;
    std::string title;
    // The hook replaces the building of the item list and only records what was asked for, which
    // is all this test needs.
    GameFlowManager::hooks.prepareCustomizationOptions = [&](engine::SceneObject*, CustomizationItemType t,
                                                             const std::string& s) {
        opened = t;
        title = s;
    };
    OpenPage(r, "MainMenuRoomButton");
    Click(r.flow->roomOptionsCanvas, "RoomFootwearButton");
    EXPECT_EQ(opened, CustomizationItemType::BedroomFootware);
    EXPECT_EQ(title, "Footwear");
}

TEST(SettingsPages, SoundAndMusicSwitchesFlipTheirFlagsAndTexts) {
    FlowRoom r;
    OpenPage(r, "MainMenuOtherButton");
    auto* page = r.flow->otherOptionsCanvas->GetComponent<OtherOptionsMenu>();
    // A reference to the shared state, so the checks below see each switch without fetching it
    // again.
    const OptionsState& options = GameState::Instance().optionsState;
    EXPECT_EQ(page->soundText->text, "Sound ON");
    EXPECT_EQ(page->musicText->text, "Music ON");

    Click(r.flow->otherOptionsCanvas, "SoundButton");
    EXPECT_FALSE(options.soundOn);
    EXPECT_EQ(page->soundText->text, "Sound OFF");
    EXPECT_EQ(page->musicText->text, "Music ON") << "music untouched";
    Click(r.flow->otherOptionsCanvas, "SoundButton");
    EXPECT_TRUE(options.soundOn);
    EXPECT_EQ(page->soundText->text, "Sound ON");

    Click(r.flow->otherOptionsCanvas, "MusicButton");
    EXPECT_FALSE(options.musicOn);
    EXPECT_EQ(page->musicText->text, "Music OFF");

    page->OnCloseButton();
    // Called directly on the page after closing has begun. The flag was already false, so a switch
    // that still worked would turn it back to true.
    page->OnMusicToggle();
    EXPECT_FALSE(options.musicOn) << "a switch while closing is ignored";
    r.Wait(0.4);
    OpenPage(r, "MainMenuOtherButton");
    EXPECT_EQ(page->musicText->text, "Music OFF") << "the page shows the stored flag when it opens again";
}

TEST(SettingsPages, PalmsShowOnlyOnSkinsNoLighterThanTheLumaLimit) {
    struct Case {
        engine::Color skin;
        bool palms;
    };
    // Greys of 0.85 and 0.9 fall on different sides of the limit. Raising only red from 0.85 to 1
    // is enough to cross it, while full blue alone stays under it.
    for (const Case c : {Case{{0.9f, 0.9f, 0.9f, 1}, false}, Case{{0.8f, 0.8f, 0.8f, 1}, true},
                         Case{{0.85f, 0.85f, 0.85f, 1}, true}, Case{{1, 0.85f, 0.85f, 1}, false},
                         Case{{0.35f, 0.17f, 0.12f, 1}, true}, Case{{0, 0, 1, 1}, true}}) {
        // Checks the formula by itself first, so a failure tells whether the luma or the preview
        // is wrong.
        EXPECT_EQ(skincolour::Luma(c.skin) <= skincolour::PALM_MAX_LUMA, c.palms);
        FlowRoom r;
        OpenPage(r, "MainMenuSkinButton");
        skincolour::Store(c.skin);
        // The open page takes up the stored colour on its next step, without being reopened.
        r.Step();
        auto* palms = r.flow->skinOptionsCanvas->FindDescendant("SkinPreviewPalms")->GetComponent<engine::Image>();
        EXPECT_EQ(palms->Enabled(), c.palms) << c.skin.r << " " << c.skin.g << " " << c.skin.b;
    }
}

TEST(SettingsPages, SwatchesAndSlidersChangeTheSkinAtOnceEverywhere) {
    FlowRoom r;
    OpenPage(r, "MainMenuSkinButton");
    auto* menu = r.flow->skinOptionsCanvas->GetComponent<SkinOptionsMenu>();
    engine::SceneObject* swatch = r.flow->skinOptionsCanvas->FindDescendant("SkinSwatch1");
    Click(r.flow->skinOptionsCanvas, "SkinSwatch1");
    const engine::Color chosen = swatch->GetComponent<engine::Image>()->color;
    EXPECT_EQ(skincolour::Saved(), chosen);
    ASSERT_EQ(menu->skinSliders.size(), 3u);
    auto* red = menu->skinSliders[0]->Owner()->GetComponent<engine::Slider>();
    // No step lies between the click and this check, so the swatch has to move the sliders at
    // once.
    EXPECT_FLOAT_EQ(red->Value(), chosen.r) << "the sliders follow the swatch";

    // Moving one slider must replace only its own channel. Green is compared with the swatch to
    // show that the rest of the colour survives.
    red->SetValue(0.25f);
    EXPECT_FLOAT_EQ(GameState::Instance().state.skinColorR, 0.25f);
    EXPECT_FLOAT_EQ(GameState::Instance().state.skinColorG, chosen.g);
    r.Step();
    auto* preview = r.flow->skinOptionsCanvas->FindDescendant("SkinPreview")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(preview->color.r, 0.25f);
}

// A room that already has the credits page open and scrolling when the test body begins.
struct CreditsRoom : FlowRoom {
    AboutMenu* about = nullptr;
    CreditsRoom() {
        about = flow->creditsCanvas->GetComponent<AboutMenu>();
        // The base room is complete by the time this body runs, so it can be passed on and stepped
        // here.
        OpenPage(*this, "MainMenuCreditsButton");
    }
    float Y() const { return about->scrollCredits->Transform().anchoredPosition.y; }
    void SetY(float y) { about->scrollCredits->Transform().anchoredPosition.y = y; }
};

TEST(SettingsPages, CreditsScrollUpByThemselvesAndStartAgainOnceThrough) {
    CreditsRoom r;
    EXPECT_TRUE(r.In(MenuState::Credits));
    // Taken here and not assumed to be the start position, because the page was already scrolling
    // while it opened.
    const float y0 = r.Y();
    r.Step(60);
    EXPECT_NEAR(r.Y() - y0, r.about->speed, 0.5f) << "one second at the set speed";
    // Placed one unit past the turning point instead of scrolling the whole length. The next step
    // has to land on the repeat position exactly, not on it plus a step of scrolling.
    r.SetY(r.about->repeatAtPosition + 1);
    r.Step();
    EXPECT_FLOAT_EQ(r.Y(), r.about->repeatPosition);
}

TEST(SettingsPages, CreditsFollowADraggingFingerAndStopAtTheirStart) {
    CreditsRoom r;
    r.SetY(300);
    auto& input = r.scene->Input();
    input.QueueTouchDown(0, {375, 600});
    r.Step();
    // The finger moves up by 40 units, so the text goes from 300 to about 340. The tolerance of 2
    // leaves room for a step of scrolling around the touch.
    input.QueueTouchMove(0, {375, 640});
    r.Step();
    EXPECT_NEAR(r.Y(), 340, 2) << "moved by the finger, not by the clock";
    // A move of 540 units down would take the text from about 340 to about -200, so the position
    // is held at the start instead.
    input.QueueTouchMove(0, {375, 100});
    r.Step();
    EXPECT_FLOAT_EQ(r.Y(), r.about->repeatPosition) << "dragging down stops at the start";
    input.QueueTouchUp(0, {375, 100});
    // Scrolling stays suspended while the finger is down and resumes after the release.
    r.Step(2);
    EXPECT_GT(r.Y(), r.about->repeatPosition) << "let go, they scroll again";
}

TEST(SettingsPages, CreditsOpenAgainFromTheirStart) {
    CreditsRoom r;
    r.Step(120);
    r.about->OnCloseButton();
    // The credits vanish at once, while the page itself still needs the wait below to close.
    EXPECT_FLOAT_EQ(r.about->credits->alpha, 0);
    r.Wait(0.4);
    EXPECT_TRUE(r.In(RoomState::Base));
    OpenPage(r, "MainMenuCreditsButton");
    // The page has been scrolling for at most the 0.4 seconds of its opening, so less than half a
    // second of movement is allowed. Going on from the old place would add the 120 steps made
    // earlier and fail.
    EXPECT_LT(r.Y(), r.about->startPosition + r.about->speed * 0.5f);
}

}  // namespace
}  // namespace wenlo::test
