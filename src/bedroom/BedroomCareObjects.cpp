/*
 * One layout table drives everything here: each row becomes a scene object through the room
 * builder, and the same row's ID then finds the definition that receives its mini-game. The ID
 * also forms the sprite names and picks the extras, such as the altar's and journal's fill images,
 * the moon's day and night pictures and the candle's light. Inside one build the shared parts come
 * first, because the extras reuse them. Definitions have to be in the manager before the build,
 * since a row that finds none is passed over without a message.
 */
#include "bedroom/BedroomCareObjects.h"

#include <memory>
#include <string>

#include "bedroom/BedroomBuilder.h"
#include "bedroom/BedroomCandleLight.h"
#include "bedroom/BedroomFlicker.h"
#include "bedroom/BedroomMiniGames.h"
#include "bedroom/BedroomSprites.h"
#include "bedroom/PlantReadingFeedbackControllerScene.h"
#include "audio/AudioManager.h"
#include "audio/DayNightImageController.h"
#include "altar/AltarFillStateController.h"
#include "care/WenloObjectController.h"
#include "care/WenloObjectControllerScene.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "debug/Collider2DRaycastFilter.h"
#include "journal/JournalFillStateController.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace wenlo {

namespace {

using engine::Vec2;

// The ID ties several places together: the sprite folder, the object's definition and the row in
// the mini-game table all use the same spelling, so it can't be changed here alone.
struct CareObjectLayout {
    const char* id;
    // Other builders look objects up by this name: the candle's wall glow is attached by searching
    // the room for "Candle Button".
    const char* name;
    // Room units, the drawing's centre.
    Vec2 centre;
    // Higher is drawn later, on the same scale as the furniture: the candle's 84 puts it in front
    // of the desk at 82.
    int sort;
    // The drawing's outline, traced from the picture, units from its centre.
    std::vector<Vec2> tapShape;
};

// Built on the first call and kept from then on, so the returned reference stays valid. Each
// outline runs clockwise with y upwards and is relative to the row's centre: the moon's first
// point {-45, 30} lies at {627, 1030} in the room. Moving an object therefore needs only a new
// centre, while a redrawn picture needs a new outline.
const std::vector<CareObjectLayout>& Layouts() {
    static const std::vector<CareObjectLayout> layouts = {
        {"moon", "Moon Button", {672, 1000}, 55,
         {{-45, 30}, {-14, 52}, {29, 45}, {52, 15}, {53, -4}, {45, -30}, {14, -52}, {-5, -53}, {-30, -44}, {-52, -14}}},
        {"plantreading", "Plantreading Button", {640, 784}, 66,
         {{-50, 55}, {3, 79}, {49, 64}, {58, 45}, {48, -31}, {25, -77}, {-25, -77}, {-32, -71}, {-48, -31}, {-57, 38}}},
        {"bubbles", "Bubbles Button", {862, 795}, 66,
         {{-43, 81}, {-37, 87}, {15, 89}, {27, 82}, {60, 43}, {62, -12}, {33, -87}, {5, -93}, {-46, -87}, {-60, 34}}},
        {"books", "Books Button", {120, 901}, 74,
         {{-86, 11}, {-50, 49}, {-3, 62}, {69, 60}, {79, 42}, {79, -68}, {74, -73}, {-75, -73}, {-81, -68}, {-87, -12}}},
        {"crystals", "Crystals Button", {305, 879}, 74,
         {{-59, -53}, {-56, 21}, {-50, 27}, {-1, 58}, {49, 48}, {57, 40}, {59, -53}, {48, -59}, {24, -62}, {-37, -61}}},
        {"altar", "Altar Button", {215, 1090}, 74,
         {{-115, 33}, {-96, 75}, {-42, 110}, {59, 103}, {104, 64}, {115, 33}, {125, -105}, {113, -115}, {-105, -115},
          {-125, -104}}},
        {"painting", "Painting Button", {1290, 930}, 74,
         {{-121, 66}, {-111, 77}, {-2, 112}, {2, 112}, {111, 77}, {122, 58}, {121, -95}, {110, -106}, {-104, -106},
          {-121, -93}}},
        {"tarot", "Tarot Button", {100, 535}, 84,
         {{-61, 26}, {-21, 44}, {21, 44}, {56, 29}, {62, 18}, {59, -42}, {39, -48}, {-14, -50}, {-59, -42}, {-64, 17}}},
        {"journal", "Journal Button", {235, 535}, 84,
         {{-66, -42}, {-64, -24}, {-46, 36}, {35, 49}, {62, 28}, {66, -42}, {56, -47}, {15, -52}, {-15, -52}, {-56, -47}}},
        {"candle", "Candle Button", {350, 561}, 84,
         {{-45, -58}, {-25, 18}, {-1, 60}, {25, 18}, {45, -58}, {42, -64}, {32, -69}, {7, -72}, {-8, -72}, {-32, -68}}},
        {"massager", "Massager Button", {1214, 445}, 114,
         {{-67, -20}, {-60, -13}, {33, 29}, {65, 17}, {71, -11}, {65, -41}, {55, -45}, {-17, -49}, {-57, -44}, {-67, -41}}},
        {"plantbreathe", "Plantbreathe Button", {1385, 408}, 120,
         {{-84, 111}, {-9, 181}, {8, 183}, {77, 144}, {91, 124}, {103, 9}, {75, -176}, {-42, -184}, {-76, -176},
          {-102, -8}}},
        {"cat", "Cat Button", {1000, 115}, 130,
         {{-108, 61}, {-78, 79}, {46, 30}, {71, 11}, {104, -40}, {106, -58}, {66, -72}, {-45, -76}, {-83, -69},
          {-108, -55}}},
        {"clothes", "Clothes Button", {1245, 105}, 132,
         {{-112, -36}, {-67, 6}, {-1, 46}, {21, 52}, {91, 10}, {112, -65}, {59, -77}, {-19, -80}, {-85, -74},
          {-112, -66}}},
    };
    return layouts;
}

// A press dims the drawing a little, warmly.
void SoftenPress(engine::Button& button) {
    // Under a bubble or a menu the room is only not interactable: it must look the same, with
    // nothing greyed out or faded, and only the dimmer over it.
    button.colors.disabledColor = engine::Color::White();
    button.colors.highlightedColor = engine::Color::White();
    button.colors.pressedColor = engine::Color::Hex(0xE6D1B1);
    button.colors.fadeDuration = 0.08f;
}

// The controller goes on the very object whose picture changes, so a drawing and its glow need one
// each.
void ShowByDayAndNight(engine::SceneObject& object, const std::string& day, const std::string& night) {
    auto* look = object.AddComponent<DayNightImageController>();
    look->day = engine::Sprite::Named(day);
    look->night = engine::Sprite::Named(night);
}

// One small decoration drawn on a care object, shown or hidden by its fill display.
engine::SceneObject* AddFillImage(engine::SceneObject& parent, const std::string& sprite, engine::Vec2 at,
                                  float size, float rotation = 0) {
    engine::SceneObject* o = parent.CreateChild("Fill " + sprite);
    o->Transform().anchoredPosition = at;
    o->Transform().rotation = rotation;
    o->Transform().SetSize({size, size});
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named(sprite);
    // A decoration that caught taps would get in the way of the traced outline of the drawing
    // beneath it.
    image->raycastTarget = false;
    return o;
}

// Small found things that gather on the drawn altar as the real one fills up.
void AddAltarFill(engine::SceneObject& altar) {
    struct Fill {
        const char* sprite;
        engine::Vec2 at;
    };
    constexpr Fill FILLS[] = {{"things/Altar_Shell", {-88, -68}},
                              {"things/Altar_PressedFlower", {-8, -68}},
                              {"things/Altar_Pebble", {82, -70}},
                              {"things/Altar_Feather", {-28, 0}}};
    // The controller receives the images in table order, the shell at index 0 and the feather at
    // 3, so reordering the rows changes which index each thing has.
    auto* fill = altar.AddComponent<AltarFillStateController>();
    for (const Fill& f : FILLS) fill->fillObjects.push_back(AddFillImage(altar, f.sprite, f.at, 26));
}

// Little stickers stuck around the drawn diary's label as the real one collects them.
void AddJournalFill(engine::SceneObject& journal) {
    struct Fill {
        const char* sprite;
        engine::Vec2 at;
        float rotation;
    };
    // Above and below the label and left of it, clear of the ribbon and the pencil.
    constexpr Fill FILLS[] = {{"journal/sticker_Hope", {-30, 23}, -8},     {"journal/sticker_Love", {-12, 23}, 6},
                              {"journal/sticker_Curiosity", {6, 23}, -4},  {"journal/sticker_Calm", {24, 23}, 10},
                              {"journal/sticker_Kindness", {-44, -16}, 7}, {"journal/sticker_Zest", {-26, -16}, -6},
                              {"journal/sticker_Gratitude", {-8, -16}, 4}, {"journal/sticker_Creativity", {10, -16}, -9},
                              {"journal/sticker_Bravery", {-38, 4}, 5}};
    // Stickers in the upper and lower rows stand 18 units apart and are 16 wide, which leaves
    // about two units between them before rotation. A larger size would make them overlap.
    auto* fill = journal.AddComponent<JournalFillStateController>();
    for (const Fill& f : FILLS) fill->fillObjects.push_back(AddFillImage(journal, f.sprite, f.at, 16, f.rotation));
}

// Turns one row into a finished object. The ID "books" gives the sprite "books/books", whose size
// becomes the object's size, and "books/books_highlight" for the glow. The children "Highlight"
// and "Shape" come from BuildWenloObject and are used without a null check, so those names must
// stay in step with it.
engine::SceneObject* BuildCareObject(BedroomBuilder& room, const CareObjectLayout& layout) {
    const std::string id = layout.id;
    const std::string sprite = id + "/" + id;
    engine::SceneObject* object = room.Add(
        BuildWenloObject(layout.name, id, {}, BedroomSpriteSize(sprite), engine::Color::White()), layout.centre,
        layout.sort);

    // The glow has the drawing's own size and lies just behind it.
    engine::SceneObject* highlight = object->Find("Highlight");
    highlight->Transform().Stretch();
    highlight->GetComponent<engine::Image>()->sprite = engine::Sprite::Named(sprite + "_highlight");
    // White keeps the glow picture's own colours; the flicker below changes only the alpha.
    highlight->GetComponent<engine::Image>()->color = engine::Color::White();
    // The glow breathes slowly while the object waits to be noticed.
    auto* breath = highlight->AddComponent<BedroomFlicker>();
    // The two waves add up to between -1 and 1, so the alpha runs from 0.85 * 0.82, about 0.70, to
    // 0.85 * 1.18, just over 1, which the flicker clamps to 1.
    breath->baseAlpha = 0.85f;
    breath->alphaWaver = 0.18f;
    // With no size change the glow's edge stays lined up with the drawing in front of it.
    breath->sizeWaver = 0;
    // The slower wave turns at 2.3 * 0.3 = 0.69 radians a second, so one breath takes about nine
    // seconds.
    breath->speed = 0.3f;
    // Taking the phase from the position gives objects at different x their own starting point:
    // 1.0 for the tarot, 6.72 for the moon.
    breath->phase = layout.centre.x / 100;

    engine::SceneObject* shape = object->Find("Shape");
    shape->GetComponent<engine::Image>()->sprite = engine::Sprite::Named(sprite);
    // The collider sits on the shape itself, because the outline's points are measured from the
    // centre of that picture.
    shape->AddComponent<engine::PolygonCollider2D>()->SetPoints(layout.tapShape);
    shape->AddComponent<Collider2DRaycastFilter>();

    // Extras come after the common setup, since the moon and the candle work on the shape and
    // highlight prepared above. An ID not named here keeps just the common parts.
    if (id == "altar") AddAltarFill(*object);
    if (id == "journal") AddJournalFill(*object);
    if (id == "moon") {
        // The plain "moon/moon" is the night picture, so only the day look needs a separate
        // suffix.
        ShowByDayAndNight(*shape, "moon/moon_day", "moon/moon");
        ShowByDayAndNight(*highlight, "moon/moon_highlight_day", "moon/moon_highlight");
    }
    if (id == "plantreading") AddPlantReadingFlower(*object);
    if (id == "candle") {
        // The light gets both images here but not its wall glow. BuildBedroomEffects hands that
        // over later by finding this component, so the care objects have to be built before the
        // effects.
        auto* light = object->AddComponent<BedroomCandleLight>();
        light->shape = shape->GetComponent<engine::Image>();
        light->highlight = highlight->GetComponent<engine::Image>();
    }

    auto* button = object->GetComponent<engine::Button>();
    SoftenPress(*button);
    // The handler captures nothing, so it depends on no object from this build. The audio manager
    // is looked up at each click, and without one the tap is simply silent.
    button->onClick
        .Subscribe([] {
            if (auto* audio = AudioManager::Instance()) audio->PlayMenuClick();
        })
        .Detach();
    return object;
}

// Stores a builder function in the definition; no game is created at this point.
void GiveMiniGame(DefinitionManager& definitions, const CareObjectLayout& layout,
                         engine::SceneObject* interactions) {
    WenloObjectDefinition* definition = definitions.FindWenloObjectDefinition(StringHash(layout.id));
    if (!definition) return;
    // An object whose own game has arrived keeps it.
    if (definition->miniGameTemplate) return;
    // The parent is set even if the lookup then finds nothing. Every ID in the present layout has
    // a builder, so the warning speaks up for a new row that was not also added to the mini-game
    // table.
    definition->miniGameParent = interactions;
    definition->miniGameTemplate = FindBedroomMiniGame(layout.id);
    if (!definition->miniGameTemplate) engine::LogWarning(std::string("Bedroom: no mini-game for ") + layout.id);
}

}  // namespace

std::vector<engine::SceneObject*> BuildBedroomCareObjects(BedroomBuilder& room, DefinitionManager& definitions,
                                                         engine::SceneObject* interactions) {
    std::vector<engine::SceneObject*> objects;
    for (const CareObjectLayout& layout : Layouts()) {
        // The list holds plain pointers to objects that were added to the room, so it does not own
        // them.
        objects.push_back(BuildCareObject(room, layout));
        GiveMiniGame(definitions, layout, interactions);
    }
    return objects;
}

}  // namespace wenlo
