#include "flow/TextInputMenuScene.h"

#include "flow/FlowSceneParts.h"
#include "flow/SlicedImage.h"
#include "flow/TextInputMenu.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildTextInputCanvas(int sortingOrder) {
    auto canvas = flowscene::MakeOverlay("TextInputCanvas", sortingOrder);
    auto* menu = canvas->AddComponent<TextInputMenu>();

    // In the upper half, clear of the on-screen keyboard.
    constexpr engine::Vec2 PANEL{640, 560};
    engine::SceneObject* panel = flowscene::MakePanel(*canvas, "TextInputPanel", {0, 210}, PANEL)->Owner();
    menu->textInputMenuGroup = flowscene::AddGroup(*panel, 0.1f);
    // Titles are questions of one or two lines. A title grows upwards when it wraps; one with a
    // line break of its own moves the underline down a little as well.
    menu->title = flowscene::MakeTitle(*panel, "TextInputTitle", "", {0, 142}, 420, 40);
    menu->titleUnderline = flowscene::MakeImage(*panel, "TextInputUnderline", {0, 124}, {120, 4}, flowscene::RULE_COLOR);
    menu->titleUnderline->raycastTarget = false;
    flowscene::MakeCloseButton(*panel, "TextInputCloseButton", {PANEL.x / 2 - 64, PANEL.y / 2 - 64},
                               [menu] { menu->OnCloseButton(); });

    // Tall enough for a text at its full length, which wraps onto a second line, to stay below
    // the field's lit upper edge.
    SlicedImage* field = flowscene::MakeSliced(*panel, "TextInputField", flowscene::INPUT_ART, {0, 0}, {560, 124});
    menu->inputField = field->Owner()->AddComponent<engine::InputField>();
    menu->inputField->targetGraphic = field;
    flowscene::SetWarmColors(*menu->inputField);
    // A long text (a journal entry) grows upwards from the last line and is cut at the
    // viewport, so the lines being typed stay in sight and nothing spills over the panel.
    engine::SceneObject* viewport = field->Owner()->CreateChild("TextInputViewport");
    viewport->Transform().anchoredPosition = {0, -4};
    viewport->Transform().SetSize({500, 90});
    viewport->AddComponent<engine::RectMask2D>();
    menu->inputField->textComponent = flowscene::MakeText(*viewport, "TextInputFieldText", "", {0, 0}, {500, 90}, 34);
    menu->inputField->textComponent->alignment = engine::TextAnchor::LowerLeft;
    engine::Text* placeholder =
        flowscene::MakeText(*viewport, "TextInputPlaceholder", "Type here", {0, 0}, {500, 90}, 34);
    placeholder->alignment = engine::TextAnchor::LowerLeft;
    // Lavender against the typed plum, and still 4.5:1 on the white field.
    placeholder->color = flowscene::HINT_COLOR;
    menu->inputField->placeholder = placeholder;

    menu->submitButton = flowscene::MakeButton(*panel, "TextInputSubmitButton", "", {0, -160}, {340, 100},
                                               [menu] { menu->OnSubmitButton(); });
    menu->submitButtonText = menu->submitButton->Owner()->GetComponentInChildren<engine::Text>(true);
    return canvas;
}

}  // namespace wenlo
