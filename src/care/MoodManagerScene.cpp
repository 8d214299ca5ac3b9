#include "care/MoodManagerScene.h"

#include <string>

#include "care/Bloom.h"
#include "care/MoodManager.h"
#include "platform/SceneObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace wenlo {

namespace {

struct PoseLook {
    const char* level;
    // The pictures' name stem: "companion/<art>_<n>_body" and "_face".
    const char* art;
    int count;
};

// The companion's skin colour until the saved one is painted on.
constexpr engine::Color DEFAULT_SKIN = engine::Color::Hex(0x592C1E);
// Canvas units of every pose picture.
constexpr float POSE_SIZE = 320;

// One pose: the body, tinted with the skin colour, and the face over it, never tinted.
void AddPose(engine::SceneObject& parent, const PoseLook& look, int variant,
             std::vector<engine::SceneObject*>& list) {
    const std::string stem = std::string("companion/") + look.art + "_" + std::to_string(variant + 1);
    engine::SceneObject* pose = parent.CreateChild(std::string(look.level) + "Pose" + std::to_string(variant));
    pose->Transform().Stretch();
    auto* body = pose->AddComponent<engine::Image>();
    body->sprite = engine::Sprite::Named(stem + "_body");
    body->color = DEFAULT_SKIN;
    body->raycastTarget = false;
    engine::SceneObject* face = pose->CreateChild("Face");
    face->Transform().Stretch();
    auto* faceImage = face->AddComponent<engine::Image>();
    faceImage->sprite = engine::Sprite::Named(stem + "_face");
    faceImage->raycastTarget = false;
    pose->SetActive(false);
    list.push_back(pose);
}

}  // namespace

MoodManager* AddMoodManager(engine::SceneObject& owner, engine::SceneObject* moodBar) {
    auto* moodManager = owner.AddComponent<MoodManager>();
    moodManager->bloom = owner.AddComponent<Bloom>();
    moodManager->moodBar = moodBar;

    engine::SceneObject* dust = owner.CreateChild("Dust");
    dust->Transform().Stretch();
    auto* particles = dust->AddComponent<engine::ParticleSystem>();
    // Slow motes drifting in the room's light; the mood sets how much they shine.
    particles->sprite = engine::Sprite::Named("fx/dust");
    particles->rateOverTime = engine::MinMaxFloat(3);
    particles->startLifetime = engine::MinMaxFloat(8, 14);
    particles->startSpeed = engine::MinMaxFloat(6, 16);
    particles->startSize = engine::MinMaxFloat(6, 14);
    particles->shapeRadius = 420;
    particles->spreadAngle = 360;
    particles->maxParticles = 60;
    particles->startColor = engine::MinMaxColor(engine::Color::Hex(0xFFF1CF));
    particles->colorAtDeath = engine::Color(1, 1, 1, 0);
    moodManager->dust = dust;
    return moodManager;
}

engine::SceneObject* BuildCompanionPoses(engine::SceneObject& parent, MoodManager& moodManager) {
    engine::SceneObject* poses = parent.CreateChild("CompanionPoses");
    poses->Transform().SetSize({POSE_SIZE, POSE_SIZE});
    // A very good mood has a third pose: the companion cheers now and then.
    const PoseLook looks[] = {
        {"VeryGoodMood", "verygood", 3}, {"GoodMood", "good", 2}, {"NeutralMood", "neutral", 2},
        {"BadMood", "bad", 2},           {"VeryBadMood", "verybad", 2},
    };
    std::vector<engine::SceneObject*>* lists[] = {
        &moodManager.veryGoodMoodCharacterPoses, &moodManager.goodMoodCharacterPoses,
        &moodManager.neutralMoodCharacterPoses, &moodManager.badMoodCharacterPoses,
        &moodManager.veryBadMoodCharacterPoses,
    };
    for (int level = 0; level < 5; ++level)
        for (int variant = 0; variant < looks[level].count; ++variant)
            AddPose(*poses, looks[level], variant, *lists[level]);
    return poses;
}

}  // namespace wenlo
