/*
 * Builds the shipped room once per test and checks with plane geometry that the drawings of its
 * care objects keep clear of each other and of the furniture they stand by. Outlines come from the
 * objects' colliders and boxes from pixel positions in furniture pictures; both are brought into
 * room units first, so they can be compared directly. The overlap test combines edge crossings
 * with a point-in-polygon check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bedroom/BedroomBuilder.h"
#include "bedroom/BedroomCareObjects.h"
#include "bedroom/BedroomFurniture.h"
#include "care/WenloObjectController.h"
#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/physics/PolygonCollider2D.h"

using namespace wenlo;
using engine::Vec2;

namespace {

using Outline = std::vector<Vec2>;

// The shipped room, each care object's drawn outline in room units.
struct LaidOutRoom {
    // Members are destroyed in reverse order, so the services declared first outlive the scene.
    engine::FakeServices services;
    engine::Scene scene;
    engine::SceneObject* room = nullptr;
    std::vector<std::pair<std::string, Outline>> careObjects;

    LaidOutRoom() {
        auto managers = std::make_unique<engine::SceneObject>("Managers");
        auto* definitions = managers->AddComponent<DefinitionManager>();
        scene.Add(std::move(managers));
        ContentManifest::Apply(*definitions);
        definitions->Initialize();
        room = scene.Add(std::make_unique<engine::SceneObject>("Room"));
        BedroomBuilder builder(*room);
        BuildBedroomFurniture(builder);
        for (engine::SceneObject* object : BuildBedroomCareObjects(builder, *definitions, nullptr)) {
            auto* controller = object->GetComponent<WenloObjectController>();
            auto* collider = object->Find("Shape")->GetComponent<engine::PolygonCollider2D>();
            // An object lacking either component is skipped here; the count of 14 in the overlap
            // test would then fail.
            if (!controller || !collider) continue;
            Outline outline;
            // Collider points are relative to their object, so its position is added. Scale and
            // rotation are not taken into account.
            for (Vec2 p : collider->GetPath(0)) outline.push_back(object->Transform().anchoredPosition + p);
            careObjects.emplace_back(controller->definitionID, outline);
        }
    }

    // An unknown id gives an empty outline, not an error, so callers must check for empty before
    // measuring it.
    const Outline& CareObject(const std::string& id) const {
        for (const auto& [name, outline] : careObjects)
            if (name == id) return outline;
        static const Outline none;
        return none;
    }

    // A part of a piece of furniture's picture, given in the picture's own pixels from its top
    // left, as a box in room units.
    Outline PartOf(const std::string& name, float left, float top, float right, float bottom) const {
        const engine::SceneObject* o = room->Find(name);
        const Vec2 size = o->Transform().sizeDelta, centre = o->Transform().anchoredPosition;
        // Picture y runs down while room y runs up. With centre (100, 200) and size 80 by 60 the
        // origin is (60, 230), and a part from (10, 5) to (30, 20) covers x 70 to 90 and y 210 to
        // 225.
        const Vec2 origin{centre.x - size.x / 2, centre.y + size.y / 2};
        return {{origin.x + left, origin.y - bottom}, {origin.x + right, origin.y - bottom},
                {origin.x + right, origin.y - top}, {origin.x + left, origin.y - top}};
    }
};

// Positive when b lies to the left of the line from o to a, negative to the right, zero when the
// three are in line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The segments cross when each one's ends lie on different sides of the other. Zero counts as not
// positive, so segments along the same line do not cross.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// Counts the edges met by a ray going right from p; an odd number means inside. The first
// condition also rules out level edges, which keeps the division from having a zero divisor.
bool Inside(Vec2 p, const Outline& polygon) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Without crossing edges the outlines are either apart or one holds the other whole, so one corner
// of each settles it. Both must have at least one corner.
bool Overlap(const Outline& a, const Outline& b) {
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            if (SegmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    return Inside(a[0], b) || Inside(b[0], a);
}

// Like Right, needs a non-empty outline, since the end iterator must not be dereferenced.
float Left(const Outline& o) {
    return std::min_element(o.begin(), o.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; })->x;
}
float Right(const Outline& o) {
    return std::max_element(o.begin(), o.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; })->x;
}

}  // namespace

// Every care object can be seen and tapped whole: no drawing lies over another's.
TEST(RoomLayout, NoTwoCareObjectsOverlap) {
    LaidOutRoom room;
    ASSERT_EQ(room.careObjects.size(), 14u);
    for (size_t i = 0; i < room.careObjects.size(); ++i)
        for (size_t j = i + 1; j < room.careObjects.size(); ++j)
            EXPECT_FALSE(Overlap(room.careObjects[i].second, room.careObjects[j].second))
                << room.careObjects[i].first << " and " << room.careObjects[j].first;
}

// The lamp and the massager share the nightstand's top side by side: the massager's handle
// stays clear of the lamp's foot, and both stand on the top board.
TEST(RoomLayout, TheMassagerLiesBesideTheLampOnTheNightstand) {
    LaidOutRoom room;
    // In the pictures' own pixels: the lamp's foot, the nightstand's top board.
    const Outline foot = room.PartOf("Lamp", 46, 180, 104, 232);
    const Outline top = room.PartOf("Nightstand", 4, 6, 226, 30);
    const Outline& massager = room.CareObject("massager");
    ASSERT_FALSE(massager.empty());
    EXPECT_FALSE(Overlap(massager, foot)) << "the massager lies over the lamp's foot";
    // The difference is positive only with the massager to the right of the foot, so this fixes
    // their order as well as the gap.
    EXPECT_GE(Left(massager) - Right(foot), 8) << "a little air between them";
    for (const Outline* standing : {&foot, &massager}) {
        EXPECT_GE(Left(*standing), Left(top));
        EXPECT_LE(Right(*standing), Right(top));
    }
}
