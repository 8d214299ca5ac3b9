/*
 * Checks how pages, menus and sub-menus open and close over the room or a running interaction: the
 * order of their steps, the states they pass through, and when the mini game pauses and resumes.
 * Pages are played by a small component whose callbacks lead back into the flow manager; the
 * interaction tests use FlowRoom's menus or call the steps by hand. A wait of 0.4 s outlasts a
 * 0.33 s fade and one of 0.1 s ends inside it, which is how a test chooses between closing after
 * the fade-in and during it. The tests end by expecting no logged asserts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FlowRoom.h"

using namespace wenlo;
using namespace wenlo::test;

namespace {

// A page canvas standing in for the real pages: it runs the four-step protocol with a page's
// timings (0.33 s in, 0.33 s out, post-start first when closed during the fade-in) and notes
// every step it takes.
class StandInPage : public engine::Component {
public:
    std::function<void()> postStart, preClose, close;
    // Borrowed from the room that made the page, and shared by its pages, so the list shows the
    // order of steps across them.
    std::vector<std::string>* calls = nullptr;
    // Tells which fade the timer belongs to: true while opening or open, false once closing has
    // begun.
    bool active = false;
    // Seconds left of the running fade; zero or less means that none is running.
    float fadeTimer = 0;

    // A press on a page that is already closing does nothing. During the fade-in post-start has
    // not run yet, so it is made up for here before pre-close. Closed after 0.1 s, a page runs
    // post-start and pre-close at once, and close 0.33 s later.
    void OnCloseButton() {
        if (!active) return;
        if (fadeTimer > 0) Call("post-start", postStart);
        fadeTimer = 0.33f;
        // Cleared before pre-close runs, so a callback that presses the button again is turned
        // away by the check at the top.
        active = false;
        Call("pre-close", preClose);
    }

protected:
    // Sets both fields afresh each time the canvas is switched on, so a page closed earlier opens
    // with a full fade-in.
    void OnEnable() override {
        active = true;
        fadeTimer = 0.33f;
    }
    // The step fires in the one frame where the timer reaches zero or passes it. After that the
    // first check returns early, so post-start or close cannot run twice for one fade.
    void Update(float dt) override {
        if (fadeTimer <= 0) return;
        fadeTimer -= dt;
        if (fadeTimer > 0) return;
        if (active) Call("post-start", postStart);
        else Call("close", close);
    }

private:
    // The name is noted before the callback runs, so steps triggered from within it come later in
    // the list. An unset callback is skipped, since calling an empty std::function throws.
    void Call(const char* name, const std::function<void()>& f) {
        if (calls) calls->push_back(name);
        if (f) f();
    }
};

struct MenuRoom : FlowRoom {
    std::vector<std::string> calls;

    // Takes the flow manager's canvas field by reference and points it at the new canvas, so the
    // flow's own Start methods switch this page on. The scene owns the returned component; the
    // caller needs it only to press the close button.
    StandInPage* AddPage(engine::SceneObject*& canvasField, const std::string& name, std::function<void()> postStart,
                         std::function<void()> preClose, std::function<void()> close) {
        engine::SceneObject* canvas = ui->CreateChild(name);
        auto* page = canvas->AddComponent<StandInPage>();
        page->postStart = std::move(postStart);
        page->preClose = std::move(preClose);
        page->close = std::move(close);
        page->calls = &calls;
        // Switched off last, so that the flow's later SetActive(true) is a real change and
        // OnEnable starts the fade-in.
        canvas->SetActive(false);
        canvasField = canvas;
        return page;
    }
};

}  // namespace

TEST(MenuFlow, APageClosedDuringItsFadeInStillRunsItsFourStepsAndReturnsToTheRoom) {
    MenuRoom r;
    GameFlowManager* f = r.flow;
    StandInPage* skin = r.AddPage(
        f->skinOptionsCanvas, "SkinOptionsCanvas", [f] { f->PostStartSkinOptions(); },
        [f] { f->PreCloseSkinOptions(); }, [f] { f->CloseSkinOptions(); });
    f->StartMainMenu();
    r.Wait(0.4);
    f->StartSkinOptions();
    EXPECT_TRUE(f->skinOptionsCanvas->ActiveSelf());
    EXPECT_TRUE(r.In(MenuState::Base)) << "the main menu stays until the page is in";
    r.Wait(0.1);
    skin->OnCloseButton();
    // No time has passed since the press. The main menu is gone because the close button ran the
    // missed post-start itself.
    EXPECT_FALSE(f->mainMenuCanvas->ActiveSelf());
    EXPECT_TRUE(r.In(MenuState::SkinOptions));
    r.Wait(0.4);
    // Post-start appears once: making up for it at the press must not lead to a second one when
    // the timer runs out.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"post-start", "pre-close", "close"}));
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_EQ(f->menuState, MenuState::Undefined);
    EXPECT_FALSE(f->skinOptionsCanvas->ActiveSelf());
    EXPECT_TRUE(f->topLevelUserInterfaceCanvas->ActiveSelf());
    EXPECT_TRUE(f->moodBarButton->raycastTarget) << "the room's mood bar takes taps again";

    r.PressEscape();
    EXPECT_TRUE(r.In(MenuState::Base)) << "the back key opens the main menu again";
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(r.Asserts().empty()) << r.Asserts().front();
}

TEST(MenuFlow, TheRoomCustomizationListClosesTheRoomPageAndReturnsToTheRoom) {
    MenuRoom r;
    GameFlowManager* f = r.flow;
    // The returned page is not kept, because the customization list closes the room page and no
    // test code presses its button.
    r.AddPage(
        f->roomOptionsCanvas, "RoomOptionsCanvas", [f] { f->PostStartRoomOptions(); },
        [f] { f->PreCloseRoomOptions(); }, [f] { f->CloseRoomOptions(); });
    StandInPage* list = r.AddPage(
        f->roomCustomizationOptionsCanvas, "RoomCustomizationOptionsCanvas",
        [f] { f->PostStartRoomCustomizationOptions(); }, [f] { f->PreCloseRoomCustomizationOptions(); },
        [f] { f->CloseRoomCustomizationOptions(); });
    f->roomOptionsBackgroundCanvas = r.ui->CreateChild("RoomOptionsBackgroundCanvas");
    f->roomOptionsBackgroundCanvas->SetActive(false);
    f->roomCustomizationInfoCanvas = r.ui->CreateChild("RoomCustomizationInfoCanvas");
    f->roomCustomizationInfoCanvas->SetActive(false);
    CustomizationItemType preparedType = CustomizationItemType::Undefined;
    std::string preparedTitle, preparedItem;
    // Stands in for filling the list and keeps what it was given, so the test can check the type
    // and title chosen by the flow.
    GameFlowManager::hooks.prepareCustomizationOptions = [&](engine::SceneObject* canvas, CustomizationItemType type,
                                                             const std::string& title) {
        EXPECT_EQ(canvas, f->roomCustomizationOptionsCanvas);
        preparedType = type;
        preparedTitle = title;
    };
    GameFlowManager::hooks.prepareCustomizationInfo = [&](engine::SceneObject*, const std::string& id) {
        preparedItem = id;
    };

    f->StartMainMenu();
    r.Wait(0.4);
    f->StartRoomOptions();
    r.Wait(0.4);
    EXPECT_TRUE(r.In(MenuState::RoomOptions));
    // The list is prepared and the background switched on within this call, before the fade; the
    // room page goes later, when the list is in.
    f->StartRugCustomizationOptions();
    EXPECT_EQ(preparedType, CustomizationItemType::BedroomRug);
    EXPECT_EQ(preparedTitle, "Rug");
    EXPECT_TRUE(f->roomOptionsBackgroundCanvas->ActiveSelf());
    r.Wait(0.4);
    EXPECT_TRUE(r.In(MenuState::RoomCustomizationOptions));
    EXPECT_FALSE(f->roomOptionsCanvas->ActiveSelf()) << "the room page closed first";
    EXPECT_EQ(f->roomCustomizationOptionsState, RoomCustomizationOptionsState::Base);

    // The info opens and closes over the list by moving the list's own sub-state from Base to Info
    // and back. The list itself stays open throughout.
    f->StartRoomCustomizationInfo("RugStripes");
    EXPECT_EQ(preparedItem, "RugStripes");
    EXPECT_EQ(f->roomCustomizationOptionsState, RoomCustomizationOptionsState::Info);
    f->TryCloseRoomCustomizationInfo();
    EXPECT_EQ(f->roomCustomizationOptionsState, RoomCustomizationOptionsState::Base);
    EXPECT_FALSE(f->roomCustomizationInfoCanvas->ActiveSelf());

    list->OnCloseButton();
    r.Wait(0.4);
    EXPECT_TRUE(r.In(RoomState::Base)) << "back to the room, not to the room page";
    EXPECT_EQ(f->roomCustomizationOptionsState, RoomCustomizationOptionsState::Undefined);
    EXPECT_FALSE(f->roomOptionsCanvas->ActiveSelf());
    // The background was switched on for the list, so closing the list has to take it away again.
    EXPECT_FALSE(f->roomOptionsBackgroundCanvas->ActiveSelf());
    EXPECT_TRUE(r.Asserts().empty()) << r.Asserts().front();
}

TEST(MenuFlow, ToggleOptionsClosedDuringTheirFadeInRestartTheRoundUnpaused) {
    FlowRoom r;
    r.OpenCandle();
    r.flow->StartToggleOptions(OptionsItemType::CandleDuration, "Duration", {"1 Minute", "3 Minutes"}, "1 Minute");
    // The state is already Menu before the fade-in ends, whereas the menu's own sub-state is set
    // by post-start.
    EXPECT_TRUE(r.In(InteractionState::Menu)) << "the back key waits until the menu closes";
    EXPECT_TRUE(r.host->_pauseMiniGame);
    r.Wait(0.1);
    r.toggleMenu->OnCloseButton();
    // The sub-state stays ToggleOptions during the fade-out and returns to Undefined with the
    // close step.
    EXPECT_EQ(r.flow->interactionMenuState, InteractionMenuState::ToggleOptions) << "post-start ran first";
    EXPECT_FALSE(r.host->_firstRound) << "pre-close restarted the round";
    EXPECT_FALSE(r.host->_pauseMiniGame);
    r.Wait(0.4);
    EXPECT_TRUE(r.In(InteractionState::Base));
    EXPECT_EQ(r.flow->interactionMenuState, InteractionMenuState::Undefined);
    EXPECT_FALSE(r.flow->toggleOptionsCanvas->ActiveSelf());
    EXPECT_TRUE(r.flow->topLevelUserInterfaceCanvas->ActiveSelf());
    EXPECT_TRUE(r.Asserts().empty()) << r.Asserts().front();
}

TEST(MenuFlow, ASubMenuFromTheInteractionMenuClosesItAndKeepsTheGamePaused) {
    FlowRoom r;
    r.OpenCandle();
    // The sub-menu is started from inside the interaction menu's own callback, so the two overlap:
    // one is closing while the other opens.
    auto sub = r.interactionMenu->OnInteractionCustomization.Subscribe([&](int index) {
        EXPECT_EQ(index, 1);
        r.flow->StartTextInputMenu("Your intention", 40, [](const std::string&) {}, [] {}, "Light");
    });
    r.flow->StartInteractionMenu();
    r.Wait(0.4);
    r.interactionMenu->ShowCustomization(1);
    r.Wait(0.4);
    EXPECT_TRUE(r.In(InteractionState::Menu));
    EXPECT_EQ(r.flow->interactionMenuState, InteractionMenuState::TextInput);
    EXPECT_FALSE(r.flow->interactionMenuCanvas->ActiveSelf());
    // The closing interaction menu must not resume the game, because the text input now needs the
    // pause. The game resumes when that menu closes.
    EXPECT_TRUE(r.host->_pauseMiniGame);
    EXPECT_FALSE(r.flow->topLevelUserInterfaceCanvas->ActiveSelf());
    r.textInput->OnCloseButton();
    r.Wait(0.4);
    EXPECT_TRUE(r.In(InteractionState::Base));
    EXPECT_FALSE(r.host->_pauseMiniGame);
    EXPECT_TRUE(r.Asserts().empty()) << r.Asserts().front();
}

TEST(MenuFlow, TheCustomizationListAndItsInfoOverAnInteraction) {
    FlowRoom r;
    // Bare canvases without a page component: nothing fades or calls back, so the test makes the
    // post-start, pre-close and close calls itself and needs no waits.
    r.flow->interactionCustomizationOptionsCanvas = r.ui->CreateChild("InteractionCustomizationOptionsCanvas");
    r.flow->interactionCustomizationOptionsInfoCanvas = r.ui->CreateChild("InteractionCustomizationInfoCanvas");
    r.flow->interactionCustomizationOptionsCanvas->SetActive(false);
    r.flow->interactionCustomizationOptionsInfoCanvas->SetActive(false);
    CustomizationItemType prepared = CustomizationItemType::Undefined;
    GameFlowManager::hooks.prepareCustomizationOptions = [&](engine::SceneObject*, CustomizationItemType type,
                                                             const std::string&) { prepared = type; };
    r.OpenCandle();
    r.flow->StartInteractionCustomizationOptions(CustomizationItemType::CandleWax, "Wax");
    EXPECT_EQ(prepared, CustomizationItemType::CandleWax);
    r.flow->PostStartInteractionCustomizationOptions();
    EXPECT_EQ(r.flow->interactionMenuCustomizationOptionsState, InteractionMenuCustomizationOptionsState::Base);
    EXPECT_TRUE(r.host->_pauseMiniGame);
    r.flow->StartInteractionCustomizationInfo("WaxBlue");
    EXPECT_TRUE(r.flow->interactionCustomizationOptionsInfoCanvas->ActiveSelf());
    r.flow->TryCloseInteractionCustomizationInfo();
    EXPECT_FALSE(r.flow->interactionCustomizationOptionsInfoCanvas->ActiveSelf());
    r.flow->PreCloseInteractionCustomizationOptions();
    // The game resumes at pre-close, before the state returns to Base.
    EXPECT_FALSE(r.host->_pauseMiniGame);
    r.flow->CloseInteractionCustomizationOptions();
    EXPECT_TRUE(r.In(InteractionState::Base));
    EXPECT_FALSE(r.flow->interactionCustomizationOptionsCanvas->ActiveSelf());
    EXPECT_TRUE(r.Asserts().empty()) << r.Asserts().front();
}

TEST(MenuFlow, NestedMenusOpenAndCloseCleanlyOverARunningGame) {
    // Each pass builds a new room, so nothing carries over from the first way of opening to the
    // second.
    for (bool fromInteractionMenu : {false, true}) {
        SCOPED_TRACE(fromInteractionMenu ? "from the interaction menu" : "from the game");
        FlowRoom r;
        engine::SceneObject* nested = r.ui->CreateChild("NestedMenu");
        auto* group = nested->AddComponent<engine::CanvasGroup>();
        // Starting at zero makes the 1 measured later the work of the fade.
        group->alpha = 0;
        nested->SetActive(false);
        r.OpenCandle();
        if (fromInteractionMenu) {
            r.flow->StartInteractionMenu();
            r.Wait(0.4);
        }
        r.flow->StartNestedMenu(nested);
        EXPECT_TRUE(nested->ActiveSelf());
        EXPECT_FALSE(r.flow->menuButton->Owner()->ActiveSelf());
        r.Wait(0.4);
        EXPECT_NEAR(group->alpha, 1, 1e-6f);
        // The nested menu has no component to report the end of its fade, so the test calls
        // post-start where a real menu would.
        r.flow->PostStartNestedMenu();
        EXPECT_TRUE(r.In(InteractionState::Nested));
        EXPECT_FALSE(r.flow->interactionMenuCanvas->ActiveSelf());
        EXPECT_TRUE(r.host->_pauseMiniGame);
        EXPECT_FALSE(r.flow->topLevelUserInterfaceCanvas->ActiveSelf());
        r.PressEscape();
        EXPECT_TRUE(r.In(InteractionState::Nested)) << "no menu opens over a nested one";

        r.flow->PreCloseNestedMenu(false);
        EXPECT_FALSE(r.host->_pauseMiniGame);
        r.flow->CloseNestedMenu(nested);
        // State and menu button are back at once, while the object itself needs the wait below
        // before it is off.
        EXPECT_TRUE(r.In(InteractionState::Base));
        EXPECT_TRUE(r.flow->menuButton->Owner()->ActiveSelf());
        r.Wait(0.4);
        EXPECT_FALSE(nested->ActiveSelf()) << "switched off when its fade ends";
        EXPECT_FALSE(r.flow->topLevelUserInterfaceCanvas->ActiveSelf()) << "closing with false keeps it hidden";
        EXPECT_TRUE(r.Asserts().empty()) << r.Asserts().front();
    }
}
