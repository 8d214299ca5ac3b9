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
    engine::Color body;
    // Canvas units: a low mood slumps.
    float height;
};

void AddPose(engine::SceneObject& parent, const PoseLook& look, int variant,
             std::vector<engine::SceneObject*>& list) {
    engine::SceneObject* pose = parent.CreateChild(std::string(look.level) + "Pose" + std::to_string(variant));
    pose->Transform().SetSize({220, look.height});
    pose->Transform().anchoredPosition = {variant == 0 ? -10.0f : 10.0f, look.height / 2 - 150};
    auto* body = pose->AddComponent<engine::Image>();
    body->color = look.body;
    body->raycastTarget = false;
    engine::SceneObject* head = pose->CreateChild("Head");
    head->Transform().SetSize({120, 120});
    head->Transform().anchoredPosition = {variant == 0 ? -20.0f : 20.0f, look.height / 2 + 40};
    auto* headImage = head->AddComponent<engine::Image>();
    headImage->color = look.body;
    headImage->raycastTarget = false;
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
    particles->rateOverTime = engine::MinMaxFloat(4);
    particles->startLifetime = engine::MinMaxFloat(6, 10);
    particles->startSpeed = engine::MinMaxFloat(8, 20);
    particles->startSize = engine::MinMaxFloat(3, 7);
    particles->shapeRadius = 500;
    particles->spreadAngle = 360;
    particles->maxParticles = 80;
    particles->startColor = engine::MinMaxColor(engine::Color(1, 0.95f, 0.8f, 1));
    particles->colorAtDeath = engine::Color(1, 1, 1, 0);
    moodManager->dust = dust;
    return moodManager;
}

engine::SceneObject* BuildCompanionPoses(engine::SceneObject& parent, MoodManager& moodManager) {
    engine::SceneObject* poses = parent.CreateChild("CompanionPoses");
    poses->Transform().SetSize({300, 500});
    const PoseLook looks[] = {
        {"VeryGoodMood", engine::Color::Hex(0xF2A65A), 330},
        {"GoodMood", engine::Color::Hex(0xD9925B), 310},
        {"NeutralMood", engine::Color::Hex(0xA87C5F), 290},
        {"BadMood", engine::Color::Hex(0x7D6A66), 260},
        {"VeryBadMood", engine::Color::Hex(0x5A5566), 230},
    };
    std::vector<engine::SceneObject*>* lists[] = {
        &moodManager.veryGoodMoodCharacterPoses, &moodManager.goodMoodCharacterPoses,
        &moodManager.neutralMoodCharacterPoses, &moodManager.badMoodCharacterPoses,
        &moodManager.veryBadMoodCharacterPoses,
    };
    for (int level = 0; level < 5; ++level)
        for (int variant = 0; variant < 2; ++variant) AddPose(*poses, looks[level], variant, *lists[level]);
    return poses;
}

}  // namespace wenlo
