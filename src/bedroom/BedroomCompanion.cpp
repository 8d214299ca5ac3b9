#include "bedroom/BedroomCompanion.h"

#include "bedroom/BedroomBuilder.h"
#include "care/MoodManager.h"
#include "care/MoodManagerScene.h"
#include "flow/SkinColourController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

engine::SceneObject* BuildBedroomCompanion(BedroomBuilder& room, MoodManager& moodManager) {
    engine::SceneObject* poses = BuildCompanionPoses(room.Root(), moodManager);
    BedroomBuilder::PlaceAt(*poses, {750, 490});
    room.SetSort(poses, 102);

    // Each body takes the saved skin colour, so a colour chosen in the menu shows at once.
    for (const auto* list :
         {&moodManager.veryGoodMoodCharacterPoses, &moodManager.goodMoodCharacterPoses,
          &moodManager.neutralMoodCharacterPoses, &moodManager.badMoodCharacterPoses,
          &moodManager.veryBadMoodCharacterPoses})
        for (engine::SceneObject* pose : *list)
            if (pose->GetComponent<engine::Image>()) pose->AddComponent<SkinColourController>();
    return poses;
}

}  // namespace wenlo
