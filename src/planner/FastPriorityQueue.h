#pragma once
#include <cstdint>
#include <vector>

namespace wenlo {

// A min-heap on the nodes' Priority in a preallocated array, used from slot 1. Each node keeps
// its own slot in QueueIndex, so Remove and Contains need no search. The queue only holds
// pointers; it neither creates nor frees nodes. Among equal priorities the node enqueued later
// tends to come out first. U is the nodes' state type, which the queue does not use.
template <class T, class U>
class FastPriorityQueue {
public:
    explicit FastPriorityQueue(int32_t maxNodes) : nodes(static_cast<size_t>(maxNodes < 0 ? 0 : maxNodes) + 1) {}

    int32_t Count() const { return numNodes; }
    int32_t MaxSize() const { return static_cast<int32_t>(nodes.size()) - 1; }
    // Undefined on an empty queue.
    T* First() const { return nodes[1]; }

    // False, with the queue unchanged, when it is full.
    bool Enqueue(T* node, float priority) {
        if (numNodes >= MaxSize()) return false;
        node->Priority = priority;
        numNodes++;
        nodes[numNodes] = node;
        node->QueueIndex = numNodes;
        CascadeUp(node);
        return true;
    }

    T* Dequeue() {
        T* first = nodes[1];
        Remove(first);
        return first;
    }

    void Remove(T* node) {
        if (node->QueueIndex == numNodes) {
            nodes[numNodes] = nullptr;
            numNodes--;
            return;
        }
        T* last = nodes[numNodes];
        Swap(node, last);
        nodes[numNodes] = nullptr;
        numNodes--;
        OnNodeUpdated(last);
    }

    void UpdatePriority(T* node, float priority) {
        node->Priority = priority;
        OnNodeUpdated(node);
    }

    bool Contains(const T* node) const {
        int32_t i = node->QueueIndex;
        return i >= 1 && i < static_cast<int32_t>(nodes.size()) && nodes[i] == node;
    }

    void Clear() {
        for (int32_t i = 1; i <= numNodes; i++) nodes[i] = nullptr;
        numNodes = 0;
    }

    // Keeps slots 1 to min(maxNodes, Count); the caller never resizes below the count.
    void Resize(int32_t maxNodes) {
        std::vector<T*> resized(static_cast<size_t>(maxNodes) + 1);
        int32_t keep = numNodes < maxNodes ? numNodes : maxNodes;
        for (int32_t i = 1; i <= keep; i++) resized[i] = nodes[i];
        nodes.swap(resized);
    }

    // Heap order, not sorted.
    auto begin() const { return nodes.begin() + 1; }
    auto end() const { return nodes.begin() + 1 + numNodes; }

    // False when some node has a child of higher priority: a check for tests and debugging.
    bool IsValidQueue() const {
        int32_t size = static_cast<int32_t>(nodes.size());
        for (int32_t j = 1; j < size; j++) {
            if (!nodes[j]) continue;
            for (int32_t child : {2 * j, 2 * j + 1})
                if (child < size && nodes[child] && HasHigherPriority(nodes[child], nodes[j])) return false;
        }
        return true;
    }

private:
    static bool HasHigherPriority(const T* a, const T* b) { return a->Priority < b->Priority; }

    void Swap(T* a, T* b) {
        nodes[a->QueueIndex] = b;
        nodes[b->QueueIndex] = a;
        int32_t index = a->QueueIndex;
        a->QueueIndex = b->QueueIndex;
        b->QueueIndex = index;
    }

    void OnNodeUpdated(T* node) {
        int32_t parent = node->QueueIndex / 2;
        if (parent > 0 && HasHigherPriority(node, nodes[parent]))
            CascadeUp(node);
        else
            CascadeDown(node);
    }

    // A node climbs above parents of equal priority.
    void CascadeUp(T* node) {
        int32_t parent = node->QueueIndex / 2;
        while (parent >= 1) {
            T* parentNode = nodes[parent];
            if (HasHigherPriority(parentNode, node)) break;
            Swap(node, parentNode);
            parent = node->QueueIndex / 2;
        }
    }

    // Ties keep the node where it is and prefer the left child.
    void CascadeDown(T* node) {
        int32_t index = node->QueueIndex;
        while (true) {
            T* candidate = node;
            int32_t left = 2 * index;
            if (left > numNodes) break;
            if (HasHigherPriority(nodes[left], candidate)) candidate = nodes[left];
            int32_t right = left + 1;
            if (right <= numNodes && HasHigherPriority(nodes[right], candidate)) candidate = nodes[right];
            if (candidate == node) break;
            int32_t candidateIndex = candidate->QueueIndex;
            nodes[index] = candidate;
            candidate->QueueIndex = index;
            index = candidateIndex;
        }
        nodes[index] = node;
        node->QueueIndex = index;
    }

    int32_t numNodes = 0;
    std::vector<T*> nodes;
};

}  // namespace wenlo
