// The planner's search. A* on a synthetic weighted grid next to Boost.Graph's astar_search on
// the same graph, in one run, with the time ratio; the frontier heap alone; and a whole planner
// request on a toy chain of actions. Each reports the heap allocations per search after warm-up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <chrono>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "planner/AStar.h"
#include "planner/CompanionAction.h"
#include "planner/CompanionPlanner.h"
#include "planner/CompanionPlannerNode.h"
#include "planner/FastPriorityQueue.h"
#include "planner/ICompanionAgent.h"
#include "planner/ICompanionGoal.h"
#include "planner/ICompanionMemory.h"
#include "support/AllocationCounter.h"


using namespace wenlo;

namespace {

// A side × side grid, four neighbours, weights 1..9 from a fixed seed; corner to corner.
struct Grid {
    int side;
    // Indexed by cell number, y * side + x. Each entry is a one-way edge, the target cell and its
    // weight, so the way from 0 to 1 and the way back from 1 to 0 draw their weights separately
    // and may differ.
    std::vector<std::vector<std::pair<int, float>>> edges;

    explicit Grid(int side) : side(side), edges(static_cast<size_t>(side * side)) {
        // The fixed seed gives the same weights on each run with the same standard library, so
        // timings of two runs are about the same graph.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> weight(1, 9);
        for (int y = 0; y < side; y++)
            for (int x = 0; x < side; x++) {
                int from = y * side + x;
                const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
                for (int d = 0; d < 4; d++) {
                    int nx = x + dx[d], ny = y + dy[d];
                    // Without this test a step left from x = 0 would give the last cell of the row
                    // above, a wrong edge that still looks like a valid index. With side 32, cell
                    // 0 keeps only cells 1 and 32.
                    if (nx < 0 || ny < 0 || nx >= side || ny >= side) continue;
                    edges[from].push_back({ny * side + nx, static_cast<float>(weight(random))});
                }
            }
    }
    int Goal() const { return side * side - 1; }
    // Steps left to the far corner, ignoring weights. Since no edge weighs less than 1, this never
    // exceeds the true remaining cost, and it drops by at most 1 per step, so the first path to
    // reach the goal's turn is a shortest one. With side 32, cell 33 is at (1, 1) and gives 30 +
    // 30 = 60. Weights below 1 would break this.
    float Heuristic(int cell) const {
        int x = cell % side, y = cell / side;
        return static_cast<float>((side - 1 - x) + (side - 1 - y));
    }
};

class GridNode;

// Nodes of a search come from here and go back on Recycle, so searches after the first allocate
// nothing.
struct GridNodePool {
    // Owns every node until the pool is destroyed. The nodes sit behind unique_ptr so that their
    // addresses stay the same when the vector grows, as parent links and the spare list hold plain
    // pointers.
    std::vector<std::unique_ptr<GridNode>> all;
    // Nodes free for reuse, owned by the list above; the last one returned is the first one taken.
    std::vector<GridNode*> spare;
    // Defined after GridNode, because it needs the complete type.
    GridNode* Take(const Grid& grid, int cell, GridNode* parent, float pathCost);
};

class GridNode : public IAStarNode<int> {
public:
    int GetState() const override { return cell; }
    IAStarNode* GetParent() const override { return parent; }
    // Orders by the total, path plus heuristic, not by the path cost alone.
    int CompareTo(const IAStarNode& other) const override {
        return GetCost() < other.GetCost() ? -1 : (GetCost() > other.GetCost() ? 1 : 0);
    }
    float GetCost() const override { return cost; }
    // Recovered from the total instead of stored. All costs here are small whole numbers, so the
    // float subtraction is exact.
    float GetHeuristicCost() const override { return cost - pathCost; }
    float GetPathCost() const override { return pathCost; }
    bool IsGoal(const int& goal) const override { return cell == goal; }
    // Only hands the pointer back. The fields keep their values until Take gives the node out
    // again, so a returned goal's path cost can still be read.
    void Recycle() override { pool->spare.push_back(this); }
    // Makes one node per edge, including the step back to where this node came from; telling
    // repeated cells apart is left to the search. The returned reference is to the node's own list
    // and holds until this node is expanded again.
    const std::vector<IAStarNode*>& Expand() override {
        // Clearing keeps the capacity that Take reserved, so refilling does not allocate.
        successors.clear();
        for (auto [to, weight] : grid->edges[static_cast<size_t>(cell)])
            successors.push_back(pool->Take(*grid, to, this, pathCost + weight));
        return successors;
    }

    const Grid* grid = nullptr;
    GridNodePool* pool = nullptr;
    GridNode* parent = nullptr;
    int cell = 0;
    float pathCost = 0;
    // Path cost plus heuristic, set by Take. Changing pathCost alone would make both this and
    // GetHeuristicCost wrong.
    float cost = 0;
    std::vector<IAStarNode*> successors;
};

// Reuses a spare node if there is one and otherwise makes a new one. Each field except successors
// is overwritten, as a reused node still carries its last search.
GridNode* GridNodePool::Take(const Grid& grid, int cell, GridNode* parent, float pathCost) {
    GridNode* node;
    if (spare.empty()) {
        all.push_back(std::make_unique<GridNode>());
        node = all.back().get();
        // Four is the most neighbours a cell can have, so Expand never has to grow the list.
        node->successors.reserve(4);
    } else {
        node = spare.back();
        spare.pop_back();
    }
    node->grid = &grid;
    node->pool = this;
    node->parent = parent;
    node->cell = cell;
    node->pathCost = pathCost;
    // For cell 33 of a side-32 grid reached at cost 7, the total is 7 + 60 = 67.
    node->cost = pathCost + grid.Heuristic(cell);
    return node;
}

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, float>>;
using BoostVertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

// Boost passes the heuristic by value, so it holds a pointer to the grid and not a copy. With vecS
// vertices the descriptor is the cell number itself, so both searches use the same estimate.
struct BoostHeuristic : boost::astar_heuristic<BoostGraph, float> {
    explicit BoostHeuristic(const Grid& grid) : grid(&grid) {}
    float operator()(BoostVertex v) const { return grid->Heuristic(static_cast<int>(v)); }
    const Grid* grid;
};

// Carries nothing; it is thrown to leave astar_search, which otherwise goes on until its queue is
// empty.
struct FoundGoal {};

// Stops when the goal is taken off the queue, not when it is first seen: only then is its distance
// final, as a cheaper way in may still turn up before that.
struct BoostGoalVisitor : boost::default_astar_visitor {
    explicit BoostGoalVisitor(BoostVertex goal) : goal(goal) {}
    void examine_vertex(BoostVertex v, const BoostGraph&) const {
        if (v == goal) throw FoundGoal{};
    }
    BoostVertex goal;
};

// One Boost search with its property maps made ahead, as a fair counterpart to the reused
// containers of ours.
struct BoostSearch {
    BoostGraph graph;
    // One slot per vertex in each of these maps. They can be reused without clearing, since
    // astar_search sets every vertex's entries anew before it starts.
    std::vector<BoostVertex> predecessors;
    std::vector<float> distances;
    std::vector<float> costs;
    std::vector<boost::default_color_type> colors;

    // edges.size() is the number of cells, so it sizes the graph and the maps alike.
    explicit BoostSearch(const Grid& grid)
        : graph(grid.edges.size()),
          predecessors(grid.edges.size()),
          distances(grid.edges.size()),
          costs(grid.edges.size()),
          colors(grid.edges.size()) {
        for (size_t from = 0; from < grid.edges.size(); from++)
            for (auto [to, weight] : grid.edges[from]) boost::add_edge(from, static_cast<size_t>(to), weight, graph);
    }

    // Returns the cost of the shortest path. The throw and catch that end the search are part of
    // each timed run.
    float Run(const Grid& grid) {
        auto index = boost::get(boost::vertex_index, graph);
        try {
            boost::astar_search(graph, 0, BoostHeuristic(grid),
                                boost::predecessor_map(boost::make_iterator_property_map(predecessors.begin(), index))
                                    .distance_map(boost::make_iterator_property_map(distances.begin(), index))
                                    .rank_map(boost::make_iterator_property_map(costs.begin(), index))
                                    .color_map(boost::make_iterator_property_map(colors.begin(), index))
                                    .visitor(BoostGoalVisitor(static_cast<BoostVertex>(grid.Goal()))));
        } catch (const FoundGoal&) {
        }
        // The distances live in this struct, so the goal's value outlasts the search that was cut
        // short.
        return distances[static_cast<size_t>(grid.Goal())];
    }
};

void AStarAgainstBoostGraph(benchmark::State& state) {
    Grid grid(static_cast<int>(state.range(0)));
    // Room for four successors of every cell and a few more: 32 × 32 cells give 1024 * 4 + 8 =
    // 4104.
    const int32_t capacity = static_cast<int32_t>(grid.edges.size() * 4 + 8);
    AStar<int> astar(capacity);
    GridNodePool pool;
    BoostSearch boostSearch(grid);
    // Returns -1 when no path is found. No real cost is negative, so a failed search shows up as a
    // mismatch with Boost below.
    auto runOurs = [&] {
        GridNode* start = pool.Take(grid, 0, nullptr, 0);
        auto* goal = astar.Run(start, grid.Goal(), capacity, false, true);
        return goal ? goal->GetPathCost() : -1.0f;
    };
    // Warm-up: the pools and containers reach their size (the second run's start node is taken
    // before the first run's nodes are recycled, so it takes two).
    runOurs();
    float oursCost = runOurs();
    float boostCost = boostSearch.Run(grid);
    // Exact comparison of floats is sound here: weights are whole numbers, and their sums stay far
    // below the point where float loses them. The paths may differ on ties, but their costs may
    // not.
    if (oursCost != boostCost) state.SkipWithError("the two searches disagree on the shortest path");

    // The library's own time covers both searches together, so each one is timed apart here.
    double oursSeconds = 0, boostSeconds = 0;
    long oursAllocations = 0, boostAllocations = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        long a0 = wenlo::bench::heapAllocations.load();
        benchmark::DoNotOptimize(runOurs());
        auto t1 = std::chrono::steady_clock::now();
        // Ends the count for our search and starts the one for Boost's.
        long a1 = wenlo::bench::heapAllocations.load();
        benchmark::DoNotOptimize(boostSearch.Run(grid));
        auto t2 = std::chrono::steady_clock::now();
        oursAllocations += a1 - a0;
        boostAllocations += wenlo::bench::heapAllocations.load() - a1;
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        boostSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["ours_us"] = oursSeconds / n * 1e6;
    state.counters["boost_us"] = boostSeconds / n * 1e6;
    // Below 1 means our search is the faster one.
    state.counters["ours/boost"] = boostSeconds > 0 ? oursSeconds / boostSeconds : 0;
    state.counters["ours_allocs"] = static_cast<double>(oursAllocations) / n;
    state.counters["boost_allocs"] = static_cast<double>(boostAllocations) / n;
    state.counters["path_cost"] = oursCost;
}
BENCHMARK(AStarAgainstBoostGraph)->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);

struct HeapNode {
    int32_t QueueIndex = 0;
    float Priority = 0;
};

// The frontier's own operations: n enqueues of random priorities, n / 4 priority updates, then
// n dequeues.
void FrontierHeap(benchmark::State& state) {
    const int32_t n = static_cast<int32_t>(state.range(0));
    // Sized once and never grown, because the queue is handed pointers into it.
    std::vector<HeapNode> nodes(static_cast<size_t>(n));
    std::vector<float> priorities(static_cast<size_t>(n));
    std::mt19937 random(3);
    std::uniform_real_distribution<float> value(0, 1000);
    // Drawn ahead, so the random numbers are not timed and each iteration sees the same
    // priorities.
    for (float& p : priorities) p = value(random);
    FastPriorityQueue<HeapNode, int> queue(n);
    long before = 0;
    for (auto _ : state) {
        // Taken anew in each iteration, so the counter reported at the end covers only the last
        // one, when the queue has long been in use.
        before = wenlo::bench::heapAllocations.load();
        for (int32_t i = 0; i < n; i++) queue.Enqueue(&nodes[static_cast<size_t>(i)], priorities[static_cast<size_t>(i)]);
        // Halves the priority of every fourth node, 800 becoming 400 for example. The dequeues
        // that follow empty the queue, which lets the next iteration enqueue the same nodes again.
        for (int32_t i = 0; i < n; i += 4) queue.UpdatePriority(&nodes[static_cast<size_t>(i)], priorities[static_cast<size_t>(i)] * 0.5f);
        while (queue.Count() > 0) benchmark::DoNotOptimize(queue.Dequeue());
    }
    state.counters["allocations"] = static_cast<double>(wenlo::bench::heapAllocations.load() - before);
    // For n = 1000 that is 1000 enqueues, 250 updates and 1000 dequeues, 2250 in all. The sum is
    // exact only when n divides by 4.
    state.SetItemsProcessed(state.iterations() * (n * 2 + n / 4));
}
BENCHMARK(FrontierHeap)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A toy planning problem: the goal wants the mood value v[K]; action i turns v[i - 1] into v[i];
// a few actions lead nowhere. The world holds v[0].
struct ChainAction : CompanionAction {};

// The answers are fixed, so nothing but the search varies. The plan stored by SetPlan is how
// PlannerChain learns the length of the chain found.
struct ChainGoal : ICompanionGoal {
    void Run(std::function<void(ICompanionGoal*)>) override {}
    std::string GetName() const override { return "chain"; }
    CompanionPlan& GetPlan() override { return plan; }
    void SetPlan(CompanionPlan path) override { plan = std::move(path); }
    void Precalculations(ICompanionPlanner&) override {}
    bool IsGoalPossible() override { return true; }
    const CompanionGoalState& GetGoalState() override { return *conditions; }
    float GetPriority() override { return 1; }
    float GetErrorDelay() override { return 1; }
    CompanionGoalState::Ptr conditions = CompanionGoalState::Instantiate();
    CompanionPlan plan;
};

struct ChainMemory : ICompanionMemory {
    const CompanionGoalState& GetWorldState() override { return *world; }
    CompanionGoalState::Ptr world = CompanionGoalState::Instantiate();
};

// Has no current goal and no plan values, so each request starts from the same position. The goals
// and actions are plain pointers; PlannerChain owns the objects and keeps them alive.
struct ChainAgent : ICompanionAgent {
    ICompanionMemory* GetMemory() override { return &memory; }
    ICompanionGoal* GetCurrentGoal() override { return nullptr; }
    void WarnPossibleGoal(ICompanionGoal*) override {}
    bool IsActive() const override { return true; }
    const CompanionPlan& GetStartingPlan() const override { return plan; }
    CompanionGoalValuePtr GetPlanValue(CompanionGoalType) const override { return nullptr; }
    void SetPlanValue(CompanionGoalType, CompanionGoalValuePtr) override {}
    bool HasPlanValue(CompanionGoalType) const override { return false; }
    const std::vector<ICompanionGoal*>& GetGoalsSet() override { return goals; }
    const std::vector<ICompanionAction*>& GetActionsSet() override { return actions; }
    CompanionGoalState::Ptr InstantiateNewState() override { return CompanionGoalState::Instantiate(); }
    ChainMemory memory;
    std::vector<ICompanionGoal*> goals;
    std::vector<ICompanionAction*> actions;
    CompanionPlan plan;
};

void PlannerChain(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    // The pools are filled before the agent, goal and actions below take their states.
    CompanionPlannerNode::Warmup(1000);
    CompanionGoalState::Warmup(10000);
    std::vector<CompanionGoalValuePtr> values;
    // All values are made alike. The chain links up because one action's effect and the next one's
    // precondition share the same pointer.
    for (int i = 0; i <= length + 4; i++) values.push_back(std::make_shared<CompanionGoalValue>());
    std::vector<std::unique_ptr<ChainAction>> actions;
    ChainAgent agent;
    ChainGoal goal;
    // For length 4, actions 1 to 4 lead from v[0] to v[4], and actions 5 to 8 also give v[4], the
    // value the goal wants, so the search meets the dead ends right at the goal.
    for (int i = 1; i <= length + 4; i++) {
        auto action = std::make_unique<ChainAction>();
        // The getters return const references; writing through them fills the action only as long
        // as they refer to its own stored state and not to a temporary.
        auto& effects = const_cast<CompanionGoalState&>(action->GetEffects({}));
        auto& preconditions = const_cast<CompanionGoalState&>(action->GetPreconditions({}));
        // The last four need a value nothing gives.
        effects.Set(CompanionGoalType::Mood, values[static_cast<size_t>(i > length ? length : i)]);
        // A dead end gets a fresh value held nowhere else, so no effect and no world state can
        // match it.
        preconditions.Set(CompanionGoalType::Mood, i > length ? std::make_shared<CompanionGoalValue>()
                                                              : values[static_cast<size_t>(i - 1)]);
        // Taken before the move, which leaves the action itself where it is, so the pointer stays
        // good.
        agent.actions.push_back(action.get());
        actions.push_back(std::move(action));
    }
    agent.memory.world->Set(CompanionGoalType::Mood, values[0]);
    goal.conditions->Set(CompanionGoalType::Mood, values[static_cast<size_t>(length)]);
    agent.goals = {&goal};
    CompanionPlanner planner;
    // An unmeasured first request, which warms the containers and provides the plan checked next.
    planner.Plan(&agent, nullptr, nullptr, nullptr);
    // The only way from v[0] to the goal uses each chain action once, so the plan must have
    // exactly that many steps.
    if (goal.plan.size() != static_cast<size_t>(length)) state.SkipWithError("the chain was not found");
    long total = 0;
    for (auto _ : state) {
        long before = wenlo::bench::heapAllocations.load();
        benchmark::DoNotOptimize(planner.Plan(&agent, nullptr, nullptr, nullptr));
        total += wenlo::bench::heapAllocations.load() - before;
    }
    state.counters["steps"] = static_cast<double>(goal.plan.size());
    state.counters["allocs_per_plan"] = static_cast<double>(total) / static_cast<double>(state.iterations());
}
BENCHMARK(PlannerChain)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// What the plan manager does when the room is built: the default pools of 1000 nodes and 10000
// state records.
void PoolWarmup(benchmark::State& state) {
    long total = 0;
    for (auto _ : state) {
        long before = wenlo::bench::heapAllocations.load();
        CompanionPlannerNode::Warmup(1000);
        CompanionGoalState::Warmup(10000);
        total += wenlo::bench::heapAllocations.load() - before;
    }
    state.counters["allocations"] = static_cast<double>(total) / static_cast<double>(state.iterations());
    // Worked out from type sizes, not measured: one state record plus room for twice DEFAULT_SIZE
    // entries.
    state.counters["state_bytes"] = static_cast<double>(sizeof(CompanionGoalState) +
                                                        2 * CompanionGoalState::DEFAULT_SIZE *
                                                            sizeof(CompanionGoalState::Entry));
}
BENCHMARK(PoolWarmup)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
