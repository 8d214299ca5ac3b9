/*
 * Checks the order in which a scene calls its components and how objects are found in the tree.
 * Probe components append their tag and the name of each callback to one global list, and the
 * tests compare that list with the expected sequence. Some callbacks run at once, when a tree is
 * added or switched; Start, Update and deferred destruction wait for Step. The tree tests at the
 * end look at lookup, sibling order and reparenting instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"

using namespace wenlo::engine;

namespace {

// Global rather than part of a fixture, so that it outlives the scenes and can still be read after
// their teardown has called the last callbacks.
std::vector<std::string> g_calls;

class Probe : public Component {
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}

protected:
    void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag_ + ".Start"); }
    void Update(float) override { g_calls.push_back(tag_ + ".Update"); }
    void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_calls.push_back(tag_ + (p ? ".Pause" : ".Resume")); }

private:
    std::string tag_;
};

struct Lifecycle : ::testing::Test {
    // A fixture's scene is destroyed after the test body and its probes log that too, so leftovers
    // from the previous test must be dropped here.
    void SetUp() override { g_calls.clear(); }
    Scene scene;
    // Hands over the calls and empties the list, so each expectation covers only what happened
    // since the previous Take.
    std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(Lifecycle, AttachingATreeAwakesAndEnablesInTreeOrderThenStartsBeforeTheFirstUpdate) {
    auto a = std::make_unique<SceneObject>("A");
    a->AddComponent<Probe>("a");
    a->CreateChild("B")->AddComponent<Probe>("b");
    EXPECT_TRUE(Take().empty()) << "a detached tree is not alive";
    scene.Add(std::move(a));
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    scene.Step(0.1f);
    // Start runs for the whole tree before the first Update of any component, so an Update may
    // rely on what its siblings set up in Start.
    EXPECT_EQ(Take(), (Calls{"a.Start", "b.Start", "a.Update", "b.Update"}));
    scene.Step(0.1f);
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update"}));
}

TEST_F(Lifecycle, ClosingASceneDisablesAndDestroysEveryComponentOnceAndItsDeletionAddsNothing) {
    auto closed = std::make_unique<Scene>();
    SceneObject* a = closed->Add(std::make_unique<SceneObject>("A"));
    a->AddComponent<Probe>("a");
    a->CreateChild("B")->AddComponent<Probe>("b");
    // Drops the Awake and OnEnable calls, leaving the list to what Close causes.
    Take();
    closed->Close();
    // Teardown goes children first, the reverse of waking, and finishes one component's OnDisable
    // and OnDestroy before it moves on to the next.
    EXPECT_EQ(Take(), (Calls{"b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
    closed->Close();
    closed.reset();
    EXPECT_TRUE(Take().empty()) << "closing again or deleting the closed scene calls nothing more";
}

TEST_F(Lifecycle, SwitchingOffAParentDisablesTheComponentsBelowIt) {
    SceneObject* a = scene.Add(std::make_unique<SceneObject>("A"));
    SceneObject* b = a->CreateChild("B");
    b->AddComponent<Probe>("b");
    scene.Step(0.1f);
    Take();
    a->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"b.OnDisable"}));
    // The child's own switch is untouched by the parent's. That is how it comes back by itself
    // when the parent is switched on again.
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(b->ActiveInHierarchy());
    scene.Step(0.1f);
    EXPECT_TRUE(Take().empty());
    a->SetActive(true);
    scene.Step(0.1f);
    EXPECT_EQ(Take(), (Calls{"b.OnEnable", "b.Update"})) << "Awake and Start happen only once";
}

TEST_F(Lifecycle, AnObjectBuiltInactiveAwakesOnlyWhenFirstSwitchedOn) {
    auto a = std::make_unique<SceneObject>("A");
    a->SetActive(false);
    a->AddComponent<Probe>("a");
    SceneObject* raw = scene.Add(std::move(a));
    scene.Step(0.1f);
    EXPECT_TRUE(Take().empty());
    raw->SetActive(true);
    // No Step lies between SetActive and this check, so Awake and OnEnable run inside SetActive
    // itself, while Start is still to come.
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentAwakesButIsNotEnabledOrUpdated) {
    auto a = std::make_unique<SceneObject>("A");
    auto* p = a->AddComponent<Probe>("a");
    p->SetEnabled(false);
    scene.Add(std::move(a));
    scene.Step(0.1f);
    // Awake depends on the object being active, not on the component being enabled. Start,
    // however, waits for the first step in which the component is enabled.
    EXPECT_EQ(Take(), (Calls{"a.Awake"}));
    p->SetEnabled(true);
    scene.Step(0.1f);
    EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    SceneObject* a = scene.Add(std::make_unique<SceneObject>("A"));
    a->AddComponent<Probe>("a");
    a->CreateChild("B")->AddComponent<Probe>("b");
    scene.Step(0.1f);
    Take();
    a->Destroy();
    EXPECT_NE(scene.Root().Find("A"), nullptr) << "still there until the frame ends";
    scene.Step(0.1f);
    // A destroyed object still gets the Update of the frame that ends it. Only afterwards does the
    // teardown run, children first.
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(scene.Root().Find("A"), nullptr);
}

TEST_F(Lifecycle, PauseAndResumeReachLiveComponents) {
    scene.Add(std::make_unique<SceneObject>("A"))->AddComponent<Probe>("a");
    // No Step has run here, so the pause calls below reach a component that is awake and enabled
    // but has not had its Start.
    Take();
    scene.SetApplicationPaused(true);
    scene.SetApplicationPaused(false);
    EXPECT_EQ(Take(), (Calls{"a.Pause", "a.Resume"}));
}

TEST(SceneTeardown, DisablesAndDestroysEveryComponent) {
    g_calls.clear();
    {
        Scene scene;
        scene.Add(std::make_unique<SceneObject>("A"))->AddComponent<Probe>("a");
        // Cleared inside the block, so that only the calls made by the scene's destructor remain
        // to be compared.
        g_calls.clear();
    }
    EXPECT_EQ(g_calls, (Calls{"a.OnDisable", "a.OnDestroy"}));
}

TEST(SceneTree, FindsBySiblingOrderPathAndComponentIncludingInactive) {
    Scene scene;
    SceneObject* a = scene.Add(std::make_unique<SceneObject>("A"));
    SceneObject* b = a->CreateChild("B");
    SceneObject* c = a->CreateChild("C");
    SceneObject* d = c->CreateChild("D");
    d->AddComponent<Probe>("d");
    c->SetActive(false);
    // Find follows a path relative to the object it is called on, whereas FindDescendant searches
    // for a bare name at any depth. Both see inactive objects.
    EXPECT_EQ(a->Find("C/D"), d);
    EXPECT_EQ(scene.Root().FindDescendant("D"), d);
    // The probe's own object is switched on, but its parent C is not, so the plain search skips it
    // and only the search that includes inactive objects finds it.
    EXPECT_EQ(a->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(a->GetComponentInChildren<Probe>(true), nullptr);
    c->SetAsFirstSibling();
    EXPECT_EQ(c->SiblingIndex(), 0);
    EXPECT_EQ(b->SiblingIndex(), 1);
    d->SetParent(b);
    // D has left the inactive C for the active B, so both its path and its visibility to the plain
    // search change.
    EXPECT_EQ(d->Path(), "Root/A/B/D");
    EXPECT_NE(a->GetComponentInChildren<Probe>(), nullptr) << "moved under an active parent";
}

TEST(SceneTree, FindSceneInstanceForgetsADestroyedComponent) {
    Scene scene;
    SceneObject* a = scene.Add(std::make_unique<SceneObject>("A"));
    Probe* p = a->AddComponent<Probe>("a");
    EXPECT_EQ(FindSceneInstance<Probe>(), p);
    a->Destroy();
    scene.Step(0.1f);
    // The same lookup succeeded before the destruction, so an answer remembered from then would
    // now be a dangling pointer.
    EXPECT_EQ(FindSceneInstance<Probe>(), nullptr);
}

TEST(SceneTree, FindSceneInstanceFindsWhatJoinsAfterAMiss) {
    Scene scene;
    SceneObject* a = scene.Add(std::make_unique<SceneObject>("A"));
    // This miss must not be remembered as a lasting answer: the component attached next has to be
    // found at once, without a Step in between.
    EXPECT_EQ(FindSceneInstance<Probe>(), nullptr);
    Probe* attached = a->AddComponent<Probe>("attached");
    EXPECT_EQ(FindSceneInstance<Probe>(), attached) << "a component attached in the scene";
    attached->Owner()->Destroy();
    scene.Step(0.1f);
    EXPECT_EQ(FindSceneInstance<Probe>(), nullptr);
    auto built = std::make_unique<SceneObject>("Built");
    Probe* added = built->AddComponent<Probe>("added");
    EXPECT_EQ(FindSceneInstance<Probe>(), nullptr) << "still detached";
    scene.Add(std::move(built));
    EXPECT_EQ(FindSceneInstance<Probe>(), added) << "a built tree added to the scene";
}

}  // namespace
