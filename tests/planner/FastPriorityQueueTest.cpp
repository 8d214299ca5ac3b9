/*
 * Drives the planner's min-heap with nodes that carry their own slot and priority. A table of
 * operation sequences is replayed with the heap checked after each step, and further tests cover
 * capacity, resizing, clearing and the detection of a broken heap. The queue holds pointers to
 * nodes owned by the test, so a node vector must not grow while its nodes are queued.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planner/FastPriorityQueue.h"

using namespace wenlo;

namespace {

struct QueueNode {
    int id = 0;
    int32_t QueueIndex = 0;
    float Priority = 0;
};

using Queue = FastPriorityQueue<QueueNode, int>;

// Every node in the queue sits in the slot its QueueIndex names, and the heap holds.
void ExpectConsistent(const Queue& queue) {
    EXPECT_TRUE(queue.IsValidQueue());
    // Slots count from 1, so after the walk slot is one more than the number of nodes.
    int32_t slot = 1;
    for (QueueNode* node : queue) {
        EXPECT_EQ(node->QueueIndex, slot);
        EXPECT_TRUE(queue.Contains(node));
        slot++;
    }
    EXPECT_EQ(slot - 1, queue.Count());
}

struct Operation {
    char kind;  // 'e' enqueue, 'd' dequeue (expecting id), 'r' remove id, 'u' update id to priority
    int id;
    // Read for 'e' and 'u' only; the other kinds leave it at 0.
    float priority;
};

struct QueueCase {
    std::string name;
    std::vector<float> priorities;  // node i has id i
    std::vector<Operation> operations;
};

}  // namespace

TEST(PlannerQueue, OperationsKeepTheHeapAndComeOutInPriorityOrder) {
    // In the case that moves the last node up, six enqueues leave id 1 (priority 5) in slot 2 and
    // id 3 in slot 4. Removing id 3 puts the last node, id 5 (priority 3), in slot 4 below id 1,
    // so it has to climb to slot 2. Removing id 4 from slot 5 later does the same with id 2
    // (priority 2), which climbs past id 5.
    const std::vector<QueueCase> cases = {
        {"three out of order", {3, 1, 2},
         {{'e', 0, 3}, {'e', 1, 1}, {'e', 2, 2}, {'d', 1, 0}, {'d', 2, 0}, {'d', 0, 0}}},
        // Equal priorities: the later node climbs above its parent and comes out first.
        {"ties favour the later node", {5, 5, 5},
         {{'e', 0, 5}, {'e', 1, 5}, {'d', 1, 0}, {'d', 0, 0}}},
        {"removing the last slot", {1, 2, 3},
         {{'e', 0, 1}, {'e', 1, 2}, {'e', 2, 3}, {'r', 2, 0}, {'d', 0, 0}, {'d', 1, 0}}},
        // The former last node (priority 10) must sink below the removed node's children.
        {"removing a middle node moves the last one down", {1, 2, 3, 4, 5, 6, 10},
         {{'e', 0, 1}, {'e', 1, 2}, {'e', 2, 3}, {'e', 3, 4}, {'e', 4, 5}, {'e', 5, 6}, {'e', 6, 10},
          {'r', 1, 0}, {'d', 0, 0}, {'d', 2, 0}, {'d', 3, 0}, {'d', 4, 0}, {'d', 5, 0}, {'d', 6, 0}}},
        // The former last node (priority 0.5) must climb above the root.
        {"removing a middle node moves the last one up", {1, 5, 2, 6, 7, 3, 0.5f},
         {{'e', 0, 1}, {'e', 1, 5}, {'e', 2, 2}, {'e', 3, 6}, {'e', 4, 7}, {'e', 5, 3}, {'r', 3, 0},
          {'e', 6, 0.5f}, {'r', 4, 0}, {'d', 6, 0}, {'d', 0, 0}, {'d', 2, 0}, {'d', 5, 0}, {'d', 1, 0}}},
        {"priority updates both ways", {4, 5, 6},
         {{'e', 0, 4}, {'e', 1, 5}, {'e', 2, 6}, {'u', 2, 1}, {'u', 0, 9}, {'d', 2, 0}, {'d', 1, 0}, {'d', 0, 0}}},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QueueNode> nodes(c.priorities.size());
        for (size_t i = 0; i < nodes.size(); i++) nodes[i].id = static_cast<int>(i);
        Queue queue(16);
        for (const Operation& op : c.operations) {
            switch (op.kind) {
                case 'e': EXPECT_TRUE(queue.Enqueue(&nodes[op.id], op.priority)); break;
                // A case may dequeue only while nodes remain, since the result is dereferenced at
                // once.
                case 'd': EXPECT_EQ(queue.Dequeue()->id, op.id); break;
                case 'r':
                    queue.Remove(&nodes[op.id]);
                    EXPECT_FALSE(queue.Contains(&nodes[op.id]));
                    break;
                case 'u': queue.UpdatePriority(&nodes[op.id], op.priority); break;
            }
            ExpectConsistent(queue);
        }
        EXPECT_EQ(queue.Count(), 0);
    }
}

TEST(PlannerQueue, NeverWritesPastItsCapacity) {
    std::vector<QueueNode> nodes(3);
    Queue queue(2);
    EXPECT_EQ(queue.MaxSize(), 2);
    EXPECT_TRUE(queue.Enqueue(&nodes[0], 2));
    EXPECT_TRUE(queue.Enqueue(&nodes[1], 1));
    // Priority 0 would come out first, but a full queue refuses it and does not push out a worse
    // node.
    EXPECT_FALSE(queue.Enqueue(&nodes[2], 0));
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_FALSE(queue.Contains(&nodes[2]));
    EXPECT_EQ(queue.First(), &nodes[1]);
    ExpectConsistent(queue);
}

TEST(PlannerQueue, ClearAndResizeKeepWhatTheySay) {
    std::vector<QueueNode> nodes(4);
    Queue queue(4);
    // Priorities 4, 3, 2, 1 make the last node the first one out, and that order must survive the
    // resize.
    for (int i = 0; i < 4; i++) queue.Enqueue(&nodes[i], static_cast<float>(4 - i));
    queue.Resize(8);
    EXPECT_EQ(queue.MaxSize(), 8);
    EXPECT_EQ(queue.Count(), 4);
    ExpectConsistent(queue);
    EXPECT_EQ(queue.Dequeue(), &nodes[3]);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_FALSE(queue.Contains(&nodes[0]));
    EXPECT_TRUE(queue.IsValidQueue());
}

TEST(PlannerQueue, IsValidQueueSeesABrokenHeap) {
    std::vector<QueueNode> nodes(2);
    Queue queue(4);
    queue.Enqueue(&nodes[0], 1);
    queue.Enqueue(&nodes[1], 2);
    // Slot 2 now has priority 0 under a root of 1; a queued node's priority has to change through
    // UpdatePriority.
    nodes[1].Priority = 0;  // changed behind the queue's back
    EXPECT_FALSE(queue.IsValidQueue());
}
