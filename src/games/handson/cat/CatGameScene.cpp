/*
 * Builds the cat round as a scene tree in code and hands its parts to the game component.
 * BuildCatGame makes the frame, puts CatGame on the interaction object and then lets the builders
 * fill that component's pointers as they create the body, head, whiskers, paws and tongue. Touch
 * flows from small trigger boxes, each carrying a reactor kind, to the game, which answers by
 * setting animator parameters; the states and transitions that turn those parameters into movement
 * are laid down here. Parameter names, child names and list order must therefore agree between the
 * builders and the game's code.
 */
#include "games/handson/cat/CatGameScene.h"

#include <string>
#include <vector>

#include "audio/HeartBeatSyncController.h"
#include "debug/ImagePulse.h"
#include "games/MiniGameSceneParts.h"
#include "games/handson/HandsOnSounds.h"
#include "games/handson/cat/CatGame.h"
#include "games/handson/cat/CatKeyboardPlay.h"
#include "games/handson/cat/CatLooks.h"
#include "games/handson/cat/CatPartingFurController.h"
#include "games/handson/cat/CatReactionCollider.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardPointer.h"
#include "platform/ui/RectMask2D.h"

namespace wenlo {

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// The head's place in the cat: the middle of the rectangle the finger steers it in.
constexpr Vec2 HEAD_ORIGIN{0, 65};
constexpr Vec2 EYE_SIZE{124, 104};

// The parent owns the new part; the returned pointer is for wiring only. Positions are relative to
// the parent, so a part moves along with whatever holds it.
SceneObject* Part(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    SceneObject* o = parent.CreateChild(name);
    o->Transform().anchoredPosition = position;
    o->Transform().SetSize(size);
    return o;
}

template <class Collider>
Collider* Trigger(SceneObject& object) {
    auto* collider = object.AddComponent<Collider>();
    collider->isTrigger = true;
    return collider;
}

// Makes an unseen touch area as a part of its own, with a box as large as the part. The id is
// needed only where several reactors share a kind, as the whiskers do; there it is the index into
// the game's list.
void React(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size, CatGame* game, CatReactor reactor,
           int id = 0) {
    SceneObject* o = Part(parent, name, position, size);
    Trigger<engine::BoxCollider2D>(*o)->size = size;
    auto* collider = o->AddComponent<CatReactionCollider>();
    collider->game = game;
    collider->reactor = reactor;
    collider->reactorId = id;
}

// How far the lid has come down over an eye, in canvas units, for the share it covers (0 open,
// 1 shut). The eye shows through an opening whose top edge comes down with the lid, so the fur
// above is the head's own, whatever its shade.
float LidDrop(float covered) { return covered * EYE_SIZE.y; }

// Moves the masked opening down and its content up by the same amount, so the eye picture stands
// still while the opening's top edge passes over it. At a share of 0.4 the drop is 41.6: the
// opening goes to -41.6, the content to +41.6, and the lash to 52 - 41.6 + 16 = 26.4.
void KeyLid(AnimationClip& clip, std::vector<std::pair<float, float>> covered, float tilt) {
    std::vector<std::pair<float, Vec2>> opening, content, lash;
    std::vector<std::pair<float, float>> turn;
    for (auto [time, share] : covered) {
        const float drop = LidDrop(share);
        opening.push_back({time, {0, -drop}});
        content.push_back({time, {0, drop}});
        // The lash's lowest point rides on the opening's top edge.
        lash.push_back({time, {0, EYE_SIZE.y / 2 - drop + 16}});
        turn.push_back({time, tilt});
    }
    clip.Position("Opening", opening);
    clip.Position("Opening/Content", content);
    clip.Position("Lash", lash);
    clip.Rotation("Lash", turn);
}

// `tilt` degrees raise the lash at the inner corner: a sad eye.
AnimationClip LidClip(const std::string& name, float covered, float tilt = 0) {
    AnimationClip clip(name);
    // Two equal keys hold one pose over 0.15 seconds.
    KeyLid(clip, {{0, covered}, {0.15f, covered}}, tilt);
    return clip;
}

// Eyes: a lid per mood level, squints for a touch on or beside the eye, a blink, and a shut eye
// for the goodbye.
Animator* BuildEye(SceneObject& head, const std::string& name, Vec2 position, CatGame& game) {
    SceneObject* eye = Part(head, name, position, EYE_SIZE);
    // The clips find their targets by path, so the names Opening, Content and Lash must stay as
    // KeyLid spells them, with Content inside Opening.
    SceneObject* opening = Part(*eye, "Opening", {0, 0}, EYE_SIZE);
    opening->AddComponent<engine::RectMask2D>();
    SceneObject* content = Part(*opening, "Content", {0, 0}, EYE_SIZE);
    AddPicture(*content, "White", "cat/eye_white", {0, 0}, EYE_SIZE);
    // Only the iris goes into eyeImages, so white and pupil stay out of the game's list. The left
    // eye is built first and becomes entry 0.
    game.eyeImages.push_back(AddPicture(*content, "Iris", "cat/eye_iris", {0, -2}, {84, 84}));
    AddPicture(*content, "Pupil", "cat/eye_pupil", {0, -2}, {36, 72});
    // The lash hangs on the eye and not on the opening, where the mask would cut it off. It starts
    // at the place KeyLid gives for a share of 0.
    AddPicture(*eye, "Lash", "cat/eye_lash", {0, EYE_SIZE.y / 2 + 16}, {140, 40});

    auto* a = eye->AddComponent<Animator>();
    // Indexed by moodLevel, 0 being the saddest. The lid rises step by step up to level 3, then
    // comes down again to 0.28 at level 4.
    const float moodCover[5] = {0.4f, 0.3f, 0.2f, 0.1f, 0.28f};
    const float moodTilt[5] = {16, 9, 0, 0, 0};
    // The inner corner is the right one of the left eye.
    const float side = position.x < 0 ? 1.0f : -1.0f;
    std::vector<std::string> moods;
    for (int level = 0; level < 5; ++level) {
        moods.push_back("Mood" + std::to_string(level));
        // The side factor mirrors the tilt: at level 0 the left eye's lash turns by 16 degrees and
        // the right one's by -16.
        a->AddState(moods.back(), LidClip(moods.back(), moodCover[level], side * moodTilt[level]));
    }
    // Matches the moodLevel default of 2 below, so a fresh eye starts in the state its parameter
    // asks for.
    a->SetDefaultState("Mood2");
    a->AddState("Squint", LidClip("Squint", 0.78f));
    a->AddState("HalfSquint", LidClip("HalfSquint", 0.55f));
    AnimationClip blink("Blink");
    // Starts and ends at 0.2, the cover of Mood2. The lid falls in 0.07 seconds, stays shut until
    // 0.12 and is up again at 0.26.
    KeyLid(blink, {{0, 0.2f}, {0.07f, 1}, {0.12f, 1}, {0.26f, 0.2f}}, 0);
    a->AddState("Blink", blink);
    a->AddState("Closed", LidClip("Closed", 1));
    for (const char* p : {"doBlink", "reactMainEye", "reactSecondaryEye"}) a->AddParameter(p, Animator::ParameterType::Bool);
    a->AddParameter("moodLevel", Animator::ParameterType::Int, 2);

    a->AddAnyStateTransition("Blink").If("doBlink");
    // A blink whose flag is still set goes over to the shut eye. Taken as a share of the 0.26
    // second clip, 0.3 falls at about 0.08 seconds, while the lid is fully down, so the change
    // does not show.
    a->AddTransition("Blink", "Closed").If("doBlink").ExitTime(0.3f);
    // Blink and Closed are left out of this list, so a touch cannot pull the eye out of a blink or
    // open a shut eye.
    std::vector<std::string> open = moods;
    open.push_back("Squint");
    open.push_back("HalfSquint");
    for (const std::string& from : open) {
        if (from != "Squint") a->AddTransition(from, "Squint").If("reactMainEye");
        // The main squint wins when both flags are set. Once it is released with the secondary
        // flag still up, the eye eases from Squint to HalfSquint.
        if (from != "HalfSquint") a->AddTransition(from, "HalfSquint").If("reactSecondaryEye").IfNot("reactMainEye");
    }
    for (int level = 0; level < 5; ++level) {
        for (const std::string& from : open) {
            if (from == moods[level]) continue;
            // Needs both touch flags down, so a mood change during a touch waits; on release the
            // eye goes straight to the level that holds by then.
            a->AddTransition(from, moods[level])
                .Equals("moodLevel", level)
                .IfNot("reactMainEye")
                .IfNot("reactSecondaryEye");
        }
        // A blink plays to its end, while the shut eye below opens as soon as the flag falls. Both
        // pick their target by the current moodLevel, so a mood that changed behind the lid shows
        // on opening.
        a->AddTransition("Blink", moods[level]).Equals("moodLevel", level).IfNot("doBlink").ExitTime(1);
        a->AddTransition("Closed", moods[level]).Equals("moodLevel", level).IfNot("doBlink");
    }
    return a;
}

Animator* BuildWhisker(SceneObject& whiskers, const std::string& name, Vec2 position, bool left, float angle,
                       CatGame& game, int id) {
    SceneObject* w = Part(whiskers, name, position, {190, 16});
    // The pivot sits at the end nearest the nose, so the whisker swings from its root.
    w->Transform().pivot = {left ? 1.0f : 0.0f, 0.5f};
    w->Transform().rotation = angle;
    auto* image = w->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named("cat/whisker");
    image->raycastTarget = false;
    auto* a = w->AddComponent<Animator>();
    AnimationClip idle("Idle", true);
    // Keys are whole angles and not offsets, so the resting angle is added to each; without it the
    // whiskers would all lie flat.
    idle.Rotation("", {{0, angle}, {1.6f, angle + 2.5f}, {3.2f, angle}});
    AnimationClip twitch("React", true);
    const float flick = left ? -9.0f : 9.0f;
    // A flick one way, a third of it back past rest, then rest. A left whisker resting at -10 goes
    // to -19, then -7, then -10.
    twitch.Rotation("", {{0, angle}, {0.07f, angle + flick}, {0.16f, angle - flick / 3}, {0.3f, angle}});
    a->AddState("Idle", idle);
    a->AddState("React", twitch);
    a->AddParameter("react", Animator::ParameterType::Bool);
    a->AddTransition("Idle", "React").If("react");
    // The exit time lets a running twitch finish, so even a brief brush shows a whole flick.
    a->AddTransition("React", "Idle").IfNot("react").ExitTime(1);
    // The touch area is a child of the whisker and turns with it; at 26 high against 16 it is
    // easier to hit than the picture.
    React(*w, "React " + name, {0, 0}, {180, 26}, &game,
          left ? CatReactor::WhiskerLeft : CatReactor::WhiskerRight, id);
    return a;
}

void BuildPaw(SceneObject& cat, const std::string& name, Vec2 position, CatGame& game, int index) {
    SceneObject* paw = Part(cat, name, position, {150, 120});
    // The clips move this inner pad, while the touch area hangs on the paw itself, so the area
    // under the finger stays still as the paw kneads.
    SceneObject* pad = Part(*paw, "Pad", {0, 0}, {150, 120});
    auto* image = pad->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named("cat/paw");
    image->raycastTarget = false;
    auto* a = paw->AddComponent<Animator>();
    // Half a beat pressing down, half a beat lifting: the heartbeat sets the pace.
    AnimationClip knead("Knead", true);
    const float phase = index == 0 ? 0.0f : 0.5f;
    knead.Position("Pad", {{0, {0, 14 * phase}}, {0.5f, {0, 14 * (1 - phase)}}, {1, {0, 14 * phase}}});
    knead.Scale("Pad", {{0, {1, 1}}, {0.5f, {1.04f, 0.95f}}, {1, {1, 1}}});
    AnimationClip still("Pause");
    still.Position("Pad", {{0, {0, 0}}});
    a->AddState("Knead", knead);
    a->AddState("Pause", still);
    a->AddParameter("pauseThisPaw", Animator::ParameterType::Bool);
    a->AddParameter("pauseOtherPaw", Animator::ParameterType::Bool);
    a->AddTransition("Knead", "Pause").If("pauseThisPaw");
    a->AddTransition("Pause", "Knead").IfNot("pauseThisPaw");
    auto* sync = paw->AddComponent<HeartBeatSyncController>();
    // Index 0 is the left paw in both arrays; OnReact relies on that order to tell the touched paw
    // from the other.
    game.paws[index] = sync;
    game.pawAnimators[index] = a;
    React(*paw, "React " + name, {0, 0}, {150, 120}, &game, index == 0 ? CatReactor::PawLeft : CatReactor::PawRight);
}

Animator* BuildTongue(SceneObject& head) {
    SceneObject* tongue = Part(head, "Tongue", {0, -118}, {60, 70});
    SceneObject* tip = Part(*tongue, "Tip", {0, 0}, {60, 70});
    auto* image = tip->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named("cat/tongue");
    image->raycastTarget = false;
    auto* a = tongue->AddComponent<Animator>();
    AnimationClip out("Out");
    // The tip starts 26 units up and slides down into place, fading in over the first 0.1 seconds.
    out.Position("Tip", {{0, {0, 26}}, {0.3f, {0, 0}}});
    out.Alpha("Tip", {{0, 0}, {0.1f, 1}});
    AnimationClip retract("Retract");
    retract.Position("Tip", {{0, {0, 0}}, {0.3f, {0, 26}}});
    // The fade waits for the last 0.1 seconds, so the tongue is seen sliding up before it
    // vanishes.
    retract.Alpha("Tip", {{0.2f, 1}, {0.3f, 0}});
    AnimationClip lick("Lick", true);
    lick.Position("Tip", {{0, {0, 0}}, {0.15f, {0, -8}}, {0.3f, {0, 0}}});
    lick.Rotation("Tip", {{0, 0}, {0.15f, 8}, {0.3f, 0}});
    a->AddState("Out", out);
    a->AddState("Retract", retract);
    a->AddState("Lick", lick);
    a->AddParameter("retract", Animator::ParameterType::Bool);
    a->AddParameter("react", Animator::ParameterType::Bool);
    a->AddTransition("Out", "Retract").If("retract");
    // There is no exit time here: a falling mood breaks off a lick at once, while a released touch
    // lets it finish.
    a->AddTransition("Lick", "Retract").If("retract");
    a->AddTransition("Retract", "Out").IfNot("retract");
    a->AddTransition("Out", "Lick").If("react").IfNot("retract");
    a->AddTransition("Lick", "Out").IfNot("react").ExitTime(1);
    // UpdateMood wakes the tongue on the first very good mood; until then its touches are ignored.
    tongue->SetActive(false);
    return a;
}

// A fan of strands that lean apart while the finger rests in the fur.
std::unique_ptr<SceneObject> BuildPartingFur(float spread) {
    auto fur = std::make_unique<SceneObject>("Parting Fur");
    fur->Transform().SetSize({80, 80});
    // Starts invisible; only the Part clip brings the parting up.
    AddPicture(*fur, "Parting", "cat/fur_parting", {0, -4}, {70, 40})->color.a = 0;
    auto* a = fur->AddComponent<Animator>();
    AnimationClip rest("Rest");
    AnimationClip part("Part");
    rest.Alpha("Parting", {{0, 0}, {0.2f, 0}});
    part.Alpha("Parting", {{0, 0}, {0.2f, 1}});
    // One factor per strand sets its place and its lean. The first strand, -1.5, rests at x -18
    // turned -6 degrees; parted with a spread of 22 it stands at x -33 turned 33 degrees.
    const float angles[4] = {-1.5f, -0.5f, 0.5f, 1.5f};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Strand " + std::to_string(i);
        AddPicture(*fur, name, "cat/fur_strand", {angles[i] * 12, 6}, {20, 58});
        const float lean = -angles[i] * spread;
        // Each clip begins in the pose where the other ends, so going back and forth joins up
        // without a jump.
        rest.Rotation(name, {{0, lean}, {0.2f, angles[i] * 4}});
        part.Rotation(name, {{0, angles[i] * 4}, {0.2f, lean}});
        rest.Position(name, {{0, {angles[i] * 22, 6}}, {0.2f, {angles[i] * 12, 6}}});
        part.Position(name, {{0, {angles[i] * 12, 6}}, {0.2f, {angles[i] * 22, 6}}});
    }
    a->AddState("Rest", rest);
    a->AddState("Part", part);
    a->AddParameter("react", Animator::ParameterType::Bool);
    a->AddTransition("Rest", "Part").If("react");
    a->AddTransition("Part", "Rest").IfNot("react");
    auto* controller = fur->AddComponent<CatPartingFurController>();
    controller->sprites.push_back(a);
    controller->delayAfterMovingFinger = 0.25f;
    return fur;
}

void BuildHead(SceneObject& cat, CatGame& game) {
    SceneObject* head = Part(cat, "Head", HEAD_ORIGIN, {520, 460});
    auto* image = head->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named("cat/head");
    image->raycastTarget = false;
    game.catHead = head;
    // The tongue and the touch areas below are children of the head, so they stay on the face as
    // it follows the finger.
    game.tongue = BuildTongue(*head);
    AddPicture(*head, "Nose", "cat/nose", {0, -68}, {120, 90});
    game.eyeLeft = BuildEye(*head, "Eye Left", {-105, 25}, game);
    game.eyeRight = BuildEye(*head, "Eye Right", {105, 25}, game);
    // The eye areas end at x -50 and 50, and the middle one spans -40 to 40. The finger's circle
    // of radius 16 can bridge the gap: centred at x -45 it covers -61 to -29 and touches two areas
    // at once, which OnReleaseReact has to allow for.
    React(*head, "React Eye Left", {-105, 25}, {110, 90}, &game, CatReactor::EyeLeft);
    React(*head, "React Eye Right", {105, 25}, {110, 90}, &game, CatReactor::EyeRight);
    React(*head, "React Eye Mid", {0, 30}, {80, 70}, &game, CatReactor::EyeMid);
    React(*head, "React Tongue", {0, -118}, {90, 70}, &game, CatReactor::Tongue);
    React(*head, "React Fur Forehead", {0, 150}, {260, 110}, &game, CatReactor::PartingFur);
}

void BuildWhiskers(SceneObject& cat, CatGame& game) {
    // Shares the head's place and size but is its own object, so the game can shift whiskers and
    // head by different amounts.
    SceneObject* whiskers = Part(cat, "Whiskers", HEAD_ORIGIN, {520, 460});
    game.catWhiskersParent = whiskers;
    const float angles[3] = {-10, 0, 10};
    for (int i = 0; i < 3; ++i) {
        const float y = -60.0f - 11.0f * i;
        // The loop index doubles as reactor id, so the whiskers must be added in this order for a
        // touch to twitch the right one. The three sit at y -60, -71 and -82, and the right side
        // takes the angles negated.
        game.whiskersLeft.push_back(BuildWhisker(*whiskers, "Whisker Left " + std::to_string(i), {-92, y}, true,
                                                 angles[i], game, i));
        game.whiskersRight.push_back(BuildWhisker(*whiskers, "Whisker Right " + std::to_string(i), {92, y}, false,
                                                  -angles[i], game, i));
    }
}

void BuildCat(SceneObject& panel, CatGame& game) {
    SceneObject* cat = Part(panel, "Cat", {0, -110}, {720, 980});
    game.catCollider = Trigger<engine::PolygonCollider2D>(*cat);
    static_cast<engine::PolygonCollider2D*>(game.catCollider)
        ->SetPoints({{-300, -520}, {300, -520}, {290, -200}, {245, 20}, {238, 120}, {200, 230}, {202, 275},
                     {110, 300}, {-110, 300}, {-202, 275}, {-200, 230}, {-238, 120}, {-245, 20}, {-290, -200}});

    // Both glows start with no alpha and stay unseen until the game colours them.
    game.moodFeedback = AddPicture(*cat, "MoodFeedback", "fx/glow", {0, 40}, {980, 980}, Color::Clear());
    game.moodFeedbackPulse = game.moodFeedback->Owner()->AddComponent<ImagePulse>();
    game.boostMoodFeedback =
        AddPicture(*cat, "BoostMoodFeedback", "fx/glow", {0, 40}, {1100, 1100}, Color::Hex(0xF8DC97, 0));

    AddPicture(*cat, "Body", "cat/body", {0, -250}, {640, 540});
    // This fur area hangs on the cat and keeps its place, unlike the forehead's, which travels
    // with the head.
    React(*cat, "React Fur Chest", {0, -330}, {240, 200}, &game, CatReactor::PartingFur);
    SceneObject* collar = Part(*cat, "Collar", {0, -160}, {340, 70});
    game.collar = collar->AddComponent<engine::Image>();
    game.collar->sprite = engine::Sprite::Named("cat/collar");
    game.collar->raycastTarget = false;
    game.catCollar = collar;
    // As a child of the collar the trinket moves with it, so the game needs to shift only the
    // collar.
    game.trinket = AddPicture(*collar, "Trinket", "cat/trinket_bell", {0, -48}, {72, 80});
    BuildPaw(*cat, "Paw Left", {-150, -440}, game, 0);
    BuildPaw(*cat, "Paw Right", {150, -440}, game, 1);
    BuildHead(*cat, game);
    BuildWhiskers(*cat, game);

    // Lies at the cat's origin with the cat's size, so a point in the cat's space is the same
    // point in the holder.
    game.furParticleHolder = Part(*cat, "Fur Particle Holder", {0, 0}, {720, 980});
    // The game calls one of these for each new fur; every call builds a separate object, the
    // second kind with strands that lean further.
    game.partingFurs = {[] { return BuildPartingFur(22); }, [] { return BuildPartingFur(34); }};

    SceneObject* toucher = Part(*cat, "CatToucher", {0, 0}, {32, 32});
    Trigger<engine::CircleCollider2D>(*toucher)->radius = 16;
    // The finger's circle starts switched off, so nothing counts as touched before the game turns
    // it on.
    toucher->SetActive(false);
    game.catToucher = toucher;
}

engine::ParticleSystem* BuildParticles(SceneObject& panel) {
    SceneObject* o = Part(panel, "Mood Particles", {0, 0}, {10, 10});
    auto* p = o->AddComponent<engine::ParticleSystem>();
    // World space leaves particles where they were born, which makes a trail as the emitter moves
    // with the finger.
    p->simulationSpace = engine::ParticleSpace::World;
    p->playOnAwake = true;
    // The system emits nothing by itself; particles come when the game asks. At the game's default
    // of 3 a second and at most 1.6 seconds of life about 5 are alive, far below the limit of 64.
    p->rateOverTime = engine::MinMaxFloat{0};
    p->startLifetime = engine::MinMaxFloat{1.1f, 1.6f};
    p->startSpeed = engine::MinMaxFloat{40, 80};
    p->startSize = engine::MinMaxFloat{22, 34};
    p->spreadAngle = 70;
    p->direction = {0, 1};
    p->colorAtDeath = Color{1, 1, 1, 0};
    p->sizeAtDeath = 0.4f;
    p->maxParticles = 64;
    p->sprite = engine::Sprite::Named("fx/sparkle");
    return p;
}

// The five-value lists run from the happiest mood to the saddest. For the decay this means that a
// bar of 5 seconds empties in 10 seconds at 0.5 but in 2.5 seconds at 2.0.
void SetTuning(CatGame& game) {
    game.purrSound = HandsOnSounds::Purr();
    game.furSound = HandsOnSounds::FurRustle();
    game.furVolume = 0.6f;
    game.purrVolume = {0.9f, 0.85f, 0.8f, 0.7f, 0.65f};
    // A sad cat forgets the stroking sooner.
    game.purrDecay = {0.5f, 0.7f, 1.0f, 1.5f, 2.0f};
    // A sad cat kneads more: it comforts itself.
    game.heartbeatFactorPerMood = {0.5f, 0.6f, 0.8f, 1.0f, 1.2f};
}

}  // namespace

// The caller owns the returned tree, and the tree owns everything the pointers in here refer to.
std::unique_ptr<engine::SceneObject> BuildCatGame() {
    auto root = std::make_unique<SceneObject>("CatGame");
    root->Transform().Stretch();
    MiniGameFrame frame =
        BuildMiniGameFrame(*root, "Cat", WenloMiniGameId::Cat, {.sprite = "cat/background", .vignette = true});
    auto* game = frame.interaction->AddComponent<CatGame>();
    game->host = frame.host;
    game->definition = CatLooks::Definition();
    SetTuning(*game);
    BuildCat(*frame.panel, *game);
    game->particles = BuildParticles(*frame.panel);
    // The handler holds a plain pointer to the game; button and game belong to the same tree, so
    // they share its life.
    AddCloseButton(*frame.panel, "CatCloseButton", [game] { game->OnCloseButton(); });
    auto* keys = frame.interaction->AddComponent<CatKeyboardPlay>();
    keys->game = game;
    keys->pointer = frame.interaction->AddComponent<engine::KeyboardPointer>();
    keys->pointer->hint = CatKeyboardPlay::HINT;
    // Over the cat's head, clear of its paws, and under the mood bar's foot at the largest text.
    keys->pointer->hintPosition = {375, 845};
    // Read after BuildCat, which sets the collider; the keyboard's reach is then the cat object
    // itself.
    keys->reach = game->catCollider ? game->catCollider->Owner() : nullptr;
    CatLooks::AddToCatalogue();
    // The interaction object is handed over inactive, with its wiring complete, so the components
    // on it run only once it is activated.
    frame.interaction->SetActive(false);
    return root;
}

}  // namespace wenlo
