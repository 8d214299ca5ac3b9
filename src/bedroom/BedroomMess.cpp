#include "bedroom/BedroomMess.h"

#include "bedroom/BedroomBuilder.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "progression/ProgressionScene.h"

namespace wenlo {

namespace {

struct Layer {
    const char* name;
    int sort;
};

// The mess lies where progression's builder puts it; these are its places in the drawing order.
constexpr Layer MESS_LAYERS[] = {
    {"MessMatches", 40}, {"MessLeaves", 80}, {"MessPapers", 124}, {"MessSoapCup", 124}, {"MessBookPile", 128},
};

}  // namespace

void BuildBedroomMessAndDecoration(BedroomBuilder& room) {
    AddBedroomMess(room.Root());
    for (const Layer& layer : MESS_LAYERS) room.SetSort(room.Root().Find(layer.name), layer.sort);

    room.AddPicture("DecoFairyLights", "deco/fairylights", {750, 1270}, 42)->Owner()->SetActive(false);
    room.AddPicture("DecoPhotos", "deco/photos", {1290, 1115}, 76)->Owner()->SetActive(false);
    room.AddPicture("DecoCushion", "deco/cushion", {230, 110}, 122)->Owner()->SetActive(false);
}

}  // namespace wenlo
