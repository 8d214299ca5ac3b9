/*
 * Checks a cost-ordered search over small int graphs: which node it returns, what stays queued,
 * and how many nodes it expands and recycles. A test fills in the edges, puts a start node on the
 * stack and calls Run; the search then expands nodes, which create their own successors and count
 * into the shared Graph. Those counters reveal work that the returned path does not show.
 * Successors belong to the node that made them, so a returned goal can be read only while the
 * start node is alive.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "planner/AStar.h"
#include "planner/NodeComparer.h"

using namespace wenlo;

namespace {

// A toy graph: states are ints, edges have costs, the heuristic is given per state.
struct Graph {
    std::map<int, std::vector<std::pair<int, float>>> edges;
    std::map<int, float> heuristic;
    int expansions = 0;
    int recycled = 0;
};

class ToyNode : public IAStarNode<int> {
public:
    ToyNode(Graph& graph, int state, ToyNode* parent, float pathCost)
        : graph(graph), state(state), parent(parent), pathCost(pathCost) {}

    int GetState() const override { return state; }
    IAStarNode* GetParent() const override { return parent; }
    // Gives 0 for equal totals; breaking such ties is left to NodeComparer.
    int CompareTo(const IAStarNode& other) const override {
        return GetCost() < other.GetCost() ? -1 : (GetCost() > other.GetCost() ? 1 : 0);
    }
    float GetCost() const override { return pathCost + GetHeuristicCost(); }
    float GetHeuristicCost() const override {
        auto it = graph.heuristic.find(state);
        // A state without an entry counts as 0, so a graph with no heuristic is searched by path
        // cost alone.
        return it == graph.heuristic.end() ? 0 : it->second;
    }
    float GetPathCost() const override { return pathCost; }
    bool IsGoal(const int& goal) const override { return state == goal; }
    void Recycle() override { graph.recycled++; }
    const std::vector<IAStarNode*>& Expand() override {
        graph.expansions++;
        successors.clear();
        // The map's operator[] creates an empty list for an unlisted state, so a leaf simply has
        // no successors.
        for (auto [to, cost] : graph.edges[state]) {
            // Unlike successors, owned is not cleared, so nodes handed out by an earlier expansion
            // stay valid.
            owned.push_back(std::make_unique<ToyNode>(graph, to, this, pathCost + cost));
            successors.push_back(owned.back().get());
        }
        return successors;
    }

    Graph& graph;
    int state;
    ToyNode* parent;
    float pathCost;
    std::vector<IAStarNode*> successors;
    std::vector<std::unique_ptr<ToyNode>> owned;
};

// Inserts at the front while walking up the parents, so the states read from start to goal. A null
// node gives an empty path.
std::vector<int> PathTo(IAStarNode<int>* node) {
    std::vector<int> path;
    for (; node; node = node->GetParent()) path.insert(path.begin(), node->GetState());
    return path;
}

}  // namespace

TEST(PlannerAStar, StartThatIsTheGoalComesBackWithoutExpanding) {
    Graph graph;
    graph.edges[0] = {{1, 1}};
    ToyNode start(graph, 0, nullptr, 0);
    AStar<int> astar(100);
    EXPECT_EQ(astar.Run(&start, 0, 100, false, true), &start);
    EXPECT_EQ(graph.expansions, 0);
}

TEST(PlannerAStar, ZeroIterationsFindsNothing) {
    Graph graph;
    graph.edges[0] = {{1, 1}};
    ToyNode start(graph, 0, nullptr, 0);
    AStar<int> astar(100);
    EXPECT_EQ(astar.Run(&start, 1, 0, false, true), nullptr);
    EXPECT_EQ(graph.expansions, 0);
    // The start is queued before the iteration limit applies, so it is still there.
    EXPECT_EQ(astar.Frontier().Count(), 1);
}

// State 3 is first queued through 1 at 1 + 5 = 6. The search must not stop there: 2, at cost 4, is
// taken next and offers 3 at 4 + 1 = 5.
TEST(PlannerAStar, FindsTheCheapestPath) {
    Graph graph;
    graph.edges[0] = {{1, 1}, {2, 4}};
    graph.edges[1] = {{3, 5}};
    graph.edges[2] = {{3, 1}};
    ToyNode start(graph, 0, nullptr, 0);
    AStar<int> astar(100);
    IAStarNode<int>* goal = astar.Run(&start, 3, 100, false, true);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(PathTo(goal), (std::vector<int>{0, 2, 3}));
    EXPECT_FLOAT_EQ(goal->GetPathCost(), 5);
}

// With early exit the first expansion already yields 9 at cost 50, and it is returned. Without it,
// 1 is expanded first and leads to 9 at 1 + 1 = 2.
TEST(PlannerAStar, EarlyExitReturnsAGoalSuccessorBeforeCheaperNodes) {
    Graph graph;
    graph.edges[0] = {{1, 1}, {9, 50}};
    graph.edges[1] = {{9, 1}};
    ToyNode start(graph, 0, nullptr, 0);
    AStar<int> astar(100);
    IAStarNode<int>* early = astar.Run(&start, 9, 100, true, true);
    ASSERT_NE(early, nullptr);
    EXPECT_FLOAT_EQ(early->GetPathCost(), 50);
    EXPECT_EQ(graph.expansions, 1);

    ToyNode again(graph, 0, nullptr, 0);
    IAStarNode<int>* best = astar.Run(&again, 9, 100, false, true);
    ASSERT_NE(best, nullptr);
    EXPECT_FLOAT_EQ(best->GetPathCost(), 2);
}

TEST(PlannerAStar, ASameStateReplacesTheQueuedOneOnlyWhenStrictlyCheaper) {
    Graph graph;
    // From 0: state 5 at cost 3, again at 3 (skipped), at 2 (replaces), and state 6 after them,
    // which must still be looked at.
    graph.edges[0] = {{5, 3}, {5, 3}, {5, 2}, {6, 10}};
    graph.edges[5] = {};
    ToyNode start(graph, 0, nullptr, 0);
    AStar<int> astar(100);
    // Both states are still queued after a limit of 4, so expanding 0 and going through its four
    // successors uses up the whole limit. Counting only expansions would have emptied the queue.
    EXPECT_EQ(astar.Run(&start, 42, 4, false, true), nullptr);
    std::vector<std::pair<int, float>> queued;
    for (auto* node : astar.Frontier()) queued.emplace_back(node->GetState(), node->GetPathCost());
    // Sorted because the frontier's iteration order is that of a queue's storage, not a fixed
    // order to compare with.
    std::sort(queued.begin(), queued.end());
    EXPECT_EQ(queued, (std::vector<std::pair<int, float>>{{5, 2}, {6, 10}}));
    EXPECT_TRUE(astar.Frontier().IsValidQueue());
}

TEST(PlannerAStar, AnExpandedStateIsSkippedEvenWhenCheaper) {
    Graph graph;
    // 1 is expanded at cost 1 (heuristic 0); then 2 offers 1 again at total 0.5 with a
    // discount edge, which must be ignored.
    graph.edges[0] = {{1, 1}, {2, 0.25f}};
    graph.heuristic[2] = 5;  // 2 is expanded after 1
    graph.edges[1] = {};
    graph.edges[2] = {{1, 0.25f}, {7, 1}};
    ToyNode start(graph, 0, nullptr, 0);
    AStar<int> astar(100);
    IAStarNode<int>* goal = astar.Run(&start, 7, 100, false, true);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(PathTo(goal), (std::vector<int>{0, 2, 7}));
    // 0, 1 and 2 expanded once each; the cheaper copy of 1 was never expanded.
    EXPECT_EQ(graph.expansions, 3);
}

// Ten successors do not fit into a frontier of 4. The search gives up although its limit of 1000
// is far off, and leaves the queue in valid order.
TEST(PlannerAStar, AnExpansionBeyondTheFrontierEndsWithNoPlan) {
    Graph graph;
    for (int i = 1; i <= 10; i++) graph.edges[0].push_back({i, 1});
    ToyNode start(graph, 0, nullptr, 0);
    AStar<int> astar(4);
    EXPECT_EQ(astar.Run(&start, 99, 1000, false, true), nullptr);
    EXPECT_TRUE(astar.Overflowed());
    EXPECT_LE(astar.Frontier().Count(), 4);
    EXPECT_TRUE(astar.Frontier().IsValidQueue());
}

// Nodes are kept after a search so that the caller can still follow the path. States 1 and 2 tie
// at cost 1, but 1 has no edges, so three nodes exist whichever goes first.
TEST(PlannerAStar, TheNextSearchRecyclesEveryNodeOfTheLast) {
    Graph graph;
    graph.edges[0] = {{1, 1}, {2, 1}};
    ToyNode start(graph, 0, nullptr, 0);
    AStar<int> astar(100);
    astar.Run(&start, 2, 100, false, true);
    EXPECT_EQ(graph.recycled, 0);
    ToyNode next(graph, 0, nullptr, 0);
    astar.Run(&next, 0, 100, false, true);
    EXPECT_EQ(graph.recycled, 3);  // the start and its two successors
    // The second search ended on its own start, so that one node is left to recycle: 3 + 1 = 4.
    astar.ClearNodes();
    EXPECT_EQ(graph.recycled, 4);
}

TEST(PlannerAStar, NodeComparerNeverCallsTwoNodesEqual) {
    Graph graph;
    ToyNode a(graph, 0, nullptr, 1);
    ToyNode b(graph, 1, nullptr, 1);
    ToyNode c(graph, 2, nullptr, 3);
    NodeComparer<ToyNode> comparer;
    // Both cost 1, and the tie comes out as 1, as if the first were dearer.
    EXPECT_EQ(comparer.Compare(a, b), 1);
    EXPECT_EQ(comparer.Compare(a, c), -1);
    EXPECT_EQ(comparer.Compare(c, a), 1);
}
