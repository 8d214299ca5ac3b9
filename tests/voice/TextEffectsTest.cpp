/*
 * Steps a small scene frame by frame and checks how a typer and a fader change a text over time
 * and when they report their end. The fixture puts both on the object "Line" and a recorder on its
 * parent "Bubble", where the end calls arrive. Both effects write to the same Text, so each test
 * starts only one of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "voice/TextEffectEndHandler.h"
#include "voice/TextFader.h"
#include "voice/TextTyper.h"

using namespace wenlo;

namespace {

constexpr float FRAME = 1.0f / 60;

// Keeps the ends in the order they arrive, with the sender's object name, so a test can check
// count, source and order at once.
class EndRecorder : public engine::Component, public TextEffectEndHandler {
public:
    std::vector<std::string> ends;
    void OnTextTyperEnd(engine::SceneObject* typer) override { ends.push_back("typer " + typer->Name()); }
    void OnTextFaderEnd(engine::SceneObject* fader) override { ends.push_back("fader " + fader->Name()); }
};

// A text with a typer and a fader, below a parent that hears their ends.
struct Effects : ::testing::Test {
    // Declared before the scene, so the services are there first and outlive every component in
    // it.
    engine::FakeServices services;
    engine::Scene scene;
    engine::SceneObject* parent = nullptr;
    engine::SceneObject* object = nullptr;
    EndRecorder* recorder = nullptr;
    engine::Text* text = nullptr;
    TextTyper* typer = nullptr;
    TextFader* fader = nullptr;

    Effects() {
        auto root = std::make_unique<engine::SceneObject>("Bubble");
        recorder = root->AddComponent<EndRecorder>();
        object = root->CreateChild("Line");
        text = object->AddComponent<engine::Text>();
        // Unequal channels, so that a change to another colour shows up in a check.
        text->color = engine::Color(1, 0.5f, 0.25f, 1);
        typer = object->AddComponent<TextTyper>();
        typer->text = text;
        typer->letterTime = 0.1f;
        fader = object->AddComponent<TextFader>();
        fader->text = text;
        // The scene takes over the tree; the raw pointers stay valid because the move changes only
        // the owner.
        parent = scene.Add(std::move(root));
    }
    void Wait(double seconds) {
        // Rounds a part frame up: 0.1 s is 6 frames, 0.12 s is 7.2 and so 8.
        for (int i = 0, n = static_cast<int>(seconds / FRAME + 0.999); i < n; ++i) scene.Step(FRAME);
    }
};

}  // namespace

TEST_F(Effects, TheTyperRevealsALetterPerLetterTimeWithoutTrailingBlanksThenTellsItsParent) {
    typer->StartText("Hi you  \n");
    EXPECT_EQ(text->text, "H") << "the first letter at once";
    Wait(0.1);
    EXPECT_EQ(text->text, "Hi");
    // 32 frames have now run, about 0.53 s. The sixth and last letter is due at 0.5 s and the end
    // at 0.6 s, so this falls between the two.
    Wait(0.42);
    EXPECT_EQ(text->text, "Hi you");
    EXPECT_TRUE(recorder->ends.empty()) << "the last letter gets its letter time too";
    Wait(0.1);
    EXPECT_EQ(recorder->ends, std::vector<std::string>{"typer Line"});
}

TEST_F(Effects, NextStepShowsTheWholeTextOnceThenSaysNothingIsLeft) {
    typer->StartText("Slowly");
    Wait(0.15);
    EXPECT_TRUE(typer->NextStep());
    EXPECT_EQ(text->text, "Slowly");
    EXPECT_FALSE(typer->NextStep());
    Wait(1);
    EXPECT_EQ(text->text, "Slowly") << "the stopped typing adds nothing";
}

TEST_F(Effects, TypingInterruptedBySwitchingOffStartsOverAndShowsTheTextOnce) {
    typer->StartText("Again");
    Wait(0.15);
    object->SetActive(false);
    object->SetActive(true);
    // Five letters take 0.5 s, so a second is enough even when typing starts over. Two typings
    // running side by side would show as doubled letters.
    Wait(1);
    EXPECT_EQ(text->text, "Again");
    typer->StartText("Fresh");
    typer->StartText("Fresh");
    Wait(1);
    EXPECT_EQ(text->text, "Fresh");
}

// With its blanks trimmed nothing is left to type, so the first end arrives inside StartText
// itself, before any frame has run.
TEST_F(Effects, AnEmptyTextEndsTwiceAFrameApart) {
    typer->StartText("   ");
    EXPECT_EQ(recorder->ends.size(), 1u);
    scene.Step(FRAME);
    EXPECT_EQ(recorder->ends.size(), 2u);
}

TEST_F(Effects, TheFaderFadesOutSwapsAndFadesInThenTellsItsParent) {
    text->text = "old";
    object->SetActive(false);
    object->SetActive(true);  // takes the text's colour as its faded-in look
    engine::Color target(0.2f, 0.4f, 0.6f, 1);
    fader->StartText("new  ", target);
    Wait(0.1);
    EXPECT_EQ(text->text, "old");
    EXPECT_NEAR(text->color.a, 0.5f, 0.1f);
    // 14 frames in, about 0.23 s, the old text has faded out and the new one is on its way in.
    Wait(0.12);
    EXPECT_EQ(text->text, "new");
    EXPECT_EQ(fader->state, TextFader::FadeState::FadeIn);
    Wait(0.25);
    EXPECT_EQ(fader->state, TextFader::FadeState::Done);
    EXPECT_NEAR(text->color.a, 1, 1e-6f);
    // The target's blue; the text began with 0.25.
    EXPECT_NEAR(text->color.b, 0.6f, 1e-6f);
    EXPECT_EQ(recorder->ends, std::vector<std::string>{"fader Line"});
}

TEST_F(Effects, OnlyALongFadeIsCutShortByNextStep) {
    fader->fadeTime = 0.5f;
    fader->StartText("short", engine::Color::White());
    EXPECT_TRUE(fader->NextStep());
    EXPECT_NE(text->text, "short") << "a short fade finishes by itself";

    fader->fadeTime = 2;
    // No frame has run since the first StartText, so this one replaces a fade still under way.
    fader->StartText("long", engine::Color::White());
    EXPECT_TRUE(fader->NextStep());
    EXPECT_EQ(text->text, "long");
    EXPECT_EQ(fader->state, TextFader::FadeState::FadeOut) << "the running fade carries on";
    Wait(5);
    EXPECT_FALSE(fader->NextStep());
}

TEST_F(Effects, TheFadersArrowsFollowTheText) {
    // The fader is given the arrows' objects, while the alpha checked below is that of their
    // images.
    auto* out = object->CreateChild("ArrowOut")->AddComponent<engine::Image>();
    auto* in = object->CreateChild("ArrowIn")->AddComponent<engine::Image>();
    fader->arrowOut = out->Owner();
    fader->arrowIn = in->Owner();
    fader->arrowInPosition = {12, 34};
    fader->StartText("next", engine::Color::White());
    Wait(0.5);
    EXPECT_NEAR(out->color.a, 0, 1e-6f);
    EXPECT_NEAR(in->color.a, 1, 1e-6f);
    EXPECT_FLOAT_EQ(in->Owner()->Transform().anchoredPosition.x, 12);
}
