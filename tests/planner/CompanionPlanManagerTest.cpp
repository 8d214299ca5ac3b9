/*
 * Runs the plan manager inside a scene with fake engine services and checks when, on which thread
 * and whether each planning request gets its callback. AgentSetup supplies a small solvable
 * problem and EndlessSetup one whose search keeps going, while ManagerScene hosts the manager and
 * steps the frames. A request goes in through Plan, is searched in the frame or on a worker, and
 * its result reaches the callback during a later Scene::Step on the test's own thread. Requests
 * hold raw agent pointers, so an agent has to outlive its search or be forgotten first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "PlannerTestSupport.h"
#include "planner/CompanionPlanManager.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"

using namespace wenlo;
using namespace wenlo::plannertest;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto Mood = CompanionGoalType::Mood;
constexpr auto Strength = CompanionGoalType::Strength;

// One agent of the planner's own kind, with a two-step way to its goal.
struct AgentSetup {
    CompanionGoalValuePtr moodGood = Value(Mood);
    CompanionGoalValuePtr strong = Value(Strength);
    TestMemory memory;
    TestAction raise{"raise"};
    TestAction grow{"grow"};
    TestGoal goal{"mood", 1};
    TestAgent agent;
    int callbacks = 0;
    ICompanionGoal* delivered = nullptr;
    std::thread::id deliveredOn;
    std::thread::id planSetOn;

    // Searching back from the goal, moodGood leads to raise, raise needs strong, and grow gives
    // strong with no needs of its own, so the plan is grow, then raise. Effect and precondition
    // share one value object because that is what makes them match. Without a goal the agent can
    // only be answered with null.
    explicit AgentSetup(bool withGoal = true) {
        raise.Effects().Set(Mood, moodGood);
        raise.Preconditions().Set(Strength, strong);
        grow.Effects().Set(Strength, strong);
        goal.conditions->Set(Mood, moodGood);
        agent.memory = &memory;
        agent.actions = {&raise, &grow};
        if (withGoal) agent.goals = {&goal};
    }

    // The lambda keeps a pointer to this setup, so the setup must stay at its address until the
    // last delivery.
    std::function<void(ICompanionGoal*)> Callback() {
        return [this](ICompanionGoal* g) {
            callbacks++;
            delivered = g;
            deliveredOn = std::this_thread::get_id();
            if (g) planSetOn = deliveredOn;
        };
    }
};

struct ManagerScene {
    engine::FakeServices services;
    engine::Scene scene;
    engine::SceneObject* object = nullptr;
    CompanionPlanManager* manager = nullptr;

    // The fields are filled in before the object joins the scene, since tests read the resulting
    // ThreadCount straight after construction, without stepping a frame.
    explicit ManagerScene(bool multiThread, int32_t threads = 1,
                          std::shared_ptr<const CompanionPlannerSettings> settings = nullptr) {
        auto root = std::make_unique<engine::SceneObject>("Managers");
        manager = root->AddComponent<CompanionPlanManager>();
        manager->multiThread = multiThread;
        manager->threadsCount = threads;
        manager->plannerSettings = std::move(settings);
        manager->nodeWarmupCount = 50;
        manager->statesWarmupCount = 200;
        object = scene.Add(std::move(root));
    }

    // Frames until done() holds, or false after the time limit.
    template <class F>
    bool StepUntil(F done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        auto end = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > end) return false;
            scene.Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
};

// A goal whose search never ends by itself: each step back needs the other value again.
struct EndlessSetup : AgentSetup {
    TestAction back{"back"};
    CompanionGoalValuePtr other = Value(Mood);

    EndlessSetup() {
        // The base constructor made raise need strong; that has to go, or the search would meet a
        // need that neither action here can give. What is left is a loop: moodGood needs other
        // through raise, and other needs moodGood through back.
        raise.Preconditions().Clear();
        raise.Preconditions().Set(Mood, other);
        back.Effects().Set(Mood, other);
        back.Preconditions().Set(Mood, moodGood);
        raise.queryDelay = back.queryDelay = std::chrono::microseconds(500);
        agent.actions = {&raise, &back};
    }
};

std::shared_ptr<const CompanionPlannerSettings> EndlessSettings() {
    auto settings = std::make_shared<CompanionPlannerSettings>();
    // If an iteration asks for just one cost at 500 microseconds, a million of them take 500
    // seconds, so within a test only cancellation ends the search.
    settings->aStarMaxIterations = 1000000;
    settings->aStarMaxNodesToExpand = 2000000;
    return settings;
}

}  // namespace

TEST(PlannerManager, SingleThreadedPlansInTheFrameAndDeliversInTheNext) {
    ManagerScene s(false);
    EXPECT_EQ(s.manager->ThreadCount(), 0u);
    AgentSetup a;
    AgentSetup b(false);
    s.manager->Plan(&a.agent, nullptr, nullptr, a.Callback());
    s.manager->Plan(&b.agent, nullptr, nullptr, b.Callback());
    // One request per frame: a's in frame 1, b's in frame 2; each delivered a frame later.
    s.scene.Step(0.1f);
    EXPECT_EQ(a.callbacks, 0);
    s.scene.Step(0.1f);
    EXPECT_EQ(a.callbacks, 1);
    EXPECT_EQ(a.delivered, &a.goal);
    EXPECT_EQ(a.goal.plan.size(), 2u);
    EXPECT_EQ(b.callbacks, 0);
    s.scene.Step(0.1f);
    EXPECT_EQ(b.callbacks, 1);
    EXPECT_EQ(b.delivered, nullptr);
    s.scene.Step(0.1f);
    EXPECT_EQ(a.callbacks + b.callbacks, 2);
}

TEST(PlannerManager, WorkersPlanAndTheMainThreadDelivers) {
    ManagerScene s(true, 0);  // below 1 counts as 1
    EXPECT_EQ(s.manager->ThreadCount(), 1u);
    AgentSetup a;
    AgentSetup b(false);
    s.manager->Plan(&a.agent, nullptr, nullptr, a.Callback());
    s.manager->Plan(&b.agent, nullptr, nullptr, b.Callback());
    ASSERT_TRUE(s.StepUntil([&] { return a.callbacks + b.callbacks == 2; }));
    EXPECT_EQ(a.delivered, &a.goal);
    EXPECT_EQ(b.delivered, nullptr);
    // StepUntil steps the scene on this thread, so a callback made directly by a worker would
    // record another id.
    EXPECT_EQ(a.deliveredOn, std::this_thread::get_id());
    EXPECT_EQ(a.planSetOn, std::this_thread::get_id());
    EXPECT_EQ(b.deliveredOn, std::this_thread::get_id());
    EXPECT_EQ(a.goal.plan.size(), 2u);
}

// Many agents and workers at once, with the main thread refilling the actions' records while
// workers read them; run under ThreadSanitizer by `scripts/test --tsan -R Planner`.
TEST(PlannerManager, StressManyRequestsOnFourWorkers) {
    ManagerScene s(true, 4);
    std::vector<std::unique_ptr<AgentSetup>> agents;
    // Agents 3 and 7 get no goal, so null results are mixed in with real plans.
    for (int i = 0; i < 8; i++) agents.push_back(std::make_unique<AgentSetup>(i % 4 != 3));
    const int rounds = 25;
    int requested = 0;
    for (int round = 0; round < rounds; round++) {
        for (auto& a : agents) {
            s.manager->Plan(&a->agent, nullptr, nullptr, a->Callback());
            requested++;
        }
        for (auto& a : agents) {
            // Writes back the same value, so a plan has two steps whichever moment a worker reads
            // the record.
            a->raise.Effects().Set(Mood, a->moodGood);
            a->grow.Settings().Clear();
        }
        s.scene.Step(1.0f / 60);
    }
    int total = 0;
    // A worker clears its "planning" mark just after handing its result over, so the last
    // callback can come a moment before the manager is empty.
    ASSERT_TRUE(s.StepUntil([&] {
        total = 0;
        for (auto& a : agents) total += a->callbacks;
        return total == requested && s.manager->PendingCount() == 0;
    }, std::chrono::milliseconds(20000)));
    for (auto& a : agents) {
        // The sum alone could hide one agent's lost callback behind another's double one, so each
        // agent must have exactly its 25.
        EXPECT_EQ(a->callbacks, rounds);
        EXPECT_EQ(a->deliveredOn, std::this_thread::get_id());
        if (!a->agent.goals.empty()) {
            EXPECT_EQ(a->goal.plan.size(), 2u);
        }
    }
    EXPECT_EQ(s.manager->PendingCount(), 0u);
}

TEST(PlannerManager, DestroyingTheManagerDuringASearchJoinsSoonAndDeliversNothing) {
    // Declared before the scene, so that the workers are joined before the agent they read is
    // destroyed.
    EndlessSetup a;
    auto s = std::make_unique<ManagerScene>(true, 2, EndlessSettings());
    s->manager->Plan(&a.agent, nullptr, nullptr, a.Callback());
    auto searching = Clock::now() + std::chrono::seconds(5);
    while (a.raise.queries == 0 && Clock::now() < searching) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Without a search under way the manager would have nothing to interrupt, and the time check
    // below would prove nothing.
    ASSERT_GT(a.raise.queries, 0);
    auto start = Clock::now();
    s->object->Destroy();
    s->scene.Step(0.1f);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    s->scene.Step(0.1f);
    s.reset();
    EXPECT_EQ(a.callbacks, 0);
}

TEST(PlannerManager, AForgottenAgentHearsNothing) {
    EndlessSetup slow;
    AgentSetup quick;
    auto settings = EndlessSettings();
    // Forgetting an agent waits for its running search, so this copy limits a search to 40
    // iterations, which is still ample for the two-step plan of the quick agent.
    auto bounded = std::make_shared<CompanionPlannerSettings>(*settings);
    bounded->aStarMaxIterations = 40;
    ManagerScene s(true, 1, bounded);
    s.manager->Plan(&slow.agent, nullptr, nullptr, slow.Callback());
    s.manager->Plan(&quick.agent, nullptr, nullptr, quick.Callback());
    auto searching = Clock::now() + std::chrono::seconds(5);
    while (slow.raise.queries == 0 && Clock::now() < searching) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Waits for the search of the slow agent, drops its result; the queued request of the
    // quick one is dropped too when it is forgotten.
    s.manager->ForgetAgent(&slow.agent);
    ASSERT_TRUE(s.StepUntil([&] { return quick.callbacks == 1; }));
    for (int i = 0; i < 5; i++) s.scene.Step(0.1f);
    EXPECT_EQ(slow.callbacks, 0);
    s.manager->Plan(&quick.agent, nullptr, nullptr, quick.Callback());
    // The request may still be queued or already be with the worker; in both cases the count must
    // stay at 1.
    s.manager->ForgetAgent(&quick.agent);
    for (int i = 0; i < 5; i++) s.scene.Step(0.1f);
    EXPECT_EQ(quick.callbacks, 1);
}

TEST(PlannerManager, AnAgentForgottenDuringDeliveryMissesItsResultOfTheSameFrame) {
    ManagerScene s(true, 1);
    AgentSetup first;
    AgentSetup second;
    auto callback = first.Callback();
    s.manager->Plan(&first.agent, nullptr, nullptr, [&](ICompanionGoal* goal) {
        callback(goal);
        // Forgetting from inside a callback changes the manager's results while it is delivering
        // them.
        s.manager->ForgetAgent(&second.agent);
    });
    s.manager->Plan(&second.agent, nullptr, nullptr, second.Callback());
    // No frame is stepped while waiting, so both results are finished and due in the same frame.
    auto end = Clock::now() + std::chrono::seconds(5);
    while (s.manager->FinishedCount() < 2 && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(s.manager->FinishedCount(), 2u);
    s.scene.Step(0.1f);
    s.scene.Step(0.1f);
    EXPECT_EQ(first.callbacks, 1);
    EXPECT_EQ(second.callbacks, 0);
    // The second search had finished, so a count of 0 shows that a goal gets its plan at delivery
    // and not from the worker.
    EXPECT_EQ(second.goal.plansSet, 0);
}
