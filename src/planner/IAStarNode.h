#pragma once
#include <cstdint>
#include <vector>

namespace wenlo {

// A node of the A* search. T is the state the search keys its maps on: equal states are one
// state, so T's own equality and hash decide what counts as visited.
template <class T>
class IAStarNode {
public:
    virtual ~IAStarNode() = default;

    virtual T GetState() const = 0;
    virtual IAStarNode* GetParent() const = 0;
    // Orders by total cost: negative, zero or positive.
    virtual int CompareTo(const IAStarNode& other) const = 0;
    // Path cost plus heuristic cost; the node's priority in the frontier.
    virtual float GetCost() const = 0;
    virtual float GetHeuristicCost() const = 0;
    virtual float GetPathCost() const = 0;
    virtual bool IsGoal(const T& goal) const = 0;
    // Back to its pool, with what it owns.
    virtual void Recycle() = 0;
    // The successors; the list stays owned by the node.
    virtual const std::vector<IAStarNode*>& Expand() = 0;

    // Owned by the priority queue.
    int32_t QueueIndex = 0;
    float Priority = 0;
};

}  // namespace wenlo
