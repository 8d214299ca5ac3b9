/*
 * Builds the showcase as one tree of scene objects under a "Demo" root. The DemoShowcase component
 * and its two audio sources are made first, because the sky, controls and footer builders store
 * pointers in that component and capture it in their listeners. From then on control runs from a
 * tap or a changed value through a listener into DemoShowcase, which plays sounds and changes the
 * moon, ring and status text. The root goes to the scene last, when the tree is complete.
 */
#include "showcase/DemoScene.h"

#include <memory>

#include "showcase/DemoShowcase.h"
#include "debug/CurvedText.h"
#include "debug/UILineRenderer.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SynthLibrary.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace wenlo {

using namespace engine;

namespace {

constexpr Color INK = Color(0.22f, 0.18f, 0.32f);
constexpr Color CREAM = Color(1.0f, 0.97f, 0.91f);
constexpr Color LILAC = Color(0.71f, 0.62f, 0.86f);

// Puts the art folder in front of the name: "moon" becomes "demo/moon".
Sprite Art(const char* name) { return Sprite::Named(std::string("demo/") + name); }

// A child placed by its centre, in canvas units from the parent's centre.
SceneObject* Place(SceneObject* parent, const char* name, Vec2 offset, Vec2 size) {
    SceneObject* o = parent->CreateChild(name);
    o->Transform().anchoredPosition = offset;
    o->Transform().SetSize(size);
    return o;
}

Image* AddImage(SceneObject* o, Sprite sprite, Color color = Color::White()) {
    auto* image = o->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    return image;
}

Text* AddText(SceneObject* o, const std::string& s, float size, Color color, TextAnchor anchor = TextAnchor::MiddleCenter) {
    auto* text = o->AddComponent<Text>();
    text->text = s;
    text->fontSize = size;
    text->color = color;
    text->alignment = anchor;
    return text;
}

Text* Label(SceneObject* parent, const char* name, Vec2 offset, Vec2 size, const std::string& s, float fontSize,
            Color color = CREAM, TextAnchor anchor = TextAnchor::MiddleCenter) {
    return AddText(Place(parent, name, offset, size), s, fontSize, color, anchor);
}

// Returns the button so that the caller can subscribe to its click. The caption is stretched over
// the button and so follows whatever size is given.
Button* MakeButton(SceneObject* parent, const char* name, Vec2 offset, Vec2 size, const std::string& caption) {
    SceneObject* o = Place(parent, name, offset, size);
    Image* face = AddImage(o, Art("panel"), CREAM);
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = face;
    SceneObject* label = o->CreateChild("Text");
    label->Transform().Stretch();
    AddText(label, caption, 32, INK);
    return button;
}

void BuildSky(SceneObject* demo, DemoShowcase* show) {
    SceneObject* sky = demo->CreateChild("Sky");
    sky->Transform().Stretch();
    // The background fills the whole root, so it is kept out of hit testing.
    AddImage(sky, Art("background"))->raycastTarget = false;

    Label(demo, "Title", {0, 610}, {700, 60}, "Wenlo engine showcase", 42);

    // The moon bobs gently; a tap spins it once, rings a chime and throws sparks.
    SceneObject* moon = Place(demo, "Moon", {0, 420}, {170, 170});
    // Stays a raycast target, unlike the decorations around it, because this picture is what a tap
    // on the moon hits.
    AddImage(moon, Art("moon"));
    auto* moonButton = moon->AddComponent<Button>();
    // No look of its own for hover or press; the moon's movement comes from the animator below.
    moonButton->transition = Selectable::Transition::None;
    // The showcase lives as long as the scene, so its listeners stay subscribed for good.
    moonButton->onClick.Subscribe([show] { show->TapMoon(); }).Detach();
    auto* animator = moon->AddComponent<Animator>();
    AnimationClip floatClip("Moon_Float", true);
    // The keys are absolute positions, so 420 repeats the moon's place above and both must change
    // together. The moon rises 16 units in two seconds and is back after four; equal first and
    // last keys let the loop run on without a jump.
    floatClip.Position("", {{0, {0, 420}}, {2, {0, 436}}, {4, {0, 420}}});
    floatClip.Rotation("", {{0, -4.0f}, {2, 4.0f}, {4, -4.0f}});
    // Not marked as looping: one full turn in 0.8 seconds, with the size peaking at 1.2 halfway. A
    // turn of 360 degrees ends looking as it began.
    AnimationClip spinClip("Moon_Spin");
    spinClip.Rotation("", {{0, 0.0f}, {0.8f, 360.0f}});
    spinClip.Scale("", {{0, {1, 1}}, {0.4f, {1.2f, 1.2f}}, {0.8f, {1, 1}}});
    animator->AddState("Float", floatClip);
    animator->AddState("Spin", spinClip);
    // The name must match the trigger that DemoShowcase::TapMoon sets; the transition can start
    // from whichever state is current.
    animator->AddAnyStateTransition("Spin").If("spin");
    // The way back needs no trigger: Float resumes once the spin has run to its end.
    animator->AddTransition("Spin", "Float").ExitTime(1);
    show->moonAnimator = animator;

    SceneObject* arc = Place(demo, "Curved Title", {0, 560}, {420, 50});
    auto* curved = arc->AddComponent<CurvedText>();
    curved->text = "calm things, one at a time";
    curved->fontSize = 30;
    curved->color = CREAM.WithAlpha(0.9f);
    curved->alignment = TextAnchor::MiddleCenter;
    curved->radius = 240;
    curved->curveAngle = 110;

    // A constellation: a line through a few stars.
    SceneObject* stars = Place(demo, "Constellation", {0, 270}, {700, 120});
    auto* line = stars->AddComponent<UILineRenderer>();
    // Measured from the centre of the constellation. The loop below places a star on each of these
    // same points, so a point added here gets its star too.
    line->points = {{-320, -30}, {-200, 35}, {-80, -10}, {40, 45}, {160, -25}, {310, 20}};
    line->lineThickness = 3;
    line->joinType = JoinType::Miter;
    line->color = Color::Hex(0xffe7a8, 0.6f);
    line->raycastTarget = false;
    for (size_t i = 0; i < line->points.size(); ++i) {
        SceneObject* star = Place(stars, "Star", line->points[i], {26, 26});
        AddImage(star, Art("sparkle"), Color::Hex(0xfff3c4))->raycastTarget = false;
    }

    SceneObject* sparks = Place(moon, "Moon Sparks", {0, 0}, {10, 10});
    auto* burst = sparks->AddComponent<ParticleSystem>();
    // With no start on awake and no looping, sparks appear only when TapMoon emits them.
    burst->playOnAwake = false;
    burst->looping = false;
    burst->emitOutwards = true;
    burst->shapeRadius = 30;
    burst->startSpeed = MinMaxFloat(120, 320);
    burst->startSize = MinMaxFloat(12, 30);
    burst->startLifetime = MinMaxFloat(0.8f, 1.6f);
    burst->startAngularVelocity = MinMaxFloat(-180, 180);
    // Alpha 0 at the end of life lets the sparks fade out instead of vanishing at once.
    burst->colorAtDeath = Color(1, 1, 1, 0);
    // The emitter is a child of the moon, so sparks start where the moon is at that moment. In
    // world space those already in flight do not turn or grow with its spin.
    burst->simulationSpace = ParticleSpace::World;
    burst->sprite = Art("sparkle");
    // Owned by DemoShowcase, whose Update keeps shifting its blend; the particle system only gets
    // a pointer to it.
    burst->material = &show->BurstMaterial();
    show->burst = burst;
}

void BuildControls(SceneObject* demo, DemoShowcase* show) {
    // Everything below sits on a faint card, drawn through a canvas group.
    SceneObject* card = Place(demo, "Controls", {0, -40}, {710, 520});
    AddImage(card, {}, Color(1, 1, 1, 0.10f))->raycastTarget = false;
    card->AddComponent<CanvasGroup>()->alpha = 0.97f;
    card->AddComponent<Canvas>()->sortingOrder = 1;

    MakeButton(card, "Bell Button", {-170, 190}, {300, 90}, "Ring a bell")->onClick.Subscribe([show] {
        show->RingBell();
    }).Detach();

    // Two toggles in a group: music on or off.
    auto* group = card->AddComponent<ToggleGroup>();
    const char* names[] = {"Music On", "Music Off"};
    for (int i = 0; i < 2; ++i) {
        // The two toggles stand at x 90 and 240. The float 90.0f makes the whole sum a float,
        // which the braces need, as they refuse to narrow an int variable.
        SceneObject* t = Place(card, names[i], {90.0f + 150 * i, 190}, {140, 70});
        Image* box = AddImage(Place(t, "Box", {-45, 0}, {52, 52}), Art("knob"), CREAM);
        Image* check = AddImage(Place(t, "Checkmark", {-45, 0}, {34, 34}), Art("check"), LILAC);
        // The checkmark lies over the box, so it stays out of hit testing and leaves the tap to
        // the toggle's own box.
        check->raycastTarget = false;
        Label(t, "Label", {25, 0}, {90, 60}, i == 0 ? "on" : "off", 30);
        auto* toggle = t->AddComponent<Toggle>();
        toggle->targetGraphic = box;
        toggle->graphic = check;
        toggle->SetGroup(group);
        // Set without notice, so building the scene makes no click. "On" as the start value agrees
        // with DemoShowcase::Start, which turns the music on.
        toggle->SetIsOnWithoutNotify(i == 0);
        // One listener is enough: choosing "off" makes the group switch this toggle off, which
        // reports false here. Listening to both would click and set the music twice for each
        // change.
        if (i == 0)
            toggle->onValueChanged.Subscribe([show](bool on) {
                show->Click();
                show->SetMusic(on);
            }).Detach();
    }

    // Volume.
    Label(card, "Volume Label", {-275, 90}, {140, 50}, "volume", 28, CREAM, TextAnchor::MiddleLeft);
    SceneObject* sliderObject = Place(card, "Volume", {50, 90}, {420, 36});
    AddImage(sliderObject, {}, Color(1, 1, 1, 0.25f));
    SceneObject* fill = sliderObject->CreateChild("Fill");
    // The slider moves the fill's anchors; its size is all anchors.
    fill->Transform().sizeDelta = {0, 0};
    AddImage(fill, {}, LILAC);
    SceneObject* handleArea = sliderObject->CreateChild("Handle Area");
    // The inset of 24 on each side is half the handle's width of 48, so the knob stays within the
    // track at both ends. It travels 420 - 48 = 372 units.
    handleArea->Transform().Stretch(24, 0, 24, 0);
    SceneObject* handle = handleArea->CreateChild("Handle");
    handle->Transform().SetSize({48, 48});
    Image* knob = AddImage(handle, Art("knob"), CREAM);
    auto* slider = sliderObject->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->targetGraphic = knob;
    // No listener hears this, so the start value stands in three places that must agree: here, in
    // the "80%" label and in the SetVolume call below.
    slider->SetValueWithoutNotify(0.8f);
    // Made before the listener, which captures the pointer to rewrite the text.
    Text* volumeValue = Label(card, "Volume Value", {305, 90}, {90, 50}, "80%", 28);
    slider->onValueChanged.Subscribe([show, volumeValue](float v) {
        show->SetVolume(v);
        // Adding 0.5 rounds to the nearest whole percent, since the cast cuts off the fraction:
        // 0.796 gives 80.1 and shows 80%, where the bare cast would show 79%.
        volumeValue->text = std::to_string(static_cast<int>(v * 100 + 0.5f)) + "%";
    }).Detach();
    show->SetVolume(0.8f);

    // Which music layer plays.
    SceneObject* dropObject = Place(card, "Layer", {-170, -10}, {300, 76});
    Image* dropFace = AddImage(dropObject, Art("panel"), CREAM);
    SceneObject* caption = dropObject->CreateChild("Label");
    caption->Transform().Stretch(24, 0, 24, 0);
    Text* captionText = AddText(caption, "", 30, INK, TextAnchor::MiddleLeft);
    auto* drop = dropObject->AddComponent<Dropdown>();
    drop->targetGraphic = dropFace;
    drop->captionText = captionText;
    // The position in this list is the layer number: SetLayer casts it straight to a MusicLayer
    // and accepts 0 to 3. A new or moved entry needs both to follow.
    drop->AddOptions({"main music", "thunder", "waves", "chimes"});
    drop->itemHeight = 64;
    drop->listColor = CREAM;
    drop->chosenItemColor = Color::Hex(0xe3d9f2);
    drop->onValueChanged.Subscribe([show](int layer) { show->SetLayer(layer); }).Detach();

    // A wish to type.
    SceneObject* fieldObject = Place(card, "Wish", {170, -10}, {300, 76});
    Image* fieldFace = AddImage(fieldObject, Art("panel"), Color(1, 1, 1, 0.9f));
    SceneObject* fieldText = fieldObject->CreateChild("Text");
    fieldText->Transform().Stretch(24, 0, 24, 0);
    Text* typed = AddText(fieldText, "", 28, INK, TextAnchor::MiddleLeft);
    SceneObject* placeholder = fieldObject->CreateChild("Placeholder");
    placeholder->Transform().Stretch(24, 0, 24, 0);
    Text* hint = AddText(placeholder, "type a wish...", 28, INK.WithAlpha(0.45f), TextAnchor::MiddleLeft);
    auto* field = fieldObject->AddComponent<InputField>();
    field->targetGraphic = fieldFace;
    field->textComponent = typed;
    field->placeholder = hint;
    field->characterLimit = 40;
    // Heard when editing ends, not at each letter, so a wish makes one pop and one status line.
    field->onEndEdit.Subscribe([show](const std::string& s) { show->Wish(s); }).Detach();

    // A strip of pictures that scrolls sideways, laid out by a grid.
    SceneObject* view = Place(card, "Gallery", {0, -165}, {680, 170});
    AddImage(view, {}, Color(0.1f, 0.08f, 0.2f, 0.35f));
    // Cuts off the pictures outside the view; the strip is 1940 units wide and the view only 680.
    view->AddComponent<RectMask2D>();
    SceneObject* content = view->CreateChild("Content");
    RectTransform& ct = content->Transform();
    // Anchored to the view's left edge over its full height, with the pivot on the left, so the
    // strip's width extends to the right.
    ct.anchorMin = {0, 0};
    ct.anchorMax = {0, 1};
    ct.pivot = {0, 0.5f};
    // Twelve cells of 140, each with a gap of 20, make 1920; the left padding of 20 brings it to
    // 1940. The gap counted after the last cell leaves the same margin on the right. The 12 must
    // match the loop below. Height 0 means that the anchors alone set it.
    ct.sizeDelta = {12 * 160.0f + 20, 0};
    auto* grid = content->AddComponent<GridLayout>();
    grid->cellSize = {140, 140};
    grid->spacing = {20, 0};
    grid->padding.left = 20;
    // Centres the row: (170 - 140) / 2 = 15.
    grid->padding.top = 15;
    grid->constraint = GridLayout::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    for (int i = 0; i < 12; ++i) {
        SceneObject* cell = content->CreateChild("Picture " + std::to_string(i));
        // The pictures repeat in threes: a flower, a cat, a flower tinted blue. The cats are
        // numbers 1, 4, 7 and 10.
        bool cat = i % 3 == 1;
        Image* picture = AddImage(cell, Art(cat ? "cat" : "flower"));
        picture->preserveAspect = true;
        if (i % 3 == 2) picture->color = Color::Hex(0xc9e8ff);
        // Every other cat looks the other way.
        if (cat && (i / 3) % 2 == 0) cell->Transform().localScale = {-1, 1};
    }
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    // Sideways only; the strip is exactly as high as the view.
    scroll->vertical = false;
}

void BuildFooter(SceneObject* demo, DemoShowcase* show) {
    // A picture painted in code, inside a ring that fills and empties.
    SceneObject* ringObject = Place(demo, "Ring", {-230, -455}, {170, 170});
    Image* ring = AddImage(ringObject, Art("knob"), Color::Hex(0xffd6a5));
    // The filled type is what makes fillAmount count, and DemoShowcase::Update moves that between
    // empty and full.
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = 2;
    ring->raycastTarget = false;
    show->ring = ring;
    // 130 inside 170 leaves a band 20 units wide on each side, where the ring shows.
    SceneObject* rippleObject = Place(ringObject, "Ripple", {0, 0}, {130, 130});
    Image* ripple = AddImage(rippleObject, {});
    // Points at the texture that DemoShowcase owns and repaints in place, so it is set once and
    // never swapped.
    ripple->sprite.texture = &show->RippleTexture();
    ripple->raycastTarget = false;
    show->ripple = ripple;

    // Kept by the showcase, which replaces this text when a bell rings or a wish is made.
    show->status = Label(demo, "Status", {110, -420}, {460, 60}, "Tap the moon, or ring a bell", 30, CREAM,
                         TextAnchor::MiddleCenter);
    Label(demo, "Hint", {110, -480}, {460, 50}, "F11 full screen  \xc2\xb7  Esc back", 24, CREAM.WithAlpha(0.7f));

    // Motes drifting up from the hills.
    SceneObject* motes = Place(demo, "Motes", {0, -620}, {10, 10});
    auto* ps = motes->AddComponent<ParticleSystem>();
    // A fixed seed, so the motes do not depend on a random start.
    ps->randomSeed = 7;
    ps->shapeRadius = 360;
    ps->spreadAngle = 50;
    ps->startSpeed = MinMaxFloat(25, 70);
    ps->startSize = MinMaxFloat(6, 18);
    ps->startLifetime = MinMaxFloat(6, 10);
    // At 14 a second, each living 6 to 10 seconds, the air settles at roughly 14 * 8 = 112 motes.
    ps->rateOverTime = MinMaxFloat(14);
    ps->startColor = MinMaxColor(Color::Hex(0xffe7b0), Color::Hex(0xffc4dd));
    ps->colorAtBirth = Color(1, 1, 1, 0.9f);
    ps->colorAtDeath = Color(1, 1, 1, 0);
    ps->simulationSpace = ParticleSpace::World;
    // Static because the particle system holds a bare pointer: a local would be gone when this
    // function returns. It is made on the first call and shared by any later one.
    static Material additive(MaterialKind::Additive, "Motes");
    ps->material = &additive;
    // Start with the air already full of them.
    ps->Emit(60);
}

}  // namespace

void BuildDemoScene(Scene& scene) {
    auto demo = std::make_unique<SceneObject>("Demo");
    demo->Transform().Stretch();
    // Comes before the builders, since all three write into it or capture it.
    auto* show = demo->AddComponent<DemoShowcase>();
    demo->CreateChild("EventSystem")->AddComponent<EventSystem>();

    SceneObject* speakers = demo->CreateChild("Speakers");
    show->effects = speakers->AddComponent<AudioSource>();
    // The music has a source of its own, so stopping it or changing its clip leaves the effects
    // alone.
    show->music = speakers->CreateChild("Music")->AddComponent<AudioSource>();
    // Only prepared here; DemoShowcase::Start sets it playing.
    show->music->SetClip(SynthLibrary::Music(synth::MusicLayer::Main));
    show->music->SetLoop(true);
    show->music->SetVolume(0.6f);

    BuildSky(demo.get(), show);
    BuildControls(demo.get(), show);
    BuildFooter(demo.get(), show);
    // Hands the tree over to the scene. The objects themselves do not move, so the pointers kept
    // in the showcase and its listeners stay valid, but demo is empty afterwards.
    scene.Add(std::move(demo));
}

}  // namespace wenlo
