/*
 * Drives a text field through taps, typed text and keys, and checks its text, its focus and the
 * calls it makes to the on-screen keyboard. Input is queued on the scene and takes effect when a
 * frame runs, which the fixture's helpers do themselves. A tap must come first in a test, since a
 * field without the focus ignores typing. The end of an edit is seen in two places: the text
 * handed to the end-edit event and the keyboard's "stop".
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInputHost.h"
#include "TestScene.h"

using namespace uitest;

namespace {

// Takes the place of the platform's keyboard and notes the calls in order, so a test can also tell
// that a call did not happen.
class RecordingKeyboard : public TextInputHost {
public:
    void StartTextInput(Rect, bool multiLine) override { calls.push_back(multiLine ? "start multi" : "start"); }
    void StopTextInput() override { calls.push_back("stop"); }
    Lines calls;
};

struct FieldFixture : UiScene {
    RecordingKeyboard keyboard;
    InputField* field;
    Text* shown;
    Image* placeholder;
    Lines ended;
    // Declared after `ended`, so it is destroyed before the list its handler writes to.
    Subscription endSub;
    FieldFixture() {
        TextInputHost::Install(&keyboard);
        SceneObject* o = Box("Name", {100, 600, 500, 80});
        field = o->AddComponent<InputField>();
        shown = o->CreateChild("Text")->AddComponent<Text>();
        placeholder = o->CreateChild("Placeholder")->AddComponent<Image>();
        // Keeps the placeholder from catching the tap meant for the field.
        placeholder->raycastTarget = false;
        field->textComponent = shown;
        field->placeholder = placeholder;
        field->SetText("");
        endSub = field->onEndEdit.Subscribe([this](const std::string& t) { ended.push_back(t); });
        Box("Elsewhere", {100, 100, 100, 100});
    }
    // The keyboard is a member of this fixture, so the host must let go of it before it is
    // destroyed.
    ~FieldFixture() { TextInputHost::Install(nullptr); }
    void Type(const std::string& text) {
        scene.Input().QueueText(text);
        Frame();
    }
    // Press and release are queued together and handled in one frame, so no key is left held for
    // the next step.
    void Key(Key k) {
        scene.Input().QueueKeyDown(k);
        scene.Input().QueueKeyUp(k);
        Frame();
    }
};

}  // namespace

TEST(InputField, ATapFocusesItOpensTheKeyboardAndTakesTypedText) {
    FieldFixture f;
    int focused = 0;
    auto s = f.field->onFocus.Subscribe([&] { ++focused; });
    f.Tap({300, 640});
    EXPECT_TRUE(f.field->IsFocused());
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(f.keyboard.calls, (Lines{"start"}));
    f.Type("Mo");
    f.Type("on");
    EXPECT_EQ(f.field->GetText(), "Moon");
    EXPECT_EQ(f.shown->text, "Moon");
    EXPECT_FALSE(f.placeholder->Enabled());
    f.Key(Key::Backspace);
    EXPECT_EQ(f.field->GetText(), "Moo");
}

TEST(InputField, ReturnOrATapElsewhereEndsTheEdit) {
    FieldFixture f;
    f.Tap({300, 640});
    f.Type("star");
    f.Key(Key::Return);
    EXPECT_FALSE(f.field->IsFocused());
    EXPECT_EQ(f.ended, (Lines{"star"}));
    EXPECT_EQ(f.keyboard.calls, (Lines{"start", "stop"}));

    // A second edit goes on from the text already there: "star" and a typed "s" end as "stars",
    // and the event carries the whole text.
    f.Tap({300, 640});
    f.Type("s");
    f.Tap({150, 150});
    EXPECT_FALSE(f.field->IsFocused());
    EXPECT_EQ(f.ended, (Lines{"star", "stars"}));
    // Typing no longer reaches it.
    f.Type("x");
    EXPECT_EQ(f.field->GetText(), "stars");
}

TEST(InputField, TabEndsTheEditOfAMultiLineFieldAndTheKeyboardsFocusMovesOn) {
    FieldFixture f;
    f.field->lineType = InputField::LineType::MultiLineNewline;
    f.Box("Next", {100, 300, 100, 80})->AddComponent<Button>();
    f.Tap({300, 640});
    f.Type("a note");
    f.Key(Key::Return);
    ASSERT_TRUE(f.field->IsFocused()) << "Return starts a new line";
    f.Key(Key::Tab);
    EXPECT_FALSE(f.field->IsFocused());
    // The newline from Return is part of the text, while the Tab that ended the edit is not.
    EXPECT_EQ(f.ended, (Lines{"a note\n"}));
    EXPECT_EQ(f.keyboard.calls, (Lines{"start multi", "stop"}));
    SceneObject* focused = f.events->Keyboard().Focused();
    EXPECT_EQ(focused ? focused->Name() : "", "Next") << "the stop after the field, though a tap began the edit";
}

TEST(InputField, TheLimitCountsCharactersNotBytes) {
    FieldFixture f;
    f.field->characterLimit = 3;
    f.Tap({300, 640});
    f.Type("\xC3\xA9t\xC3\xA9\xC3\xA9");  // "été" + "é"
    // Seven bytes come in as four characters. The first three are kept, which is five bytes.
    EXPECT_EQ(f.field->GetText(), "\xC3\xA9t\xC3\xA9");
    f.Key(Key::Backspace);
    EXPECT_EQ(f.field->GetText(), "\xC3\xA9t");
    f.Type("\xF0\x9F\x8C\x99\xF0\x9F\x8C\x99");  // two moons, one fits
    EXPECT_EQ(f.field->GetText(), "\xC3\xA9t\xF0\x9F\x8C\x99");
}

TEST(InputField, BrokenOrControlInputIsCleanedAndLogged) {
    FieldFixture f;
    LogCapture capture;
    f.Tap({300, 640});
    // 0xFF and the 0xC3 with no second byte become one replacement each, and the "b" after them
    // survives. The control character, the tab and the newline are dropped. The literal is split
    // because a hex escape would take the "b" as another digit.
    f.Type("a\xFF\xC3" "b\x01\tc\nd");
    EXPECT_EQ(f.field->GetText(), "a\xEF\xBF\xBD\xEF\xBF\xBD" "bcd");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "UTF-8"));
}

TEST(InputField, AMultiLineFieldStartsNewLinesOnReturn) {
    FieldFixture f;
    f.field->lineType = InputField::LineType::MultiLineNewline;
    f.Tap({300, 640});
    f.Type("dear");
    f.Key(Key::Return);
    f.Type("diary");
    EXPECT_TRUE(f.field->IsFocused());
    EXPECT_EQ(f.field->GetText(), "dear\ndiary");
    // There is no "stop", so Return did not close and reopen the keyboard between the lines.
    EXPECT_EQ(f.keyboard.calls, (Lines{"start multi"}));
}
