#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace wenlo {

// A map from search state to node with open addressing, so a search that stays within the
// reserved room allocates nothing and Clear costs nothing: each search is a new generation and
// slots of older ones count as empty. It grows (allocating) when more than half full.
template <class State, class Node>
class StateNodeMap {
public:
    explicit StateNodeMap(size_t expectedCount = 16) { Rebuild(SlotsFor(expectedCount)); }

    void Clear() {
        count = 0;
        if (++generation == 0) Rebuild(slots.size());
    }

    size_t Count() const { return count; }

    Node* Find(const State& state) const {
        size_t mask = slots.size() - 1;
        for (size_t i = std::hash<State>{}(state) & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (slot.generation != generation) return nullptr;
            if (slot.state == state) return slot.node;
        }
    }

    void Set(const State& state, Node* node) {
        if ((count + 1) * 2 > slots.size()) Grow();
        size_t mask = slots.size() - 1;
        for (size_t i = std::hash<State>{}(state) & mask;; i = (i + 1) & mask) {
            Slot& slot = slots[i];
            if (slot.generation != generation) {
                slot = Slot{state, node, generation};
                count++;
                return;
            }
            if (slot.state == state) {
                slot.node = node;
                return;
            }
        }
    }

private:
    struct Slot {
        State state{};
        Node* node = nullptr;
        uint32_t generation = 0;
    };

    static size_t SlotsFor(size_t expectedCount) {
        size_t size = 16;
        while (size < expectedCount * 2) size *= 2;
        return size;
    }

    void Rebuild(size_t size) {
        slots.assign(size, Slot{});
        generation = 1;
        count = 0;
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots);
        uint32_t oldGeneration = generation;
        Rebuild(old.size() * 2);
        for (const Slot& slot : old)
            if (slot.generation == oldGeneration) Set(slot.state, slot.node);
    }

    std::vector<Slot> slots;
    uint32_t generation = 1;
    size_t count = 0;
};

}  // namespace wenlo
