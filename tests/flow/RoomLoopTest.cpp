/*
 * Walks one full round inside the process, from the room through the mini game and its spoken line
 * back to the room, checking the state and the visible objects at each stop.
 */
#include <gtest/gtest.h>

#include "FlowRoom.h"

using namespace wenlo;
using namespace wenlo::test;

TEST(RoomLoop, ATapPlaysTheMiniGameSpeaksAndComesBackToTheRoom) {
    FlowRoom r;
    EXPECT_TRUE(r.In(RoomState::Base));
    r.TapCandle();
    EXPECT_TRUE(r.In(InteractionState::Base));
    r.Wait(0.6);
    EXPECT_TRUE(r.host->CanStartMenu());
    EXPECT_FALSE(r.room->ActiveSelf()) << "the room is hidden once the game has faded in";
    r.game->Tap();
    r.Wait(0.6);
    EXPECT_TRUE(r.In(InteractionState::Voice));
    EXPECT_NE(r.VoiceLine().find("Candle"), std::string::npos) << r.VoiceLine();
    // Lets the voice line stay up for a moment before it is asked to close.
    r.Wait(0.4);
    r.voice->TryCloseVoice();
    r.Wait(0.4);
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_TRUE(r.room->ActiveSelf());
    EXPECT_FALSE(r.miniGame->ActiveSelf());
    EXPECT_TRUE(r.Asserts().empty()) << r.Asserts().front();
}
