/*
 * Checks the records of goal values that planning compares, combines and reuses. A state maps a
 * goal type to a shared value, and two values are equal only if they are the same object, which is
 * why the tests keep the values they create and set them on several states. The tests often pass
 * one state in more than one role, since the operations lock the records they work on and must
 * cope with meeting the same one twice. Dropped states return to a pool that the whole process
 * shares, so the pool counts depend on how long each handle lives.
 */
#include <gtest/gtest.h>

#include <thread>

#include "PlannerTestSupport.h"
#include "planner/CompanionGoalState.h"

using namespace wenlo;
using namespace wenlo::plannertest;

namespace {
constexpr auto Mood = CompanionGoalType::Mood;
constexpr auto Strength = CompanionGoalType::Strength;
}  // namespace

TEST(PlannerGoalState, ValuesMatchOnlyWhenTheyAreTheSameRecord) {
    auto value = Value();
    auto twin = Value();  // equal fields, another record
    auto a = CompanionGoalState::Instantiate();
    auto b = CompanionGoalState::Instantiate();
    a->Set(Mood, value);
    b->Set(Mood, twin);
    EXPECT_FALSE(a->HasAny(*b));
    EXPECT_TRUE(a->HasAnyConflict(*b));
    // Counts the entries of a that b lacks or holds with another record: here the one Mood entry.
    EXPECT_EQ(a->MissingDifference(*b), 1);
    b->Set(Mood, value);
    EXPECT_TRUE(a->HasAny(*b));
    EXPECT_FALSE(a->HasAnyConflict(*b));
    EXPECT_EQ(a->MissingDifference(*b), 0);
    // An absent value matches an absent one.
    auto empty = CompanionGoalState::Instantiate();
    auto absent = CompanionGoalState::Instantiate();
    // A key set to null counts as absent, so it matches a state that has no such key.
    absent->Set(Strength, nullptr);
    EXPECT_TRUE(empty->HasAny(*absent));
}

TEST(PlannerGoalState, ReplaceWithMissingDifferenceKeepsWhatTheOtherLacks) {
    auto mood = Value();
    auto strength = Value(Strength);
    struct Case {
        const char* name;
        bool otherHasMood, otherHasStrength;
        // The most entries to keep before stopping; INT_MAX means no limit. With two missing
        // entries and a stopAt of 1, one is kept.
        int32_t stopAt;
        int32_t kept;
    };
    const Case cases[] = {
        {"other empty keeps every entry", false, false, INT_MAX, 2},
        {"other holding the same records keeps none", true, true, INT_MAX, 0},
        {"other holding one keeps the other", true, false, INT_MAX, 1},
        {"entries after stopAt are dropped", false, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = CompanionGoalState::Instantiate();
        state->Set(Mood, mood);
        state->Set(Strength, strength);
        auto other = CompanionGoalState::Instantiate();
        if (c.otherHasMood) other->Set(Mood, mood);
        if (c.otherHasStrength) other->Set(Strength, strength);
        EXPECT_EQ(state->ReplaceWithMissingDifference(*other, c.stopAt), c.kept);
        EXPECT_EQ(state->Count(), c.kept);
        // Rebuilt again from the other buffer, the record still reads the same.
        EXPECT_EQ(state->ReplaceWithMissingDifference(*CompanionGoalState::Instantiate()), c.kept);
    }
    auto self = CompanionGoalState::Instantiate();
    self->Set(Mood, mood);
    // As its own counterpart a state lacks nothing, so it ends up empty.
    EXPECT_EQ(self->ReplaceWithMissingDifference(*self), 0);
}

// The goal holds have where the preconditions ask for want, which is a conflict while the changes
// are empty. Once the changes supply the goal's own record for Mood, the mismatch no longer
// counts.
TEST(PlannerGoalState, ConflictsExceptWhereTheChangesProduceTheValue) {
    auto want = Value();
    auto have = Value();
    auto goal = CompanionGoalState::Instantiate();
    goal->Set(Mood, have);
    auto preconditions = CompanionGoalState::Instantiate();
    preconditions->Set(Mood, want);
    auto changes = CompanionGoalState::Instantiate();
    EXPECT_TRUE(goal->HasAnyConflict(*changes, *preconditions));
    changes->Set(Mood, have);
    EXPECT_FALSE(goal->HasAnyConflict(*changes, *preconditions));
    // The same record in every role is locked once and has no conflict with itself.
    EXPECT_FALSE(goal->HasAnyConflict(*goal, *goal));
    EXPECT_FALSE(goal->HasAnyConflict(*goal));
    goal->AddFromState(*goal);
    EXPECT_EQ(goal->Count(), 1);
    // Here the state is source, counterpart and output at once.
    EXPECT_EQ(goal->MissingDifference(*goal, goal.get(), INT_MAX), 0);
}

TEST(PlannerGoalState, CombiningCopyingAndText) {
    auto a = CompanionGoalState::Instantiate();
    auto b = CompanionGoalState::Instantiate();
    EXPECT_EQ(a->ToString(), "GoapState: ");
    auto first = Value();
    auto second = Value();
    a->Set(Mood, first);
    b->Set(Mood, second);
    b->Set(Strength, Value(Strength));
    auto sum = *a + *b;
    // On a shared key the right operand wins, so Mood comes from b. The sum is a new state, and a
    // keeps its single entry.
    EXPECT_EQ(sum->Get(Mood), second);
    EXPECT_EQ(sum->Count(), 2);
    EXPECT_EQ(a->Count(), 1);
    // Every entry, the last one too, ends with a comma and a space, and Mood comes before
    // Strength.
    EXPECT_EQ(sum->ToString(), "GoapState: 'Mood': CompanionGoalValue, 'Strength': CompanionGoalValue, ");
    auto clone = sum->Clone();
    sum->Remove(Mood);
    EXPECT_FALSE(sum->HasKey(Mood));
    EXPECT_TRUE(clone->HasKey(Mood));
    auto difference = CompanionGoalState::Instantiate();
    // Both entries are missing from a: Mood is there with a different record, and Strength is not
    // there at all. The output state receives the same two.
    EXPECT_EQ(clone->MissingDifference(*a, difference.get(), INT_MAX), 2);
    EXPECT_EQ(difference->Count(), 2);
}

TEST(PlannerGoalState, RecordsGoBackToThePool) {
    CompanionGoalState::Warmup(3);
    EXPECT_EQ(CompanionGoalState::PoolCount(), 3u);
    {
        auto a = CompanionGoalState::Instantiate();
        a->Set(Mood, Value());
        // Clone takes its record from the pool as well, so a, b and c use up the three warmed-up
        // ones.
        auto b = a->Clone();
        auto c = CompanionGoalState::Instantiate();
        auto d = CompanionGoalState::Instantiate();  // the pool is empty: a new record
        EXPECT_EQ(CompanionGoalState::PoolCount(), 0u);
        EXPECT_EQ(b->Count(), 1);
    }
    // All four handles have gone out of scope, and the extra record joins the pool too, so it has
    // grown from 3 to 4.
    EXPECT_EQ(CompanionGoalState::PoolCount(), 4u);
    // A record from the pool starts empty.
    EXPECT_EQ(CompanionGoalState::Instantiate()->Count(), 0);
}

// Two threads work on the same two records in opposite roles, and the pool at once: no deadlock,
// no race (run under ThreadSanitizer).
TEST(PlannerGoalState, TwoThreadsOnTheSameRecordsInOppositeRoles) {
    auto a = CompanionGoalState::Instantiate();
    auto b = CompanionGoalState::Instantiate();
    auto value = Value();
    // Each thread names the two records in the opposite order, so locking them simply in argument
    // order could leave each thread waiting for the other. Some calls also pass one record twice.
    auto work = [&](CompanionGoalState& x, CompanionGoalState& y) {
        for (int i = 0; i < 2000; i++) {
            x.Set(Mood, value);
            x.HasAnyConflict(y, x);
            y.AddFromState(x);
            x.MissingDifference(y, &y, INT_MAX);
            auto copy = (x + y);
            copy->ReplaceWithMissingDifference(x);
            x.Remove(Mood);
        }
    };
    std::thread one([&] { work(*a, *b); });
    std::thread two([&] { work(*b, *a); });
    one.join();
    two.join();
    // The contents depend on how the threads interleave, so nothing is asserted about them;
    // reaching this line shows that both finished.
    SUCCEED();
}
