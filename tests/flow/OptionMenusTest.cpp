/*
 * Checks the menus that open over an interaction, the stored option choices behind them, and the
 * helpers that build, look up and fade menu parts. Most tests open the candle, start a menu
 * through the flow manager, wait out its fade and press its buttons through their handler methods.
 * They then read callbacks, mini game pause and states. The share button is replaced by counters
 * behind the flow's hooks, so its showing and hiding can be followed without the real one. The
 * last test goes down to the draw list to see which part of a long text is visible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FlowRoom.h"
#include "flow/Menu.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIDrawList.h"

using namespace wenlo;
using namespace wenlo::test;

namespace {

// Replaces the share button's hooks with a balance: a show adds one to count and a hide takes one
// away. A hide without a matching show would leave -1, so extra calls are noticed as well. The
// hooks keep a pointer to this object, so it must stay in place for as long as they may be called.
struct ShareButton {
    int count = 0;
    int shows = 0;
    int hides = 0;
    void Install() {
        auto& hooks = GameFlowManager::hooks;
        hooks.shareDisplayCount = [this] { return count; };
        hooks.showShareButton = [this] {
            ++count;
            ++shows;
        };
        // Showing with arguments counts just like the plain show, so the tests need not care which
        // of the two the flow picks.
        hooks.showShareButtonWith = [this](const std::string&, const std::string&, ImageShare) {
            ++count;
            ++shows;
        };
        hooks.hideShareButton = [this] {
            --count;
            ++hides;
        };
    }
};

// Needs a Text on the object or below it; the result is used without a check.
std::string Label(engine::SceneObject* o) { return o->GetComponentInChildren<engine::Text>(true)->text; }

}  // namespace

TEST(InteractionMenu, TheShareButtonComesBackThroughBackAndTutorialOnly) {
    enum class Leave { Back, Tutorial, Customization, CloseInteraction };
    for (Leave leave : {Leave::Back, Leave::Tutorial, Leave::Customization, Leave::CloseInteraction}) {
        FlowRoom r;
        ShareButton share;
        share.Install();
        // Acts as if one button were already showing. Opening the menu takes the count from 1 to
        // 0, and Back or Tutorial brings it to 1 again.
        share.count = 1;
        r.OpenCandle();
        r.flow->StartInteractionMenu();
        EXPECT_EQ(share.count, 0) << "hidden while the menu is up";
        r.Wait(0.4);
        switch (leave) {
            case Leave::Back: r.interactionMenu->BackButton(); break;
            case Leave::Tutorial: r.interactionMenu->ShowTutorial(); break;
            case Leave::Customization: r.interactionMenu->ShowCustomization(0); break;
            case Leave::CloseInteraction: r.interactionMenu->CloseInteraction(); break;
        }
        // The other two exits lead on to a customization menu or out of the interaction, so the
        // button stays hidden.
        bool comesBack = leave == Leave::Back || leave == Leave::Tutorial;
        EXPECT_EQ(share.count, comesBack ? 1 : 0);
    }
}

TEST(InteractionMenu, ItsButtonsCloseItAndTellTheGame) {
    FlowRoom r;
    r.OpenCandle();
    // Starts at -1 because 0 is a valid button index and would look like a call.
    int customization = -1, tutorials = 0, closes = 0;
    r.interactionMenu->Clear();
    auto a = r.interactionMenu->OnInteractionCustomization.Subscribe([&](int i) { customization = i; });
    auto b = r.interactionMenu->OnInteractionTutorial.Subscribe([&] { ++tutorials; });
    // Index 1 is left out on purpose: a button without a label has to stay hidden between two that
    // are in use.
    r.interactionMenu->SetCustomization(0, "Glow");
    r.interactionMenu->SetCustomization(2, "Duration");
    EXPECT_TRUE(r.interactionMenu->customizationButtons[0]->ActiveSelf());
    EXPECT_FALSE(r.interactionMenu->customizationButtons[1]->ActiveSelf());
    EXPECT_EQ(Label(r.interactionMenu->customizationButtons[2]), "Duration");

    r.flow->StartInteractionMenu();
    r.Wait(0.4);
    r.interactionMenu->ShowCustomization(2);
    r.interactionMenu->ShowCustomization(0);
    EXPECT_EQ(customization, 2) << "a second press while closing is ignored";
    r.Wait(0.4);
    EXPECT_TRUE(r.In(InteractionState::Base));
    EXPECT_TRUE(r.host->_pauseMiniGame) << "left paused for the customization list";
    // Done by hand in place of the customization list that would normally follow, so the rest of
    // the test starts from a running game.
    r.host->_pauseMiniGame = false;

    r.flow->StartInteractionMenu();
    r.Wait(0.4);
    r.interactionMenu->ShowTutorial();
    EXPECT_EQ(tutorials, 1);
    r.Wait(0.4);
    EXPECT_FALSE(r.host->_pauseMiniGame);

    auto c = r.flow->OnCloseInteraction.Subscribe([&] { ++closes; });
    r.flow->StartInteractionMenu();
    r.Wait(0.4);
    // The close is reported through the flow manager's event during the press itself, without
    // waiting for the fade-out.
    r.interactionMenu->CloseInteraction();
    EXPECT_EQ(closes, 1);

    r.interactionMenu->Clear();
    EXPECT_EQ(r.interactionMenu->OnInteractionCustomization.ListenerCount(), 0u);
    EXPECT_EQ(r.interactionMenu->OnInteractionTutorial.ListenerCount(), 0u);
    for (auto* button : r.interactionMenu->customizationButtons) EXPECT_FALSE(button->ActiveSelf());
}

TEST(ToggleOptionsMenu, ShowsOneToggleEachItemSelectsTheCurrentTextAndStoresNothingWhileFilling) {
    FlowRoom r;
    r.OpenCandle();
    auto& options = GameState::Instance().optionsState.options;
    // A choice of another type is stored first, to show later that selecting a duration leaves it
    // alone.
    options = {{OptionsItemType::MoonHemisphere, "North"}};
    // "3 Minutes" and "3 Minutes " differ only as texts; a hash clash could never pick both.
    r.flow->StartToggleOptions(OptionsItemType::CandleDuration, "Duration", {"1 Minute", "3 Minutes", "3 Minutes "},
                               "3 Minutes");
    auto& toggles = r.toggleMenu->toggles;
    // The menu has five toggles for three options; the two left over must be off.
    ASSERT_EQ(toggles.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(toggles[i]->Owner()->ActiveSelf(), i < 3) << i;
    EXPECT_EQ(Label(toggles[1]->Owner()), "3 Minutes");
    // Exactly one toggle may be on, although the third text differs from the current one by just a
    // trailing blank.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(toggles[i]->IsOn(), i == 1) << i;
    EXPECT_EQ(options.size(), 1u) << "filling stores nothing";
    EXPECT_EQ(r.toggleMenu->title->text, "Duration");

    // Switching a toggle on is what stores the choice. The first selection appends an entry,
    // taking the size from 1 to 2; the next one replaces the text in that same entry.
    toggles[0]->SetIsOn(true);
    EXPECT_FALSE(toggles[1]->IsOn()) << "one exclusive group";
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0].option, "North") << "another type's choice stays";
    EXPECT_EQ(options[1].type, OptionsItemType::CandleDuration);
    EXPECT_EQ(options[1].option, "1 Minute");
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(options[1].option, "3 Minutes ");
    EXPECT_EQ(r.toggleMenu->currentToggleItem, "3 Minutes ");
}

TEST(OptionsState, OnSelectReplacesTheChoiceOfItsTypeOnly) {
    OptionsState state;
    state.OnSelect(OptionsItemType::CandleDuration, "1 Minute");
    state.OnSelect(OptionsItemType::TarotReversals, "On");
    // Three selections leave two entries, because the second duration takes the place of the
    // first.
    state.OnSelect(OptionsItemType::CandleDuration, "5 Minutes");
    ASSERT_EQ(state.options.size(), 2u);
    EXPECT_EQ(state.Find(OptionsItemType::CandleDuration)->option, "5 Minutes");
    EXPECT_EQ(state.Find(OptionsItemType::TarotReversals)->option, "On");
    // A type that was never chosen gives null, so callers have to check before reading the option.
    EXPECT_EQ(state.Find(OptionsItemType::MoonHemisphere), nullptr);
}

TEST(TextInputMenu, SubmitsTheTextWithoutSurroundingBlanks) {
    FlowRoom r;
    r.OpenCandle();
    // Starts as a visible word, so a callback that never ran cannot be mistaken for one that got
    // an empty text.
    std::string submitted = "none";
    int cancels = 0;
    r.flow->StartTextInputMenu("Something to let go of", 20, [&](const std::string& t) { submitted = t; },
                               [&] { ++cancels; }, "Let go");
    EXPECT_EQ(r.textInput->submitButtonText->text, "Let go");
    EXPECT_EQ(r.textInput->inputField->characterLimit, 20);
    r.Step();
    EXPECT_TRUE(r.textInput->inputField->IsFocused()) << "the keyboard opens";
    // Two leading blanks, a trailing blank and a line break are cut off, while the blanks between
    // the words stay.
    r.textInput->inputField->SetText("  the old worry \n");
    r.Wait(0.4);
    r.textInput->OnSubmitButton();
    EXPECT_EQ(submitted, "the old worry");
    // Submitting closes the menu too, but must not count as a cancel.
    EXPECT_EQ(cancels, 0);
    r.Wait(0.4);
    EXPECT_TRUE(r.In(InteractionState::Base));
    EXPECT_TRUE(r.Asserts().empty()) << r.Asserts().front();
}

TEST(TextInputMenu, ATwoLineTitleMovesTheUnderlineDownAndAOneLineTitleBackUp) {
    FlowRoom r;
    float y = r.textInput->titleUnderline->Owner()->Transform().anchoredPosition.y;
    auto noop = [](const std::string&) {};
    r.textInput->Initialize("Write an\nintention", "Light", noop, [] {}, 30);
    EXPECT_FLOAT_EQ(r.textInput->titleUnderline->Owner()->Transform().anchoredPosition.y, y - 30);
    // A second two-line title in a row must not push the line down again: the offset is taken from
    // the original position, giving y - 30 and not y - 60.
    r.textInput->Initialize("Another\ntwo lines", "Light", noop, [] {}, 30);
    EXPECT_FLOAT_EQ(r.textInput->titleUnderline->Owner()->Transform().anchoredPosition.y, y - 30);
    r.textInput->Initialize("One line", "Light", noop, [] {}, 30);
    EXPECT_FLOAT_EQ(r.textInput->titleUnderline->Owner()->Transform().anchoredPosition.y, y);
}

TEST(TextInputMenu, MissingArgumentsAreLoggedAndTheMenuStillOpens) {
    FlowRoom r;
    r.textInput->Initialize("", "", nullptr, nullptr, 10);
    // The last message is expected twice, once for the missing submit callback and once for the
    // missing cancel callback.
    EXPECT_EQ(r.Asserts(), (std::vector<std::string>{"Title passed to Text Input Menu is empty",
                                                     "Submit Button Text passed to Text Input Menu is empty",
                                                     "Callback method passed to Text Input menu is null",
                                                     "Callback method passed to Text Input menu is null"}));
    EXPECT_TRUE(r.textInput->initialized);

    r.OpenCandle();
    int cancels = 0;
    r.flow->StartTextInputMenu("Title", 10, [](const std::string&) {}, [&] { ++cancels; }, "Go");
    r.Wait(0.4);
    r.textInput->OnCloseButton();
    // Cleared between the presses, so the message found below belongs to the second one. The first
    // press has already ended the initialized state.
    r.log.Clear();
    r.textInput->OnCloseButton();
    EXPECT_EQ(r.Asserts(),
              std::vector<std::string>{"TextInputMenu.OnCloseButton: Close button pressed but menu not initialized"});
    EXPECT_EQ(cancels, 1) << "a second tap while closing is ignored";
    r.Wait(0.4);
    EXPECT_TRUE(r.In(InteractionState::Base));
}

TEST(MenuHelpers, MakeInstanceBuildsTheTemplateOffAndOnTopWithTheMenuComponent) {
    FlowRoom r;
    // With another child already there, being the last sibling really means being on top.
    r.ui->CreateChild("Other");
    auto* menu = Menu::MakeInstance<MainMenu>([] { return std::make_unique<engine::SceneObject>("Privacy"); }, r.ui);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Owner()->Parent(), r.ui);
    EXPECT_EQ(menu->Owner()->SiblingIndex(), static_cast<int>(r.ui->ChildCount()) - 1);
    EXPECT_FALSE(menu->Owner()->ActiveSelf());

    // Without a function to build the template there is nothing to attach a menu to: the result is
    // null and an error is logged.
    EXPECT_EQ(Menu::MakeInstance<MainMenu>(nullptr, r.ui), nullptr);
    EXPECT_TRUE(r.log.Contains(engine::LogLevel::Error, "Menu.MakeInstance"));
}

TEST(MenuHelpers, ChildLookupsNameWhatIsMissing) {
    FlowRoom r;
    engine::SceneObject* panel = r.flow->mainMenuCanvas;
    EXPECT_NE(Menu::GetChildButton(panel, "MainMenuCloseButton"), nullptr);
    struct Case {
        engine::SceneObject* parent;
        const char* name;
        std::string error;
    };
    // The three cases follow the lookup through its stages: no parent, no child of that name, and
    // a child that is there but has no Button.
    for (const Case& c : {Case{nullptr, "X", "ERROR: Parent is null."},
                          Case{panel, "Nothing", "ERROR: Could not find child: Nothing."},
                          Case{panel, "MainMenuPanel", "ERROR: MainMenuPanel missing a Button component."}}) {
        // Without this, an error from an earlier case could satisfy the check.
        r.log.Clear();
        EXPECT_EQ(Menu::GetChildButton(c.parent, c.name), nullptr);
        EXPECT_TRUE(r.log.Contains(engine::LogLevel::Error, c.error)) << c.error;
    }
}

TEST(MenuHelpers, AButtonListenerPlaysTheClickFirstAndFadesReturnTheirTime) {
    FlowRoom r;
    engine::SceneObject* o = r.ui->CreateChild("B");
    auto* button = o->AddComponent<engine::Button>();
    int clicks = 0;
    Menu::SetButtonListener(button, [&] { ++clicks; });
    // One listener plays the click and the other is the action given here.
    EXPECT_EQ(button->onClick.ListenerCount(), 2u);
    button->Press();
    EXPECT_EQ(clicks, 1);

    auto* group = o->AddComponent<engine::CanvasGroup>();
    // The returned duration lets a caller time what follows the fade. The group stops or starts
    // taking input at once, before its alpha has changed.
    EXPECT_FLOAT_EQ(Menu::FadeOut(*r.flow, group), 0.33f);
    EXPECT_FALSE(group->interactable);
    r.Wait(0.4);
    // A fade-out ends at 0.1 rather than at zero.
    EXPECT_NEAR(group->alpha, 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(Menu::FadeIn(*r.flow, group), 0.33f);
    EXPECT_TRUE(group->interactable);
    r.Wait(0.4);
    EXPECT_NEAR(group->alpha, 1, 1e-6f);
}

TEST(TextInputMenu, ALongTextShowsItsLastLinesCutAtTheFieldBelowItsLitEdge) {
    FlowRoom r;
    r.OpenCandle();
    r.flow->StartTextInputMenu("Dear journal,", 1200, [](const std::string&) {}, [] {}, "Done");
    r.Wait(0.4);
    std::string entry;
    // The phrase has 28 characters, so twelve of them plus the 11 of the ending make 347: well
    // under the limit of 1200, so the text is not shortened.
    for (int i = 0; i < 12; ++i) entry += "a long day of small things, ";
    r.textInput->inputField->SetText(entry + "and the end");
    r.Step();
    const engine::Rect field = r.textInput->inputField->Transform().WorldBounds();
    const engine::UIDrawItem* drawn = nullptr;
    // Held in a named vector because drawn points into it and is read until the end of the test.
    std::vector<engine::UIDrawItem> items = engine::UIDrawList::Build(r.scene->Root());
    for (const auto& item : items)
        if (item.graphic == r.textInput->inputField->textComponent) drawn = &item;
    ASSERT_NE(drawn, nullptr);
    ASSERT_TRUE(drawn->clip.has_value()) << "the text is not cut at the field";
    const engine::Rect clip = *drawn->clip;
    // The field's upper 16 units are its lit edge.
    EXPECT_GE(clip.x, field.x);
    // Y grows upwards here, so y is the bottom edge and y + height the top one. The clip must lie
    // inside the field and stop 16 units short of its top.
    EXPECT_GE(clip.y, field.y);
    EXPECT_LE(clip.x + clip.width, field.x + field.width);
    EXPECT_LE(clip.y + clip.height, field.y + field.height - 16);
    // The lowest vertex belongs to the last line. Text laid out from the top would run on below
    // the field and put this value far under the clip's bottom edge; one unit of slack is allowed.
    float lowest = drawn->mesh.vertices.front().position.y;
    for (const auto& v : drawn->mesh.vertices) lowest = std::min(lowest, v.position.y);
    EXPECT_GE(lowest, clip.y - 1) << "the last line, the one being typed, is out of sight";
}
