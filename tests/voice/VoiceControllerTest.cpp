/*
 * Checks the voice bubble's text, timing, hint, dimming and tail. Lines are opened through the
 * flow's StartVoice, and time is then moved by Wait. Closing has two routes: a tap on the voice
 * controller obeys a minimum time and takes a moment to finish, while the flow's own TryCloseVoice
 * ends the line at once. Many waits sit just before or just after the 0.3 second minimum, so
 * changing that time means changing them too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/FlowRoom.h"
#include "voice/TextFader.h"

using namespace wenlo;
using namespace wenlo::test;

TEST(VoiceBubble, ShowsTheLineWholeWithoutTrailingBlanks) {
    FlowRoom r;
    r.flow->StartVoice("Thank you.   ");
    EXPECT_EQ(r.VoiceLine(), "Thank you.");
    EXPECT_TRUE(r.flow->voiceCanvas->ActiveSelf());
    EXPECT_TRUE(r.In(RoomState::Voice));
}

TEST(VoiceBubble, TapsBeforeTheMinimumTimeAreIgnored) {
    FlowRoom r;
    r.flow->StartVoice("Line");
    r.Wait(0.2);
    r.voice->TryCloseVoice();
    EXPECT_EQ(r.voice->state, VoiceController::State::Active);
    // Brings the total to 0.32 seconds, just past the minimum, so the same tap now closes the
    // bubble.
    r.Wait(0.12);
    r.voice->TryCloseVoice();
    EXPECT_EQ(r.voice->state, VoiceController::State::Success);
    r.Wait(0.34);
    EXPECT_EQ(r.voice->state, VoiceController::State::Wait);
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_FALSE(r.flow->voiceCanvas->ActiveSelf());
}

TEST(VoiceBubble, AnEarlyTapFromTheMainMenuStillRunsPostStartOnceBeforePreClose) {
    FlowRoom r;
    r.flow->StartMainMenu();
    r.Wait(0.4);
    r.flow->StartVoice("From the menu");
    // Long enough for the tap to be accepted, yet short enough that the menu state is still in
    // place. The close must therefore run the pending post-start itself, or the room would never
    // enter Voice.
    r.Wait(0.31);
    EXPECT_TRUE(r.In(MenuState::Base)) << "post-start has not run yet";
    r.voice->TryCloseVoice();
    EXPECT_TRUE(r.In(RoomState::Voice)) << "post-start ran first";
    r.Wait(0.5);
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_TRUE(r.Asserts().empty()) << r.Asserts().front();
}

TEST(VoiceBubble, TheHintAppearsAfterTheMinimumTimeAndKeepsPulsing) {
    FlowRoom r;
    // A short fade lets several pulses fit into the waits below.
    r.voice->endFader->fadeTime = 0.2f;
    r.flow->StartVoice("Line");
    r.Wait(0.25);
    EXPECT_EQ(r.voice->endFader->state, TextFader::FadeState::Done);
    r.Wait(0.1);
    EXPECT_EQ(r.voice->endFader->state, TextFader::FadeState::FadeOut) << "started after 0.3 s";
    auto* hint = r.voice->endFader->text;
    r.Wait(0.45);
    EXPECT_EQ(hint->text, "Tap to continue");
    r.Wait(0.2);
    EXPECT_NE(r.voice->endFader->state, TextFader::FadeState::Done) << "starts again at each end";

    // Closes without a wait, so the next line opens while the hint still holds its old text.
    r.flow->TryCloseVoice();
    r.flow->StartVoice("Next");
    EXPECT_EQ(hint->text, "") << "opening the bubble clears the hint";
}

TEST(VoiceBubble, ClosingAtOnceTakesTheDimmingWithIt) {
    FlowRoom r;
    r.flow->StartVoice("Line");
    r.Wait(1);
    EXPECT_NEAR(r.dim->alpha, 1, 1e-6f);
    r.flow->TryCloseVoice();
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_NEAR(r.dim->alpha, 0, 1e-6f);
}

TEST(VoiceBubble, ItsTailPointsAtTheSpeakerWhereverTheRoomHasSlidAndStaysOnTheBody) {
    // The tip follows the speaker up to 210 either side of the bubble's centre: 120 stays 120, 400
    // is held at 210 and -900 at -210.
    struct Case {
        float speakerX;
        // Where the tail's tip comes to rest, from the bubble's centre.
        float tipX;
    } cases[] = {{0, 0}, {120, 120}, {-150, -150}, {400, 210}, {-900, -210}};
    for (const Case& c : cases) {
        FlowRoom r;
        engine::SceneObject* speaker = r.room->CreateChild("Speaker");
        speaker->Transform().SetSize({100, 100});
        r.voice->speaker = speaker;
        const float bubbleX = r.voice->tail->Parent()->Transform().WorldCenter().x;
        // Turns the wanted world position into the room's own coordinates, so the case holds
        // wherever the room has slid.
        const float roomX = r.room->Transform().WorldToLocal().Apply({bubbleX + c.speakerX, 0}).x;
        speaker->Transform().anchoredPosition = {roomX, 0};
        r.flow->StartVoice("Line");
        r.Wait(0.1);
        // The tip sits off the tail's anchor, so the offset is taken away before comparing.
        const float tip = r.voice->tail->Transform().anchoredPosition.x - r.voice->tailTipOffset;
        EXPECT_NEAR(tip, c.tipX, 0.5f) << "speaker at " << c.speakerX;
        // The room glides on under the bubble: the tail follows.
        speaker->Transform().anchoredPosition.x += 30;
        // After the move of 30, a speaker at 120 gives 150 and one at -150 gives -120, while 400
        // becomes 430 and stays held at 210.
        r.Wait(0.05);
        EXPECT_NEAR(r.voice->tail->Transform().anchoredPosition.x - r.voice->tailTipOffset,
                    std::clamp(c.speakerX + 30, -210.0f, 210.0f), 0.5f)
            << "speaker at " << c.speakerX;
    }
}

TEST(VoiceBubble, OverAMiniGameItsTailPointsStraightDown) {
    FlowRoom r;
    engine::SceneObject* speaker = r.room->CreateChild("Speaker");
    speaker->Transform().anchoredPosition = {300, 0};
    r.voice->speaker = speaker;
    r.flow->state = GameFlowState::Interaction;
    r.flow->StartVoice("Line");
    r.Wait(0.1);
    // Makes sure the line really opened, so the tail check can't pass on an idle bubble.
    ASSERT_EQ(r.VoiceLine(), "Line");
    // An anchor equal to the offset puts the tip at 0, the bubble's centre, despite the speaker
    // standing to the side.
    EXPECT_NEAR(r.voice->tail->Transform().anchoredPosition.x, r.voice->tailTipOffset, 0.01f);
}
