/*
 * Keeps small records of goal values by key, taken from a shared pool and given back to it. Each
 * record has its own mutex: the public methods lock every record they touch together, then work
 * through Find and the Unlocked helpers, which take no lock themselves. Values are shared between
 * records and compared by pointer, not by content. Entries live in one of two buffers, which
 * ReplaceWithMissingDifference swaps to filter a record without a temporary one.
 */
#include "planner/CompanionGoalState.h"

#include "planner/ObjectPool.h"

namespace wenlo {

namespace {

// Locks one to three records, each once, all together.
template <class F>
auto Locked(std::mutex& a, std::mutex& b, F&& f) {
    // A std::mutex must not be locked twice by one thread, so a record paired with itself is
    // locked once.
    if (&a == &b) {
        std::scoped_lock lock(a);
        return f();
    }
    // Locking both in one step avoids deadlock when another thread names the same two records in
    // the opposite order.
    std::scoped_lock lock(a, b);
    return f();
}

template <class F>
auto Locked(std::mutex& a, std::mutex& b, std::mutex& c, F&& f) {
    // If a repeats b or c, then b and c cover all three; when all are the same, the two-record
    // form reduces them to one.
    if (&a == &b || &a == &c) return Locked(b, c, f);
    if (&b == &c) return Locked(a, b, f);
    std::scoped_lock lock(a, b, c);
    return f();
}

}  // namespace

const char* ToString(CompanionGoalType type) {
    switch (type) {
        case CompanionGoalType::Mood: return "Mood";
        case CompanionGoalType::Strength: return "Strength";
    }
    return "Unknown";
}

CompanionGoalState::CompanionGoalState() {
    // Both buffers get their room now, so a swap allocates nothing while the entries fit
    // DEFAULT_SIZE.
    bufferA.reserve(DEFAULT_SIZE);
    bufferB.reserve(DEFAULT_SIZE);
}

void CompanionGoalState::Recycler::operator()(CompanionGoalState* state) const {
    ObjectPool<CompanionGoalState>::Shared().Give(state);
}

CompanionGoalState::Ptr CompanionGoalState::Instantiate(const CompanionGoalState* old) {
    // The pool's lock is given back before any record's lock is wanted.
    CompanionGoalState* state = ObjectPool<CompanionGoalState>::Shared().Take();
    // Owned from here on, so the record goes back to the pool even if the copy throws.
    Ptr result(state);
    if (old) {
        Locked(state->mutex, old->mutex, [&] { state->CopyFromUnlocked(*old); });
    } else {
        // A pooled record is not assumed to be empty.
        state->Clear();
    }
    return result;
}

void CompanionGoalState::Warmup(int32_t count) { ObjectPool<CompanionGoalState>::Shared().Warmup(count); }

size_t CompanionGoalState::PoolCount() { return ObjectPool<CompanionGoalState>::Shared().Count(); }

// The caller holds the mutex, and the result is good only until the entries change. Null means no
// such key; a key stored with a null value gives a pointer to that null.
const CompanionGoalValuePtr* CompanionGoalState::Find(CompanionGoalType key) const {
    for (const Entry& entry : *values)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

// Replacing in place keeps one entry per key, which the searches and counts rely on.
void CompanionGoalState::SetUnlocked(CompanionGoalType key, CompanionGoalValuePtr value) {
    for (Entry& entry : *values)
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    values->emplace_back(key, std::move(value));
}

void CompanionGoalState::CopyFromUnlocked(const CompanionGoalState& other) {
    // Without this, clearing the target would also empty the source.
    if (&other == this) return;
    values->clear();
    for (const Entry& entry : *other.values) values->push_back(entry);
}

int32_t CompanionGoalState::Count() const {
    std::scoped_lock lock(mutex);
    return static_cast<int32_t>(values->size());
}

CompanionGoalValuePtr CompanionGoalState::Get(CompanionGoalType key) const {
    std::scoped_lock lock(mutex);
    const CompanionGoalValuePtr* value = Find(key);
    // An absent key and a stored null look the same here; HasKey tells them apart.
    return value ? *value : nullptr;
}

void CompanionGoalState::Set(CompanionGoalType key, CompanionGoalValuePtr value) {
    std::scoped_lock lock(mutex);
    SetUnlocked(key, std::move(value));
}

void CompanionGoalState::Remove(CompanionGoalType key) {
    std::scoped_lock lock(mutex);
    for (auto it = values->begin(); it != values->end(); ++it)
        if (it->first == key) {
            values->erase(it);
            return;
        }
}

bool CompanionGoalState::HasKey(CompanionGoalType key) const {
    std::scoped_lock lock(mutex);
    return Find(key) != nullptr;
}

void CompanionGoalState::Clear() {
    std::scoped_lock lock(mutex);
    values->clear();
}

std::vector<CompanionGoalState::Entry> CompanionGoalState::GetValues() const {
    std::scoped_lock lock(mutex);
    return *values;
}

// On a shared key b wins: {Mood: x} + {Mood: y, Strength: z} gives {Mood: y, Strength: z}.
CompanionGoalState::Ptr operator+(const CompanionGoalState& a, const CompanionGoalState& b) {
    CompanionGoalState::Ptr result = CompanionGoalState::Instantiate(&a);
    result->AddFromState(b);
    return result;
}

void CompanionGoalState::AddFromState(const CompanionGoalState& b) {
    Locked(mutex, b.mutex, [&] {
        if (&b == this) return;
        for (const Entry& entry : *b.values) SetUnlocked(entry.first, entry.second);
    });
}

bool CompanionGoalState::HasAny(const CompanionGoalState& other) const {
    return Locked(mutex, other.mutex, [&] {
        for (const Entry& entry : *other.values) {
            const CompanionGoalValuePtr* mine = Find(entry.first);
            // An absent key counts as null, so a null entry in other matches a key this record
            // lacks.
            if ((mine ? mine->get() : nullptr) == entry.second.get()) return true;
        }
        return false;
    });
}

bool CompanionGoalState::HasAnyConflict(const CompanionGoalState& other) const {
    return Locked(mutex, other.mutex, [&] {
        for (const Entry& entry : *other.values) {
            const CompanionGoalValuePtr* mine = Find(entry.first);
            // Unlike in HasAny, a key absent here is no conflict.
            if (mine && *mine != entry.second) return true;
        }
        return false;
    });
}

bool CompanionGoalState::HasAnyConflict(const CompanionGoalState& changes, const CompanionGoalState& other) const {
    return Locked(mutex, changes.mutex, other.mutex, [&] {
        for (const Entry& entry : *other.values) {
            const CompanionGoalValuePtr* mine = Find(entry.first);
            if (!mine || *mine == entry.second) continue;
            const CompanionGoalValuePtr* changed = changes.Find(entry.first);
            // A differing key is excused when changes holds this record's own value for it. With
            // Mood x here and y in other, changes with Mood x gives no conflict; changes with z,
            // or without Mood, does.
            if ((changed ? changed->get() : nullptr) != mine->get()) return true;
        }
        return false;
    });
}

// Whether an entry is missing from other, as MissingDifference counts it.
bool CompanionGoalState::IsMissingIn(const Entry& entry, const CompanionGoalState& other, Predicate predicate) {
    const CompanionGoalValuePtr* theirs = other.Find(entry.first);
    CompanionGoalValuePtr otherValue = theirs ? *theirs : nullptr;
    // An entry with a null value is not missing where the key is absent. The predicate can only
    // dismiss a difference, never add one.
    if (otherValue == entry.second) return false;
    return !predicate || predicate(entry, otherValue);
}

int32_t CompanionGoalState::MissingDifference(const CompanionGoalState& other, int32_t stopAt) const {
    return MissingDifference(other, nullptr, stopAt);
}

int32_t CompanionGoalState::MissingDifference(const CompanionGoalState& other, CompanionGoalState* difference,
                                              int32_t stopAt, Predicate predicate) const {
    // Writing into the record being walked is avoided; its entries are already there, so counting
    // is enough.
    if (!difference || difference == this)
        return Locked(mutex, other.mutex, [&] { return MissingDifferenceUnlocked(other, nullptr, stopAt, predicate); });
    // The predicate runs under these locks, so it must not call the locking methods of the records
    // involved.
    return Locked(mutex, other.mutex, difference->mutex,
                  [&] { return MissingDifferenceUnlocked(other, difference, stopAt, predicate); });
}

int32_t CompanionGoalState::MissingDifferenceUnlocked(const CompanionGoalState& other, CompanionGoalState* difference,
                                                      int32_t stopAt, Predicate predicate) const {
    int32_t count = 0;
    for (const Entry& entry : *values) {
        // Tested before each entry: a limit of 1 answers whether anything is missing, and 0
        // returns 0 and leaves difference untouched.
        if (count >= stopAt) break;
        if (!IsMissingIn(entry, other, predicate)) continue;
        count++;
        // Added to what difference already holds; it is not cleared first.
        if (difference) difference->SetUnlocked(entry.first, entry.second);
    }
    return count;
}

int32_t CompanionGoalState::ReplaceWithMissingDifference(const CompanionGoalState& other, int32_t stopAt,
                                                         Predicate predicate) {
    return Locked(mutex, other.mutex, [&] {
        if (&other == this) {
            // Every entry holds in itself.
            values->clear();
            return 0;
        }
        Values* old = values;
        // The survivors go into the other buffer while the old one is read. {Mood: x, Strength: y}
        // against {Mood: x} becomes {Strength: y} and returns 1.
        values = old == &bufferA ? &bufferB : &bufferA;
        values->clear();
        int32_t count = 0;
        for (const Entry& entry : *old) {
            // Entries after the limit are dropped, not kept.
            if (count >= stopAt) break;
            if (!IsMissingIn(entry, other, predicate)) continue;
            count++;
            values->push_back(entry);
        }
        // Lets go of the shared values now rather than at the next swap.
        old->clear();
        return count;
    });
}

std::string CompanionGoalState::ToString() const {
    std::scoped_lock lock(mutex);
    std::string text = "GoapState: ";
    for (const Entry& entry : *values) {
        text += "'";
        // Qualified because the member ToString hides the free function.
        text += wenlo::ToString(entry.first);
        text += "': ";
        text += entry.second ? "CompanionGoalValue" : "null";
        text += ", ";
    }
    return text;
}

}  // namespace wenlo
