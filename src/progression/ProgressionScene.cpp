/*
 * Turns a fixed plan of names into the progression definition, which holds pointers to the real
 * bedroom objects. AddMissingCareObjects and AddBedroomMess have to run before
 * BuildProgressionDefinition, because that one looks the names up among the objects present and
 * stores null, with a warning, for what it can't find. It also switches off what is to be revealed
 * later and installs the rules that do the revealing. The bedroom root owns the objects, so the
 * definition has to be built again whenever they are replaced.
 */
#include "progression/ProgressionScene.h"

#include <memory>

#include "care/WenloObjectController.h"
#include "care/WenloObjectControllerScene.h"
#include "config/DefinitionManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "config/ProgressionDefinition.h"
#include "progression/ProgressionRules.h"

namespace wenlo {

namespace {

// Position and picture of one piece of mess. The name has to match an entry in the plan's mess
// lists, or BuildProgressionDefinition won't find the object.
struct MessLayout {
    // The scene name saved games know the object by.
    const char* name;
    // Independent of the name: MessBookPile, for one, draws mess/socks. Changing the picture is
    // free, while changing the name breaks the link to saved games.
    const char* sprite;
    // Centre in canvas units of the bedroom, lower-left origin; the picture's size.
    float x, y, width, height;
};

// Lying about the room, clear of the care objects' tap areas.
constexpr MessLayout MESS_LAYOUT[] = {
    {"MessMatches", "mess/cobweb", 85, 1249, 170, 170},    {"MessBookPile", "mess/socks", 720, 45, 140, 80},
    {"MessPapers", "mess/paper", 380, 150, 80, 70},        {"MessLeaves", "mess/dustbunnies", 215, 262, 220, 80},
    {"MessSoapCup", "mess/mug", 455, 225, 90, 90},
};

// A care object with that ID, or any object of that name (decoration).
bool HasCareObject(const engine::SceneObject& root, const std::string& id) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        const auto* controller = root.Child(i)->GetComponent<WenloObjectController>();
        if (controller && controller->definitionID == id) return true;
        if (root.Child(i)->Name() == id) return true;
    }
    return false;
}

// Searches twice so that a controller's ID beats a name: a decoration called "cat" early among the
// children does not hide a later care object whose ID is "cat".
engine::SceneObject* FindCareObject(engine::SceneObject& root, const std::string& id) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        engine::SceneObject* child = root.Child(i);
        const auto* controller = child->GetComponent<WenloObjectController>();
        if (controller && controller->definitionID == id) return child;
    }
    for (size_t i = 0; i < root.ChildCount(); ++i)
        if (root.Child(i)->Name() == id) return root.Child(i);
    // The caller gets null and has to cope: item lists keep an empty entry, member lists and the
    // starting set leave the object out.
    engine::LogWarning("Progression: the bedroom has no object " + id);
    return nullptr;
}

// Looking up an item also switches its object off, so this is for things still to be revealed, not
// for starting objects. A missing object still yields an item with its ID and a null pointer,
// which the rules skip.
ProgressionDefinition::Item HiddenItem(engine::SceneObject& root, const std::string& id) {
    engine::SceneObject* object = FindCareObject(root, id);
    if (object) object->SetActive(false);
    return {id, object};
}

std::vector<ProgressionDefinition::Item> HiddenItems(engine::SceneObject& root, const std::vector<std::string>& ids) {
    std::vector<ProgressionDefinition::Item> items;
    for (const auto& id : ids) items.push_back(HiddenItem(root, id));
    return items;
}

}  // namespace

const BedroomProgressionPlan& BedroomProgression() {
    // Built on the first call and kept until the program ends, so callers may hold references into
    // it.
    static const BedroomProgressionPlan plan = [] {
        BedroomProgressionPlan p;
        // Something to do, something to read, something to breathe with, something to play.
        p.startingObjects = {"candle", "books", "plantbreathe", "bubbles"};
        // The daily card first: it gives a reason to come back tomorrow.
        p.day1 = "tarot";
        p.day2 = "journal";
        p.pool = {"moon", "plantreading", "cat", "massager"};
        // Each entry gives ID, uses, members and items. Uses are counted per object: two of the
        // candle and one of plantbreathe do not add up to three. The candle belongs to two of
        // these, so its 3rd use reveals the crystals, its 4th and 8th a decoration, and its 12th
        // falls due in both, though CalmCollection has nothing left by then.
        p.collections = {
            {"CalmCollection", 3, {"candle", "plantbreathe"}, {"crystals"}},
            {"HandsOnCollection", 3, {"books", "bubbles"}, {"clothes", "painting"}},
            // The room grows cosier with care: fairy lights, photos, a floor cushion.
            {"CosyCollection", 4, {"candle", "books", "plantbreathe", "bubbles"},
             {"DecoFairyLights", "DecoPhotos", "DecoCushion"}},
        };
        p.altar = "altar";
        // All mess belongs to a starting object, so the first found thing tidies all of it.
        p.mess = {
            {"CandleMess", "candle", {"MessMatches"}},
            {"BooksMess", "books", {"MessBookPile", "MessPapers"}},
            {"PlantMess", "plantbreathe", {"MessLeaves"}},
            {"BubblesMess", "bubbles", {"MessSoapCup"}},
        };
        return p;
    }();
    return plan;
}

void AddMissingCareObjects(engine::SceneObject& bedroomRoot) {
    const BedroomProgressionPlan& plan = BedroomProgression();
    // A copy, since the plan is constant. The order in which IDs are appended decides which place
    // each missing object gets.
    std::vector<std::string> ids = plan.startingObjects;
    ids.push_back(plan.day1);
    ids.push_back(plan.day2);
    ids.insert(ids.end(), plan.pool.begin(), plan.pool.end());
    for (const auto& c : plan.collections) ids.insert(ids.end(), c.items.begin(), c.items.end());
    ids.push_back(plan.altar);
    // Canvas units from the room's centre: two rows under the ceiling, one along the floor.
    constexpr float ROW_Y[] = {520, 370, -560};
    constexpr float COLUMN_X[] = {-270, -90, 90, 270};
    int slot = 0;
    for (const auto& id : ids) {
        // An object already present uses up no place, so the added ones sit side by side without
        // gaps.
        if (HasCareObject(bedroomRoot, id)) continue;
        // Fills a row of four before moving to the next. Slot 5 gives column 1 and row 1, so x is
        // -90 and y is 370; slot 12 comes round to the first place again. The 4 and the 3 must
        // match the lengths of the two arrays.
        const engine::Vec2 position{COLUMN_X[slot % 4], ROW_Y[(slot / 4) % 3]};
        ++slot;
        std::string name = id;
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        bedroomRoot.AddChild(
            BuildWenloObject(name + " Button", id, position, {140, 120}, engine::Color::Hex(0x9C8FB8)));
    }
}

// Keeps the plan's order and leaves out objects that are missing, so the result can be shorter
// than the plan's list. The objects stay as they are, on or off.
std::vector<engine::SceneObject*> StartingCareObjects(engine::SceneObject& bedroomRoot) {
    std::vector<engine::SceneObject*> objects;
    for (const auto& id : BedroomProgression().startingObjects)
        if (engine::SceneObject* object = FindCareObject(bedroomRoot, id)) objects.push_back(object);
    return objects;
}

// Doesn't look for mess added earlier, so a second call on the same root would add a second set.
void AddBedroomMess(engine::SceneObject& bedroomRoot) {
    for (const MessLayout& layout : MESS_LAYOUT) {
        auto object = std::make_unique<engine::SceneObject>(layout.name);
        auto& rect = object->Transform();
        // Anchors the object to the lower-left corner, from which the layout's positions are
        // measured; with another anchor the same numbers would land elsewhere.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = {layout.x, layout.y};
        rect.sizeDelta = {layout.width, layout.height};
        auto* image = object->AddComponent<engine::Image>();
        image->sprite = engine::Sprite::Named(layout.sprite);
        // Mess is scenery: taps go through to whatever lies beneath.
        image->raycastTarget = false;
        // Switched off before it joins the room, so the mess is not visible for a moment on the
        // way in.
        object->SetActive(false);
        // Ownership passes to the root here; object is empty afterwards.
        bedroomRoot.AddChild(std::move(object));
    }
}

void BuildProgressionDefinition(DefinitionManager& definitions, engine::SceneObject& bedroomRoot) {
    const BedroomProgressionPlan& plan = BedroomProgression();
    ProgressionDefinition& d = definitions.progressionDefinition;
    // Starts from an empty definition, because the lists below are appended to and a second build
    // would otherwise double them.
    d = {};

    d.altarProgression.ID = "AltarProgression";
    d.altarProgression.altarObject = HiddenItem(bedroomRoot, plan.altar).wenloObject;

    d.calendarProgression.ID = "CalendarProgression";
    d.calendarProgression.day1 = HiddenItem(bedroomRoot, plan.day1);
    d.calendarProgression.day2 = HiddenItem(bedroomRoot, plan.day2);
    d.calendarProgression.items = HiddenItems(bedroomRoot, plan.pool);

    for (const auto& collection : plan.collections) {
        // The reference holds until the next emplace_back, which may move the list, so the entry
        // is filled completely within this pass.
        ProgressionDefinition::ObjectCollectionProgression& c = d.objectCollectionProgression.emplace_back();
        c.ID = collection.id;
        c.uses = collection.uses;
        // Members are looked up without being switched off: they are the objects the player uses,
        // and the starting ones must stay visible.
        for (const auto& member : collection.members)
            if (engine::SceneObject* object = FindCareObject(bedroomRoot, member)) c.wenloObjects.push_back(object);
        c.items = HiddenItems(bedroomRoot, collection.items);
    }

    for (const auto& mess : plan.mess) {
        ProgressionDefinition::ObjectMessProgression& m = d.objectMessProgression.emplace_back();
        m.ID = mess.id;
        // Mess without an owner skips the lookup, which would otherwise warn about an object
        // nobody named. OnFindAltarThing later looks just at whether this pointer is null.
        if (!mess.owner.empty()) m.wenloObject = FindCareObject(bedroomRoot, mess.owner);
        for (const auto& name : mess.items) {
            // Mess has no controller ID, so it is found by scene name.
            engine::SceneObject* object = bedroomRoot.Find(name);
            if (!object) engine::LogWarning("Progression: the bedroom has no mess object " + name);
            if (object) object->SetActive(false);
            // Added even when the object is missing; OnReturnToRoom passes over null entries.
            m.items.push_back({name, object});
        }
    }

    // Comes last, so the rules are not in place before there is a complete definition for them to
    // read.
    ProgressionRules::Install();
}

}  // namespace wenlo
