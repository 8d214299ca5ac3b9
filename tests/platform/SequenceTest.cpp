/*
 * Checks coroutine sequences that run on a component and are resumed by the scene's frames.
 * StartSequence runs the body up to its first wait, and later Steps carry it on from there. The
 * coroutines write to their owner's log, so its length and last entry show how far they got. The
 * other tests cover what ends a sequence or keeps it from starting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"

using namespace wenlo::engine;

namespace {

class Owner : public Component {
public:
    std::vector<std::string> log;
};

Sequence Steps(Owner* o) {
    o->log.push_back("start");
    co_await NextFrame();
    o->log.push_back("frame");
    co_await WaitSeconds{0.5};
    o->log.push_back("seconds");
    co_await EndOfFrame();
    o->log.push_back("end");
}

Sequence Child(Owner* o) {
    o->log.push_back("child");
    co_await NextFrame();
    o->log.push_back("child done");
}

Sequence Parent(Owner* o) {
    o->log.push_back("parent");
    co_await Child(o);
    o->log.push_back("parent done");
}

struct Sequences : ::testing::Test {
    Scene scene;
    // These initialisers build on one another, so the scene, the object and the owner must stay
    // declared in this order.
    SceneObject* obj = scene.Add(std::make_unique<SceneObject>("O"));
    Owner* owner = obj->AddComponent<Owner>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(0.1f);
    }
};

TEST_F(Sequences, RunAtOnceToTheFirstWaitThenFollowTheirWaits) {
    auto h = owner->StartSequence(Steps(owner));
    EXPECT_EQ(owner->log, (std::vector<std::string>{"start"}));
    Frames(1);
    EXPECT_EQ(owner->log.back(), "frame");
    Frames(4);
    EXPECT_EQ(owner->log.back(), "frame") << "0.4 s is not yet 0.5 s";
    // The wait began in frame 1, so the fifth 0.1 s step after it completes the half second. That
    // one step logs both \"seconds\" and \"end\".
    Frames(1);
    EXPECT_EQ(owner->log.back(), "end") << "the end-of-frame wait finishes in the same frame";
    EXPECT_FALSE(owner->IsSequenceRunning(h));
}

TEST_F(Sequences, AwaitingAChildRunsItInline) {
    owner->StartSequence(Parent(owner));
    EXPECT_EQ(owner->log, (std::vector<std::string>{"parent", "child"}));
    Frames(1);
    // The parent goes on in the same frame in which its child finishes; awaiting costs no extra
    // frame.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"parent", "child", "child done", "parent done"}));
}

TEST_F(Sequences, StopWhenTheOwnerIsSwitchedOffOrDestroyedOrOnRequest) {
    auto h = owner->StartSequence(Steps(owner));
    obj->SetActive(false);
    EXPECT_FALSE(owner->IsSequenceRunning(h));
    obj->SetActive(true);
    Frames(10);
    // Switching the object back on does not revive the sequence: the log still holds just the
    // first \"start\". Each later start adds one more, hence the sizes 2 and 3 below.
    EXPECT_EQ(owner->log.size(), 1u);

    h = owner->StartSequence(Steps(owner));
    owner->StopSequence(h);
    Frames(10);
    EXPECT_EQ(owner->log.size(), 2u);

    owner->StartSequence(Steps(owner));
    owner->StopAllSequences();
    Frames(10);
    EXPECT_EQ(owner->log.size(), 3u);
}

Sequence Counts(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame();
    }
}

TEST_F(Sequences, EndWithTheirOwnerAtTheEndOfTheFrameItIsDestroyedIn) {
    // Kept in the test rather than in the owner, which no longer exists when the count is read.
    int counter = 0;
    owner->StartSequence(Counts(&counter));
    obj->Destroy();
    Frames(10);
    // StartSequence counts 1 at once, and the step that destroys the object resumes the loop once
    // more.
    EXPECT_EQ(counter, 2) << "the frame in which it was destroyed still runs it";
    EXPECT_EQ(scene.Sequences().RunningCount(), 0u);
}

TEST_F(Sequences, DisablingOnlyTheComponentKeepsThemRunning) {
    owner->StartSequence(Steps(owner));
    owner->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(owner->log.back(), "frame");
}

TEST_F(Sequences, RefuseToStartOnAnInactiveObject) {
    obj->SetActive(false);
    EXPECT_FALSE(owner->StartSequence(Steps(owner)));
    // The argument was already created by calling Steps, but its body has not begun: a sequence
    // stays suspended until it is started.
    EXPECT_TRUE(owner->log.empty());
}

Sequence StopsItself(Owner* o, SequenceHandle* self) {
    o->log.push_back("before");
    co_await NextFrame();
    // The handle may be read only after the first wait, because the caller stores it when
    // StartSequence returns. Stopping does not cut the running body short, so the next line still
    // logs.
    o->StopSequence(*self);
    o->log.push_back("after stop");
    co_await NextFrame();
    o->log.push_back("never");
}

TEST_F(Sequences, ASequenceStoppingItselfEndsAtItsNextWait) {
    SequenceHandle h;
    h = owner->StartSequence(StopsItself(owner, &h));
    Frames(3);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"before", "after stop"}));
}

}  // namespace
