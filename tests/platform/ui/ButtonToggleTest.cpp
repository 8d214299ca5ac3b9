/*
 * Drives buttons and toggles with simulated taps and checks what their listeners hear and what
 * their graphics show. The helpers build a widget on a box whose image is the one being tinted,
 * with fading turned off, so results can be read straight after a tap. Tests then press through
 * the scene's pointer input and compare logs, tints and checkmark alpha.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "TestScene.h"

using namespace uitest;

namespace {

Button* MakeButton(UiScene& ui, const std::string& name, Rect r, SceneObject* parent = nullptr) {
    SceneObject* o = ui.Box(name, r, parent);
    auto* b = o->AddComponent<Button>();
    b->targetGraphic = o->GetComponent<Image>();
    // With no fade the tint reaches its target at once; otherwise a check right after a press
    // could read a colour halfway there.
    b->colors.fadeDuration = 0;
    return b;
}

Toggle* MakeToggle(UiScene& ui, const std::string& name, Rect r, ToggleGroup* group = nullptr) {
    SceneObject* o = ui.Box(name, r);
    auto* t = o->AddComponent<Toggle>();
    t->targetGraphic = o->GetComponent<Image>();
    auto* check = o->CreateChild("Checkmark")->AddComponent<Image>();
    // Keeps the checkmark from being hit itself, so the tap lands on the toggle's own box.
    check->raycastTarget = false;
    t->graphic = check;
    t->colors.fadeDuration = 0;
    // Without a group the toggle stands alone and can be switched off freely.
    if (group) t->SetGroup(group);
    return t;
}

}  // namespace

TEST(Button, ClickListenersRunInTheOrderTheySubscribed) {
    UiScene ui;
    Button* b = MakeButton(ui, "Play", {100, 100, 200, 100});
    auto first = b->onClick.Subscribe([&] { ui.log.push_back("first"); });
    auto second = b->onClick.Subscribe([&] { ui.log.push_back("second"); });
    ui.Tap({200, 150});
    EXPECT_EQ(ui.log, (Lines{"first", "second"}));
}

TEST(Button, ANonInteractableButtonOrGroupIgnoresTapsAndShowsDisabled) {
    UiScene ui;
    SceneObject* panel = ui.Container("Panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    Button* b = MakeButton(ui, "Play", {100, 100, 200, 100}, panel);
    int clicks = 0;
    auto s = b->onClick.Subscribe([&] { ++clicks; });

    b->interactable = false;
    ui.Tap({200, 150});
    // Read after the tap, so it also shows that the press did not replace the disabled tint.
    EXPECT_EQ(b->targetGraphic->TintColor(), b->colors.disabledColor);
    b->interactable = true;
    // The button itself is interactable again here, so only its parent's group can be holding the
    // click back.
    group->interactable = false;
    ui.Tap({200, 150});
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    ui.Tap({200, 150});
    EXPECT_EQ(clicks, 1);
}

TEST(Button, TheTintFollowsThePressWithoutChangingTheImageColour) {
    UiScene ui;
    Button* b = MakeButton(ui, "Play", {100, 100, 200, 100});
    b->targetGraphic->color = Color(0.2f, 0.4f, 0.6f);
    b->colors.pressedColor = Color(0.5f, 0.5f, 0.5f);
    // A released button can stay selected, so this lets the tint return to the normal white in
    // that state too.
    b->colors.selectedColor = b->colors.normalColor;
    ui.Down({200, 150});
    EXPECT_EQ(b->targetGraphic->TintColor(), Color(0.5f, 0.5f, 0.5f));
    // The drawn colour is the image's colour times the tint: green 0.4 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(b->targetGraphic->DrawColor().g, 0.2f);
    ui.Up({200, 150});
    EXPECT_EQ(b->targetGraphic->TintColor(), Color::White());
    EXPECT_EQ(b->targetGraphic->color, Color(0.2f, 0.4f, 0.6f));

    // A changed colour block shows without any touch.
    b->colors.normalColor = Color(1, 0, 0);
    b->colors.selectedColor = Color(1, 0, 0);
    // The new colours are picked up on the next frame, not at the assignment. Both were set
    // because the earlier press may have left the button selected.
    ui.Frame();
    EXPECT_EQ(b->targetGraphic->TintColor(), Color(1, 0, 0));
}

TEST(Toggle, ATapFlipsItAndShowsItsCheckmark) {
    UiScene ui;
    Toggle* t = MakeToggle(ui, "Sound", {100, 100, 100, 100});
    std::vector<bool> seen;
    auto s = t->onValueChanged.Subscribe([&](bool on) { seen.push_back(on); });
    ui.Tap({150, 150});
    EXPECT_TRUE(t->IsOn());
    // The checkmark is shown and hidden through its alpha, 1 or 0; the object itself stays in
    // place.
    EXPECT_EQ(t->graphic->CrossFadeAlphaValue(), 1);
    ui.Tap({150, 150});
    EXPECT_FALSE(t->IsOn());
    EXPECT_EQ(t->graphic->CrossFadeAlphaValue(), 0);
    // Changes the state silently, so the list below still holds just the two taps.
    t->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(ToggleGroup, TurningOneOnTurnsTheOthersOffAndOneAlwaysStaysOn) {
    UiScene ui;
    auto* group = ui.scene.Root().CreateChild("Group")->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle(ui, "A", {0, 0, 100, 100}, group);
    Toggle* b = MakeToggle(ui, "B", {200, 0, 100, 100}, group);
    // Done before subscribing, so this first change is not in the log.
    a->SetIsOn(true);
    Lines changes;
    auto sa = a->onValueChanged.Subscribe([&](bool on) { changes.push_back(std::string("A:") + (on ? "on" : "off")); });
    auto sb = b->onValueChanged.Subscribe([&](bool on) { changes.push_back(std::string("B:") + (on ? "on" : "off")); });

    ui.Tap({250, 50});
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    // The toggle that loses is told before the one that wins, so a listener briefly sees neither
    // on.
    EXPECT_EQ(changes, (Lines{"A:off", "B:on"}));
    // Tapping the one that is on keeps it on.
    ui.Tap({250, 50});
    EXPECT_TRUE(b->IsOn());

    group->allowSwitchOff = true;
    ui.Tap({250, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
    group->allowSwitchOff = false;
    // Forbidding an empty group again is followed by this call to restore a choice. It turns on A,
    // the first to join, and not B, which was on last.
    group->EnsureValidState();
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{a}));
}
