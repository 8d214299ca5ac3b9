/*
 * Calls the operations of the flow in states where they must refuse, and checks that they leave
 * the state alone. A test puts a new room into a position by writing the state fields directly,
 * takes a snapshot, makes the call and compares. Plain start and close operations must log one
 * exact assertion, the Try versions must stay silent, and opening the interaction menu too early
 * gives a warning instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "FlowRoom.h"

using namespace wenlo;
using namespace wenlo::test;

namespace {

// Holds the main state, every sub-state the flow reports in its messages and the current
// interaction, so that a refused call which changes just one of them is noticed.
struct Snapshot {
    GameFlowState state;
    RoomState room;
    InteractionState interaction;
    MenuState menu;
    RoomCustomizationOptionsState roomCustomization;
    InteractionMenuState interactionMenu;
    InteractionMenuCustomizationOptionsState interactionCustomization;
    // Compared by address: the same object must be current after the call, or none in both cases.
    engine::SceneObject* currentInteraction;

    static Snapshot Of(const GameFlowManager& f) {
        return {f.state,
                f.roomState,
                f.interactionState,
                f.menuState,
                f.roomCustomizationOptionsState,
                f.interactionMenuState,
                f.interactionMenuCustomizationOptionsState,
                f.currentInteraction};
    }
    // The default comparison covers all fields, so a field added here is compared as soon as Of
    // fills it in.
    bool operator==(const Snapshot&) const = default;
};

// The part of the state a case has to choose. The defaults describe a flow resting in the room;
// the two customization sub-states are not set and keep the value they have after start.
struct Position {
    GameFlowState state = GameFlowState::Room;
    RoomState room = RoomState::Base;
    InteractionState interaction = InteractionState::Undefined;
    MenuState menu = MenuState::Undefined;
    InteractionMenuState interactionMenu = InteractionMenuState::Undefined;
};

// Writes the fields without running any transition, so canvases and mini-game do not match the
// state afterwards. That is enough for testing refusals, which have to happen before any of those
// are touched, but not for calls that are expected to succeed.
void PutAt(GameFlowManager& f, const Position& p) {
    f.state = p.state;
    f.roomState = p.room;
    f.interactionState = p.interaction;
    f.menuState = p.menu;
    f.interactionMenuState = p.interactionMenu;
}

// Fields left out at the end of the braces take their defaults, so the positions below get an
// undefined interaction menu unless they name one.
const Position ROOM{};
const Position MENU{GameFlowState::Menu, RoomState::Undefined, InteractionState::Undefined, MenuState::Base};
// This position has the right main state but the wrong page, so it reaches the second check of an
// operation, the one on the menu state. MENU_ROOM and PLAYING serve the same purpose for their
// operations.
const Position MENU_SKIN{GameFlowState::Menu, RoomState::Undefined, InteractionState::Undefined, MenuState::SkinOptions};
const Position MENU_ROOM{GameFlowState::Menu, RoomState::Undefined, InteractionState::Undefined, MenuState::RoomOptions};
const Position PLAYING{GameFlowState::Interaction, RoomState::Undefined, InteractionState::Base};
// Goes one level deeper: main state and interaction state are both right for the menu operations,
// and the innermost sub-state is what makes them refuse.
const Position TEXT_INPUT{GameFlowState::Interaction, RoomState::Undefined, InteractionState::Menu,
                          MenuState::Undefined, InteractionMenuState::TextInput};

}  // namespace

// Each operation called where it must not run: one exact assertion line, and nothing changes.
TEST(GameFlowGuards, AWrongStateWritesItsMessageAndChangesNothing) {
    // The call takes the whole room, because some operations need a mini-game, a button or a
    // canvas as argument.
    struct Case {
        Position at;
        std::function<void(FlowRoom&)> call;
        std::string message;
    };
    // The calls capture this by reference, so it has to outlive the list of cases.
    const Tutorial tutorial = MakeTutorial("T", {"text"});
    // Checks run from the outer state inwards, and the message names the first level that does not
    // fit. CloseMainMenu shows both: from the room it complains about the state, from the skin
    // page about the menu state. Messages are compared letter by letter, including the prefix,
    // which is GameManager for some operations and GameFlowManager for others. Where several
    // levels count, the message lists them all: CloseVoice while playing reports Interaction, then
    // the room state Undefined, then the interaction state Base.
    const std::vector<Case> cases = {
        {MENU, [](FlowRoom& r) { r.flow->StartInteraction(r.definitions->wenloObjects[0].miniGame, {}, {}, {}); },
         "GameFlowManager.StartInteraction: In state Menu. Should be in Room."},
        {ROOM, [](FlowRoom& r) { r.flow->RestartInteraction(); },
         "GameFlowManager.RestartInteraction: In state Room. Should be in Interaction."},
        {MENU, [](FlowRoom& r) { r.flow->CloseInteraction(); },
         "GameFlowManager.CloseInteraction: In state Menu. Should be in Interaction."},
        {PLAYING, [](FlowRoom& r) { r.flow->StartMainMenu(); },
         "GameFlowManager.StartMainMenu: In state Interaction. Should be in Normal."},
        {ROOM, [](FlowRoom& r) { r.flow->CloseMainMenu(GameFlowState::Room); },
         "GameFlowManager.CloseMainMenu: In state Room. Should be in Menu."},
        {MENU_SKIN, [](FlowRoom& r) { r.flow->CloseMainMenu(); },
         "GameFlowManager.CloseMainMenu: In menu state SkinOptions. Should be in Base."},
        {ROOM, [](FlowRoom& r) { r.flow->StartInteractionMenu(); },
         "GameFlowManager.StartInteractionMenu: In state Room. Should be in Interaction."},
        {MENU, [](FlowRoom& r) { r.flow->CloseInteractionMenu(); },
         "GameFlowManager.CloseInteractionMenu: In state Menu. Should be in Interaction."},
        {PLAYING, [](FlowRoom& r) { r.flow->CloseInteractionMenu(); },
         "GameFlowManager.CloseInteractionMenu: In interaction state Base. Should be in Menu."},
        {ROOM, [](FlowRoom& r) { r.flow->CloseVoice(); },
         "GameFlowManager.CloseVoice: In state Room(Base) (Undefined). Should be in Room or Interaction."},
        {PLAYING, [](FlowRoom& r) { r.flow->CloseVoice(); },
         "GameFlowManager.CloseVoice: In state Interaction(Undefined) (Base). Should be in Room or Interaction."},
        {MENU, [&](FlowRoom& r) { r.flow->TryStartTutorial(tutorial); },
         "GameFlowManager.TryStartTutorial: In state Menu. Should be in Room or Interaction."},
        {MENU, [&](FlowRoom& r) { r.flow->StartTutorial(tutorial); },
         "GameFlowManager.StartTutorial: In state Menu. Should be in Room or Interaction."},
        {ROOM, [](FlowRoom& r) { r.flow->CloseTutorial(); },
         "GameFlowManager.CloseTutorial: In state Room(Base) (Undefined). Should be in Room or Interaction."},
        {MENU, [](FlowRoom& r) { r.flow->StartFoundRandomThing(r.candleButton); },
         "GameFlowManager.StartFound: In state Menu. Should be in Room or Interaction."},
        {PLAYING, [](FlowRoom& r) { r.flow->CloseFoundThing(); },
         "GameFlowManager.CloseFoundThing: In state Interaction(Undefined) (Base). Should be in Room or Interaction."},
        {ROOM, [](FlowRoom& r) { r.flow->PreCloseSkinOptions(); },
         "GameManager.PreCloseMainMenuPage(SkinOptions): In state Room. Should be in Menu."},
        {MENU, [](FlowRoom& r) { r.flow->PreCloseCredits(); },
         "GameManager.PreCloseMainMenuPage(Credits): In menu state Base. Should be in Credits."},
        {ROOM, [](FlowRoom& r) { r.flow->CloseOtherOptions(); },
         "GameManager.CloseMainMenuPage(OtherOptions): In state Room. Should be in Menu."},
        {MENU_SKIN, [](FlowRoom& r) { r.flow->CloseMainMenuPage(r.flow->mainMenuCanvas, MenuState::Credits); },
         "GameManager.CloseMainMenuPage(MainMenuCanvas): In menu state SkinOptions. Should be in Credits."},
        {ROOM, [](FlowRoom& r) { r.flow->PreCloseRoomCustomizationOptions(); },
         "GameManager.PreCloseRoomCustomizationOptions: In state Room. Should be in Menu."},
        {MENU_ROOM, [](FlowRoom& r) { r.flow->CloseRoomCustomizationOptions(); },
         "GameManager.CloseRoomCustomizationOptions: In menu state RoomOptions. Should be in RoomCustomizationOptions."},
        {MENU_ROOM, [](FlowRoom& r) { r.flow->StartRoomCustomizationInfo("duvet"); },
         "GameFlowManager.StartRoomCustomizationInfo: In state Menu (RoomOptions, Undefined). Should be in Menu "
         "(RoomCustomizationOptions, Base)."},
        {ROOM, [](FlowRoom& r) { r.flow->CloseRoomCustomizationInfo(); },
         "GameFlowManager.CloseRoomCustomizationInfo: In state Room (Undefined, Undefined). Should be in Menu "
         "(RoomCustomizationOptions, Info)."},
        {ROOM, [](FlowRoom& r) { r.flow->PreCloseToggleOptions(); },
         "GameManager.PreCloseToggleOptions: In state Room. Should be in Interaction."},
        {PLAYING, [](FlowRoom& r) { r.flow->CloseToggleOptions(); },
         "GameManager.CloseToggleOptions: In interaction state Base. Should be in Menu."},
        {TEXT_INPUT, [](FlowRoom& r) { r.flow->PreCloseToggleOptions(); },
         "GameManager.PreCloseToggleOptions: In interaction menu state TextInput. Should be in Toggle Options."},
        {PLAYING, [](FlowRoom& r) { r.flow->PreCloseTextInputMenu(); },
         "GameManager.PreCloseTextInputMenu: In interaction state Base. Should be in Menu."},
        {TEXT_INPUT, [](FlowRoom& r) { r.flow->CloseInteractionCustomizationOptions(); },
         "GameManager.CloseInteractionOptions: In interaction menu state TextInput. Should be in Customization "
         "Options."},
        {TEXT_INPUT, [](FlowRoom& r) { r.flow->PreCloseInteractionCustomizationOptions(); },
         "GameManager.PreCloseInteractionCustomizationOptions: In interaction menu state TextInput. Should be in "
         "Customization Options."},
        {ROOM, [](FlowRoom& r) { r.flow->CloseTextInputMenu(); },
         "GameManager.CloseTextInputMenu: In state Room. Should be in Interaction."},
        {TEXT_INPUT, [](FlowRoom& r) { r.flow->StartInteractionCustomizationInfo("wax"); },
         "GameFlowManager.StartInteractionCustomizationInfo: In state Interaction (Menu, TextInput, Undefined). Should "
         "be in Interaction (Menu, CustomizationOptions, Base)."},
        {PLAYING, [](FlowRoom& r) { r.flow->CloseInteractionCustomizationInfo(); },
         "GameFlowManager.CloseInteractionCustomizationInfo: In state Interaction (Base, Undefined, Undefined). Should "
         "be in Interaction (Menu, CustomizationOptions, Info)."},
    };
    for (const Case& c : cases) {
        // A new room per case keeps a call that did change something from affecting the next one.
        FlowRoom r;
        PutAt(*r.flow, c.at);
        // Taken after the position is set, so the comparison shows what the call did and not what
        // PutAt did.
        Snapshot before = Snapshot::Of(*r.flow);
        // Drops what was logged while the room started, leaving the lines of the call alone.
        r.log.Clear();
        c.call(r);
        // Comparing the whole list demands exactly one assertion: a missing one fails, and so does
        // a second one from a check further down.
        EXPECT_EQ(r.Asserts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(Snapshot::Of(*r.flow) == before) << c.message;
        // Asserts looks at the text regardless of level, so the level is checked separately here.
        EXPECT_TRUE(r.log.Contains(engine::LogLevel::Error, "WENLO ASSERT: " + c.message)) << "logged as an error";
    }
}

// A Try operation in the wrong state is a normal event, for instance a late tap, and so must not
// leave a trace in the log.
TEST(GameFlowGuards, TheTryOperationsTestSilently) {
    struct Case {
        Position at;
        std::function<void(GameFlowManager&)> call;
    };
    // The positions repeat those that make the plain operations assert, one level off or more: the
    // main menu is tried both from the room and from a page inside the menu. The list is a
    // temporary that lives until the loop ends.
    for (const Case& c : std::vector<Case>{{ROOM, [](GameFlowManager& f) { f.TryCloseMainMenu(); }},
                                           {MENU_SKIN, [](GameFlowManager& f) { f.TryCloseMainMenu(); }},
                                           {PLAYING, [](GameFlowManager& f) { f.TryCloseInteractionMenu(); }},
                                           {ROOM, [](GameFlowManager& f) { f.TryCloseFoundThing(); }},
                                           {PLAYING, [](GameFlowManager& f) { f.TryCloseVoice(); }},
                                           {ROOM, [](GameFlowManager& f) { f.TryCloseRoomCustomizationInfo(); }},
                                           {PLAYING, [](GameFlowManager& f) { f.TryCloseInteractionCustomizationInfo(); }}}) {
        FlowRoom r;
        PutAt(*r.flow, c.at);
        Snapshot before = Snapshot::Of(*r.flow);
        r.log.Clear();
        c.call(*r.flow);
        // This is stricter than looking for assertions: a line of any level fails the test. The
        // first line is read only in that case, so an empty log is no problem.
        EXPECT_TRUE(r.log.Lines().empty()) << r.log.Lines().front().text;
        EXPECT_TRUE(Snapshot::Of(*r.flow) == before);
    }
}

TEST(GameFlowGuards, StartInteractionMenuBeforeTheGameHasFadedInWarnsAndIsIgnored) {
    FlowRoom r;
    // The tap alone already puts the flow into the interaction, but without waiting the mini-game
    // has not faded in. OpenCandle would wait 0.6 seconds here and the menu would open.
    r.TapCandle();
    // Lines from the start and the tap are dropped, so the warning found below belongs to the menu
    // call.
    r.log.Clear();
    r.flow->StartInteractionMenu();
    // The state is the right one and just the moment is too early, so this is a warning and not an
    // assertion.
    EXPECT_TRUE(r.log.Contains(engine::LogLevel::Warning,
                               "GameFlowManager.StartInteractionMenu: WenloMiniGame in invalid state, ignoring action."));
    // State, canvas and pause flag are checked separately, because a half-done start could show
    // the menu or stop the game without changing the state.
    EXPECT_TRUE(r.In(InteractionState::Base));
    EXPECT_FALSE(r.flow->interactionMenuCanvas->ActiveSelf());
    EXPECT_FALSE(r.host->_pauseMiniGame);
}
