#pragma once
#include <climits>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "planner/CompanionGoalValue.h"

namespace wenlo {

// A set of conditions, or a world state: entries from goal type to value record. Records come
// from a shared pool and go back to it when their handle ends. Every operation locks the records
// it touches (each record has its own mutex, several are taken together without deadlock), so a
// planner thread may read a record while the main thread refills it; a sequence of operations
// is not atomic as a whole. A record has no equality of its own: as a search state it is itself.
class CompanionGoalState {
public:
    static constexpr size_t DEFAULT_SIZE = 20;
    using Entry = std::pair<CompanionGoalType, CompanionGoalValuePtr>;
    // Whether a differing entry counts, given the other record's value for its key.
    using Predicate = bool (*)(const Entry& entry, const CompanionGoalValuePtr& otherValue);

    struct Recycler {
        void operator()(CompanionGoalState* state) const;
    };
    using Ptr = std::unique_ptr<CompanionGoalState, Recycler>;

    CompanionGoalState();
    CompanionGoalState(const CompanionGoalState&) = delete;
    CompanionGoalState& operator=(const CompanionGoalState&) = delete;

    // A record from the pool (or a new one), emptied, with old's entries when given.
    static Ptr Instantiate(const CompanionGoalState* old = nullptr);
    Ptr Clone() const { return Instantiate(this); }
    // Replaces the pool by one of count new records.
    static void Warmup(int32_t count);
    static size_t PoolCount();

    int32_t Count() const;
    // None when absent.
    CompanionGoalValuePtr Get(CompanionGoalType key) const;
    void Set(CompanionGoalType key, CompanionGoalValuePtr value);
    void Remove(CompanionGoalType key);
    bool HasKey(CompanionGoalType key) const;
    void Clear();
    // A copy of the entries in use, taken under the lock.
    std::vector<Entry> GetValues() const;

    // b's entries written over a's, in a new record.
    friend Ptr operator+(const CompanionGoalState& a, const CompanionGoalState& b);
    void AddFromState(const CompanionGoalState& b);
    // Some entry of other holds here too (the same record, or both absent).
    bool HasAny(const CompanionGoalState& other) const;
    // Some key of other is here with another value.
    bool HasAnyConflict(const CompanionGoalState& other) const;
    // As above, except where changes produce this record's value.
    bool HasAnyConflict(const CompanionGoalState& changes, const CompanionGoalState& other) const;
    // How many of this record's entries other does not hold, counting up to stopAt; each counted
    // entry is also written into difference when given.
    int32_t MissingDifference(const CompanionGoalState& other, int32_t stopAt = INT_MAX) const;
    int32_t MissingDifference(const CompanionGoalState& other, CompanionGoalState* difference, int32_t stopAt,
                              Predicate predicate = nullptr) const;
    // Keeps only the entries MissingDifference would count (at most stopAt of them), rebuilt in
    // the second buffer so nothing is allocated; returns how many remain.
    int32_t ReplaceWithMissingDifference(const CompanionGoalState& other, int32_t stopAt = INT_MAX,
                                         Predicate predicate = nullptr);

    std::string ToString() const;

private:
    using Values = std::vector<Entry>;

    const CompanionGoalValuePtr* Find(CompanionGoalType key) const;
    static bool IsMissingIn(const Entry& entry, const CompanionGoalState& other, Predicate predicate);
    void SetUnlocked(CompanionGoalType key, CompanionGoalValuePtr value);
    void CopyFromUnlocked(const CompanionGoalState& other);
    int32_t MissingDifferenceUnlocked(const CompanionGoalState& other, CompanionGoalState* difference,
                                      int32_t stopAt, Predicate predicate) const;

    mutable std::mutex mutex;
    Values bufferA;
    Values bufferB;
    Values* values = &bufferA;
};

}  // namespace wenlo
