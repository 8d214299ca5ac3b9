#include "planner/CompanionGoalState.h"

namespace wenlo {

namespace {

// Lives for the whole process, so a handle may return its record at any time, even while
// statics are torn down.
struct StatePool {
    std::mutex mutex;
    std::vector<CompanionGoalState*> states;
};

StatePool& Pool() {
    static StatePool* pool = new StatePool;
    return *pool;
}

// Locks one to three records, each once, all together.
template <class F>
auto Locked(const std::mutex& a, const std::mutex& b, F&& f) {
    auto& ma = const_cast<std::mutex&>(a);
    auto& mb = const_cast<std::mutex&>(b);
    if (&ma == &mb) {
        std::scoped_lock lock(ma);
        return f();
    }
    std::scoped_lock lock(ma, mb);
    return f();
}

template <class F>
auto Locked(const std::mutex& a, const std::mutex& b, const std::mutex& c, F&& f) {
    if (&a == &b || &a == &c) return Locked(b, c, f);
    if (&b == &c) return Locked(a, b, f);
    std::scoped_lock lock(const_cast<std::mutex&>(a), const_cast<std::mutex&>(b), const_cast<std::mutex&>(c));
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
    bufferA.reserve(DEFAULT_SIZE);
    bufferB.reserve(DEFAULT_SIZE);
}

void CompanionGoalState::Recycler::operator()(CompanionGoalState* state) const {
    StatePool& pool = Pool();
    std::scoped_lock lock(pool.mutex);
    pool.states.push_back(state);
}

CompanionGoalState::Ptr CompanionGoalState::Instantiate(const CompanionGoalState* old) {
    CompanionGoalState* state = nullptr;
    {
        StatePool& pool = Pool();
        std::scoped_lock lock(pool.mutex);
        if (!pool.states.empty()) {
            state = pool.states.back();
            pool.states.pop_back();
        }
    }
    // The pool's lock is given back before any record's lock is wanted.
    if (!state) state = new CompanionGoalState;
    Ptr result(state);
    if (old) {
        Locked(state->mutex, old->mutex, [&] { state->CopyFromUnlocked(*old); });
    } else {
        state->Clear();
    }
    return result;
}

void CompanionGoalState::Warmup(int32_t count) {
    std::vector<CompanionGoalState*> fresh;
    fresh.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int32_t i = 0; i < count; i++) fresh.push_back(new CompanionGoalState);
    StatePool& pool = Pool();
    {
        std::scoped_lock lock(pool.mutex);
        pool.states.swap(fresh);
    }
    for (CompanionGoalState* state : fresh) delete state;
}

size_t CompanionGoalState::PoolCount() {
    StatePool& pool = Pool();
    std::scoped_lock lock(pool.mutex);
    return pool.states.size();
}

const CompanionGoalValuePtr* CompanionGoalState::Find(CompanionGoalType key) const {
    for (const Entry& entry : *values)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

void CompanionGoalState::SetUnlocked(CompanionGoalType key, CompanionGoalValuePtr value) {
    for (Entry& entry : *values)
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    values->emplace_back(key, std::move(value));
}

void CompanionGoalState::CopyFromUnlocked(const CompanionGoalState& other) {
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
            if ((mine ? mine->get() : nullptr) == entry.second.get()) return true;
        }
        return false;
    });
}

bool CompanionGoalState::HasAnyConflict(const CompanionGoalState& other) const {
    return Locked(mutex, other.mutex, [&] {
        for (const Entry& entry : *other.values) {
            const CompanionGoalValuePtr* mine = Find(entry.first);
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
            if ((changed ? changed->get() : nullptr) != mine->get()) return true;
        }
        return false;
    });
}

int32_t CompanionGoalState::MissingDifference(const CompanionGoalState& other, int32_t stopAt) const {
    return MissingDifference(other, nullptr, stopAt);
}

int32_t CompanionGoalState::MissingDifference(const CompanionGoalState& other, CompanionGoalState* difference,
                                              int32_t stopAt, Predicate predicate) const {
    if (!difference || difference == this)
        return Locked(mutex, other.mutex, [&] { return MissingDifferenceUnlocked(other, nullptr, stopAt, predicate); });
    return Locked(mutex, other.mutex, difference->mutex,
                  [&] { return MissingDifferenceUnlocked(other, difference, stopAt, predicate); });
}

int32_t CompanionGoalState::MissingDifferenceUnlocked(const CompanionGoalState& other, CompanionGoalState* difference,
                                                      int32_t stopAt, Predicate predicate) const {
    int32_t count = 0;
    for (const Entry& entry : *values) {
        if (count >= stopAt) break;
        const CompanionGoalValuePtr* theirs = other.Find(entry.first);
        CompanionGoalValuePtr otherValue = theirs ? *theirs : nullptr;
        if (otherValue == entry.second) continue;
        if (predicate && !predicate(entry, otherValue)) continue;
        count++;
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
        values = old == &bufferA ? &bufferB : &bufferA;
        values->clear();
        int32_t count = 0;
        for (const Entry& entry : *old) {
            if (count >= stopAt) break;
            const CompanionGoalValuePtr* theirs = other.Find(entry.first);
            CompanionGoalValuePtr otherValue = theirs ? *theirs : nullptr;
            if (otherValue == entry.second) continue;
            if (predicate && !predicate(entry, otherValue)) continue;
            count++;
            values->push_back(entry);
        }
        old->clear();
        return count;
    });
}

std::string CompanionGoalState::ToString() const {
    std::scoped_lock lock(mutex);
    std::string text = "GoapState: ";
    for (const Entry& entry : *values) {
        text += "'";
        text += wenlo::ToString(entry.first);
        text += "': ";
        text += entry.second ? "CompanionGoalValue" : "null";
        text += ", ";
    }
    return text;
}

}  // namespace wenlo
