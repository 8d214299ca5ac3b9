#include "flow/TextInputMenuScene.h"

#include "flow/FlowSceneParts.h"
#include "flow/TextInputMenu.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildTextInputCanvas(int sortingOrder) {
    auto canvas = flowscene::MakeOverlay("TextInputCanvas", sortingOrder);
    auto* menu = canvas->AddComponent<TextInputMenu>();

    engine::SceneObject* panel =
        flowscene::MakeImage(*canvas, "TextInputPanel", {0, 200}, {640, 560}, flowscene::PANEL_COLOR)->Owner();
    menu->textInputMenuGroup = flowscene::AddGroup(*panel, 0.1f);
    menu->title = flowscene::MakeText(*panel, "TextInputTitle", "", {0, 190}, {580, 120}, 36);
    menu->titleUnderline = flowscene::MakeImage(*panel, "TextInputUnderline", {0, 140}, {420, 4}, flowscene::TEXT_COLOR);
    menu->titleUnderline->raycastTarget = false;

    engine::Image* fieldBack = flowscene::MakeImage(*panel, "TextInputField", {0, 20}, {560, 90},
                                                    engine::Color(1, 1, 1, 0.12f));
    menu->inputField = fieldBack->Owner()->AddComponent<engine::InputField>();
    menu->inputField->targetGraphic = fieldBack;
    menu->inputField->textComponent = flowscene::MakeText(*fieldBack->Owner(), "TextInputFieldText", "", {0, 0},
                                                          {520, 80}, 30);

    menu->submitButton = flowscene::MakeButton(*panel, "TextInputSubmitButton", "", {120, -160}, {240, 90},
                                               [menu] { menu->OnSubmitButton(); });
    menu->submitButtonText = menu->submitButton->Owner()->GetComponentInChildren<engine::Text>(true);
    flowscene::MakeButton(*panel, "TextInputCloseButton", "Cancel", {-150, -160}, {200, 90},
                          [menu] { menu->OnCloseButton(); });
    return canvas;
}

}  // namespace wenlo
