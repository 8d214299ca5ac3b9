#include "bedroom/BedroomCompanion.h"

#include "bedroom/BedroomBuilder.h"
#include "bedroom/BedroomSkinTint.h"
#include "care/MoodManager.h"
#include "care/MoodManagerScene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

void BuildBedroomCompanion(BedroomBuilder& room, MoodManager& moodManager) {
    engine::SceneObject* poses = BuildCompanionPoses(room.Root(), moodManager);
    BedroomBuilder::PlaceAt(*poses, {750, 490});
    room.SetSort(poses, 102);

    auto* tint = poses->AddComponent<BedroomSkinTint>();
    for (const auto* list :
         {&moodManager.veryGoodMoodCharacterPoses, &moodManager.goodMoodCharacterPoses,
          &moodManager.neutralMoodCharacterPoses, &moodManager.badMoodCharacterPoses,
          &moodManager.veryBadMoodCharacterPoses})
        for (engine::SceneObject* pose : *list)
            if (auto* body = pose->GetComponent<engine::Image>()) tint->bodies.push_back(body);
}

}  // namespace wenlo
