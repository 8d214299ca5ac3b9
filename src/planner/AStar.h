#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "planner/FastPriorityQueue.h"
#include "planner/IAStarNode.h"
#include "planner/StateNodeMap.h"

namespace wenlo {

// A* over nodes of IAStarNode<T>. One object belongs to one planner and one thread at a time;
// its containers are kept and reused from one search to the next.
template <class T>
class AStar {
public:
    using Node = IAStarNode<T>;

    // The maps start small and grow with the searches: sized for the largest search they held
    // 1.5 MB from the start, touched page by page at every start of the game, which never plans.
    explicit AStar(int32_t maxNodesToExpand) : frontier(maxNodesToExpand) {
        createdNodes.reserve(static_cast<size_t>(maxNodesToExpand > 0 ? maxNodesToExpand : 0));
    }

    // The goal node, or none. maxIterations bounds the successors generated. With clearNodes the
    // nodes of the previous search are recycled first, and this search's nodes are kept for the
    // next one, so the returned node and its ancestors stay valid until then. A search that would
    // overflow the frontier ends with none, as does one whose cancel flag is raised.
    Node* Run(Node* start, const T& goal, int32_t maxIterations, bool earlyExit, bool clearNodes) {
        frontier.Clear();
        stateToNode.Clear();
        explored.Clear();
        overflowed = false;
        if (clearNodes) {
            ClearNodes();
            createdNodes.push_back(start);
        }
        if (!frontier.Enqueue(start, start->GetCost())) {
            overflowed = true;
            return nullptr;
        }
        int32_t i = 0;
        while (i < maxIterations && frontier.Count() > 0 && frontier.Count() + 1 < frontier.MaxSize()) {
            if (cancel && cancel->load(std::memory_order_relaxed)) return nullptr;
            Node* node = frontier.Dequeue();
            if (node->IsGoal(goal)) return node;
            explored.Set(node->GetState(), node);
            for (Node* successor : node->Expand()) {
                i++;
                if (clearNodes) createdNodes.push_back(successor);
                if (earlyExit && successor->IsGoal(goal)) return successor;
                float cost = successor->GetCost();
                T state = successor->GetState();
                if (explored.Find(state)) continue;
                if (Node* queued = stateToNode.Find(state)) {
                    if (!(cost < queued->GetCost())) continue;
                    frontier.Remove(queued);
                }
                if (!frontier.Enqueue(successor, cost)) {
                    overflowed = true;
                    return nullptr;
                }
                stateToNode.Set(state, successor);
            }
        }
        return nullptr;
    }

    void ClearNodes() {
        for (Node* node : createdNodes) node->Recycle();
        createdNodes.clear();
    }

    // The last search ended because one expansion had more successors than the frontier had room.
    bool Overflowed() const { return overflowed; }
    // Checked before every expansion, so a search ends soon after another thread raises it.
    void SetCancelFlag(const std::atomic<bool>* flag) { cancel = flag; }
    const FastPriorityQueue<Node, T>& Frontier() const { return frontier; }

private:
    FastPriorityQueue<Node, T> frontier;
    StateNodeMap<T, Node> stateToNode;
    StateNodeMap<T, Node> explored;
    std::vector<Node*> createdNodes;
    const std::atomic<bool>* cancel = nullptr;
    bool overflowed = false;
};

}  // namespace wenlo
