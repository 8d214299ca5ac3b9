// Growing a plant: its control points, the node definitions along its Catmull-Rom stalk, and
// laying the slots out for a new plant or a stored one.
#include <algorithm>
#include <cmath>

#include "audio/AudioUtil.h"
#include "audio/MelodyUtil.h"
#include "config/StringHash.h"
#include "debug/UILineRenderer.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "readings/plantreading/PlantReadingGame.h"
#include "readings/plantreading/PlantReadingLeafController.h"
#include "readings/plantreading/PlantReadingNodeController.h"
#include "state/GameState.h"
#include "state/WenloObjectState.h"

namespace wenlo {

namespace {

using engine::Vec3;

// Accepts the bounds in either order, which MakeControlPoints relies on when it draws from a
// positive x down to 0. Without a random source it gives the midpoint.
float Uniform(float a, float b) {
    engine::Random* random = engine::Services::Current().random;
    return a + (b - a) * (random ? random->Value() : 0.5f);
}

float Distance(Vec3 a, Vec3 b) { return (b - a).Length(); }

// Degrees counter-clockwise about z from straight up to `v`.
float SignedAngleFromUp(Vec3 v) {
    // Two nodes in the same place give no direction, so the angle is taken as upright.
    if (v.x == 0 && v.y == 0) return 0;
    // Leaning left is positive: (-1, 1) gives 45 and (1, 0) gives -90.
    return std::atan2(-v.x, v.y) * 57.29578f;
}

}  // namespace

// Three uses of the object add one control point, up to what the slots can hold. With 30 slots, 10
// uses give 8 + 3 = 11 points, while 24 uses would give 16 and are held to 14.
int PlantReadingGame::CalculateControlPointCount() const {
    int c = 8;
    if (host)
        if (const WenloObjectState* object = GameState::Instance().FindWenloObjectState(StringHash(host->definitionID)))
            c = 8 + static_cast<int>(object->uses.size()) / 3;
    return std::min(c, (static_cast<int>(nodes.size()) - 2) / 2);
}

// `prevX` must lie on the other side; negating it mirrors the last bend onto this one. For the
// left side with halfX 150 and prevX 50, x falls between -150 and -50.
float PlantReadingGame::CalculateX(float halfX, bool left_, float prevX) {
    return left_ ? Uniform(-halfX, -prevX) : Uniform(-prevX, halfX);
}

// The curve passes through `b` at t = 0 and `c` at t = 1; `a` and `d` just shape how it enters and
// leaves.
Vec3 PlantReadingGame::CalculateCatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (b * 2 + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * t2 + (a * -1 + b * 3 - c * 3 + d) * t3) * 0.5f;
}

void PlantReadingGame::MakeControlPoints() {
    const int c = CalculateControlPointCount();
    controlPoints.clear();
    float halfX = 200;
    if (!nodes.empty() && nodes[0]->Owner()->Parent()) {
        const engine::Vec2 slot = nodes[0]->Owner()->Transform().Size();
        // Keeps slots off the plant's edge: a width of 640 and slots of 110 give 320 - 82.5 =
        // 237.5.
        halfX = nodes[0]->Owner()->Parent()->Transform().Size().x * 0.5f - 0.75f * std::max(slot.x, slot.y);
    }
    // The stalk starts at the edge of its side, and the next two points are drawn between the
    // previous x and 0, so they drift inwards without crossing the middle.
    const Vec3 p0{left ? -halfX : halfX, zeroPoint.y, 0};
    const Vec3 p1{Uniform(p0.x, 0), firstControlPoint.y, 0};
    const Vec3 p2{Uniform(p1.x, 0), secondControlPoint.y, 0};
    controlPoints.insert(controlPoints.end(), {p0, p1, p2});
    // The zigzag turns a copy of the side: the shared flag says only where a plant starts, so
    // consecutive plants alternate whatever their number of bends.
    bool side = !left;
    float prevX = p2.x;
    // The stalk zigzags from side to side and narrows towards the top.
    if (c - 5 >= 2) {
        // With c = 8 and heights from -300 to 330, the step is 210 and two bends are added around
        // -90 and 120. Each height strays by at most half a step, so neighbouring bends cannot
        // swap places. Their widths shrink to two thirds and then one third of halfX.
        const float step = (secondLastControlPoint.y - secondControlPoint.y) / static_cast<float>(c - 5);
        for (int k = 1; k <= c - 6; ++k) {
            const float w = halfX - halfX * static_cast<float>(k) / static_cast<float>(c - 5);
            const float x = CalculateX(w, side, prevX);
            side = !side;
            prevX = x;
            const float h = secondControlPoint.y + step * static_cast<float>(k);
            controlPoints.push_back({x, Uniform(h - step / 2, h + step / 2), 0});
        }
    }
    controlPoints.insert(controlPoints.end(), {secondLastControlPoint, lastControlPoint, veryLastPoint});
}

// Lays out the definitions from bottom to top, exactly one for each slot: the bottom leaf, then
// for each segment a node at its start and stalk nodes along its curve, then the top leaf. With 30
// slots and 8 control points that makes 2 end leaves, 5 segment starts and 23 stalk nodes. The
// start of the first segment is a stalk node; the other four are leaves.
void PlantReadingGame::MakeNodeDefinitions() {
    const std::vector<Vec3>& P = controlPoints;
    const int N = static_cast<int>(nodes.size());
    const int C = static_cast<int>(P.size());
    nodeDefinitions.clear();
    float S = 0;
    for (int k = 2; k <= C - 4; ++k) S += Distance(P[k], P[k + 1]);
    const float p = CalculateChance(LookupChanceOption());
    const int B = N - 4 - C;
    // Stalk nodes the segments may share: the slots left after the one node at the start of
    // each segment and the two end leaves.
    const int stalkSlots = N - 2 - (C - 3);
    const Melody melody = MelodyUtil::GetDefaultMelody(C - 3);
    int stalkNodes = 0;
    for (int i = 0; i <= C - 4; ++i) {
        // This reference may dangle once the stalk nodes below make the vector grow, so the node
        // is filled in completely before that.
        NodeDefinition& node = nodeDefinitions.emplace_back();
        node.pos = P[i + 1];
        const Vec3 previous = i == 0 ? ZERO_ROTATION : nodeDefinitions[nodeDefinitions.size() - 2].pos;
        node.rotation = SignedAngleFromUp(P[i + 1] - previous);
        if (i > 0) {
            node.type = NodeDefinition::NodeType::Leaf;
            node.answer = CalculateAnswer(p, false);
            node.pitch = AudioUtil::CalculatePitchFromNote(MelodyUtil::CalculateNoteInMelody(melody, i), -7);
        }
        // Each segment's share of the stalk nodes by its length, never more than are left; the
        // last segment takes the rest, so the definitions fill the slots exactly.
        int m;
        if (i < C - 4) {
            // With B = 18, a segment of 100 out of S = 600 gets 3 nodes; the clamp stops rounding
            // from using more slots than remain.
            const float share = S > 0 ? static_cast<float>(B) * Distance(P[i + 1], P[i + 2]) / S : 0;
            m = std::clamp(static_cast<int>(std::lround(share)), 0, stalkSlots - stalkNodes);
        } else {
            // The 2 holds places for the end leaves, which are added after the loop.
            m = std::max(0, N - static_cast<int>(nodeDefinitions.size()) - 2);
        }
        stalkNodes += m;
        for (int j = 1; j <= m; ++j) {
            NodeDefinition& stalkNode = nodeDefinitions.emplace_back();
            // Three nodes sit at t = 0.25, 0.5 and 0.75; the ends are left out so that no stalk
            // node lands on a control point.
            stalkNode.pos = CalculateCatmullRom(P[i], P[i + 1], P[i + 2], P[i + 3],
                                                static_cast<float>(j) / static_cast<float>(m + 1));
            stalkNode.rotation = SignedAngleFromUp(stalkNode.pos - nodeDefinitions[nodeDefinitions.size() - 2].pos);
        }
    }
    NodeDefinition first;
    first.type = NodeDefinition::NodeType::Leaf;
    first.pos = P[0];
    first.pitch = 1;
    first.answer = CalculateAnswer(p, false);
    // Goes in front only now, because the loop's slot count assumes that neither end leaf is there
    // yet.
    nodeDefinitions.insert(nodeDefinitions.begin(), std::move(first));
    NodeDefinition& top = nodeDefinitions.emplace_back();
    top.type = NodeDefinition::NodeType::Leaf;
    top.pos = P[C - 1];
    top.pitch = 1;
    // The top leaf's draw is the reading's answer.
    top.answer = CalculateAnswer(p, true);
}

void PlantReadingGame::InitializeDoReading() {
    const int N = static_cast<int>(nodes.size());
    if (readingButton) readingButton->SetActive(false);
    // Six control points at the least, and a slot for each of their nodes.
    if (N < 14) {
        static bool logged = false;
        if (!logged) engine::LogError("The plant has " + std::to_string(N) + " slots; it needs at least 14 to grow");
        logged = true;
        nodeDefinitions.clear();
        ShowPointers(false);
        // With nodeDefinitions empty, UpdateDoReading does nothing in this state, but closing
        // still cancels the game.
        state = State::DoReading;
        return;
    }
    // Must come before MakeControlPoints, which reads the side.
    left = !left;
    MakeControlPoints();
    MakeNodeDefinitions();

    // All points start on the bottom slot, so the line has no length until strokes pull it
    // upwards.
    if (stalk) stalk->points.assign(static_cast<size_t>(N), {nodeDefinitions[0].pos.x, nodeDefinitions[0].pos.y});
    for (int k = 0; k < N; ++k) {
        PlantReadingNodeController* slot = nodes[static_cast<size_t>(k)];
        const NodeDefinition& definition = nodeDefinitions[static_cast<size_t>(k)];
        SetSlotPosition(k, definition.pos);
        slot->Initialize();
        const bool leaf = definition.type == NodeDefinition::NodeType::Leaf;
        if (slot->leaf) {
            slot->leaf->SetEnabled(leaf);
            if (leaf)
                slot->leaf->Initialize(definition.pitch, definition.rotation, definition.answer);
            else
                slot->Owner()->Transform().rotation = 0;
        }
        slot->Owner()->SetActive(true);
        slot->StartIdle();
    }
    ShowPointers(true);
    // minWaitingNodeIndex still holds the last plant's value here; UpdateDoReading places the
    // pointers again once it is 0.
    PlacePointers({nodeDefinitions[0].pos.x, nodeDefinitions[0].pos.y});
    pointerSpeed = 0;
    minWaitingNodeIndex = 0;
    maxWaitingNodeIndex = NUM_ACTIVE_NODES - 1;
    for (int k = minWaitingNodeIndex; k <= maxWaitingNodeIndex; ++k)
        nodes[static_cast<size_t>(k)]->StartWaitingForStroke();
    feedbackTimer = 0;
    state = State::DoReading;
}

// Restores the plant as already open, with no tracing. Stored nodes and slots are matched by
// index, so a differing count means the plant cannot be shown and a new one is grown.
void PlantReadingGame::InitializeShowReading(const PlantReadingState::PlantReading& reading) {
    const size_t N = nodes.size();
    if (reading.nodes.size() != N) {
        engine::LogWarning("A stored plant has " + std::to_string(reading.nodes.size()) + " nodes for " +
                           std::to_string(N) + " slots; growing a new one");
        GameState::Instance().state.plantReadingState.plantReadings.clear();
        // When UpdateInitialize calls, `reading` refers into currentReading, so it must not be
        // read after this reset.
        currentReading.reset();
        InitializeDoReading();
        return;
    }
    // Set directly rather than through SetActiveLeaf, which would play the closing sound again.
    activeLeaf = N > 0 ? nodes.back()->leaf : nullptr;
    if (stalk) stalk->points.assign(N, {});
    for (size_t k = 0; k < N; ++k) {
        PlantReadingNodeController* slot = nodes[k];
        const PlantReadingState::PlantReading::Node& node = reading.nodes[k];
        SetSlotPosition(static_cast<int>(k), node.pos);
        slot->Initialize();
        // An empty answer marks a stalk node, as SaveReading left it.
        const bool leaf = !node.answer.empty();
        if (slot->leaf) {
            slot->leaf->SetEnabled(leaf);
            if (leaf)
                slot->leaf->Initialize(0, node.rotation, node.answer);
            else
                slot->Owner()->Transform().rotation = 0;
        }
        slot->Owner()->SetActive(true);
        if (leaf && slot->leaf)
            slot->leaf->StartUnfurled();
        else
            slot->StartIdle();
        if (stalk) stalk->points[k] = {node.pos.x, node.pos.y};
    }
    ShowPointers(false);
    if (readingButton) readingButton->SetActive(true);
    state = State::ShowReading;
}

}  // namespace wenlo
