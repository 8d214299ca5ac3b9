/*
 * Builds the debug overlay's object tree and wires it to its DebugUI component. Small helpers make
 * anchored rectangles and dress them with text or a panel; CreateDebugUI arranges the parts and
 * hands over the references at the end. Object names matter: DebugUI finds the log and frame-rate
 * texts by name, and AddDebugActionButton extends a finished tree through its "DebugOut" child.
 */
#include "debug/DebugUIScene.h"

#include "debug/DebugUI.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wenlo {

using namespace engine;

namespace {

constexpr int DEBUG_SORTING_ORDER = 32000;
constexpr Color PANEL_COLOR{0, 0, 0, 0.55f};
constexpr Color TEXT_COLOR{1, 1, 1, 1};

// A rectangle anchored to a corner area of its parent: anchors in fractions, size in units.
SceneObject* Place(SceneObject* parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position,
                   Vec2 size) {
    SceneObject* o = parent->CreateChild(name);
    RectTransform& t = o->Transform();
    t.anchorMin = anchorMin;
    t.anchorMax = anchorMax;
    t.pivot = pivot;
    t.anchoredPosition = position;
    // Where the anchors lie apart, this is added to the span between them: -20 across a full-width
    // anchor makes the rectangle 20 units narrower than its parent.
    t.sizeDelta = size;
    return o;
}

Text* AddText(SceneObject* o, float size, TextAnchor alignment) {
    auto* text = o->AddComponent<Text>();
    text->fontSize = size;
    text->color = TEXT_COLOR;
    text->alignment = alignment;
    return text;
}

// Only the toggle button takes taps; the rest of the console lets them through to the game.
Image* AddPanel(SceneObject* o, Color color) {
    auto* image = o->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

}  // namespace

void AddDebugActionButton(SceneObject& debugUi, const std::string& name, std::function<void()> action) {
    constexpr float HEIGHT = 52, GAP = 8;
    SceneObject* out = debugUi.Find("DebugOut");
    // Without the output panel no button is made and the action is dropped.
    if (!out) return;
    SceneObject* actions = out->Find("DebugActions");
    // Made on first use, as a strip hanging GAP below the panel's lower edge. Its height allows
    // four rows: 4 * (52 + 8) = 240.
    if (!actions) actions = Place(out, "DebugActions", {0, 0}, {1, 0}, {0.5f, 1}, {0, -GAP}, {0, 4 * (HEIGHT + GAP)});
    // Two columns under the console, filled row by row.
    const int index = static_cast<int>(actions->ChildCount());
    // The child count was read before the new button is added, so the first gets index 0. Index 3
    // gives column 1 and row 1: the right half, 60 units down.
    const float column = static_cast<float>(index % 2), row = static_cast<float>(index / 2);
    SceneObject* button = Place(actions, name.c_str(), {column / 2, 1}, {(column + 1) / 2, 1}, {0.5f, 1},
                                {0, -row * (HEIGHT + GAP)}, {-GAP, HEIGHT});
    auto* image = button->AddComponent<Image>();
    image->color = PANEL_COLOR;
    auto* click = button->AddComponent<Button>();
    click->targetGraphic = image;
    click->onClick.Subscribe(std::move(action)).Detach();
    SceneObject* label = button->CreateChild("Label");
    label->Transform().Stretch();
    AddText(label, 20, TextAnchor::MiddleCenter)->text = name;
}

std::unique_ptr<SceneObject> CreateDebugUI(bool doOutput) {
    auto root = std::make_unique<SceneObject>("DebugUI");
    root->Transform().Stretch();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = DEBUG_SORTING_ORDER;

    SceneObject* button = Place(root.get(), "DebugButton", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {180, 56});
    // Not made with AddPanel, which turns raycastTarget off and would let the taps pass through
    // the button.
    auto* buttonImage = button->AddComponent<Image>();
    buttonImage->color = PANEL_COLOR;
    auto* toggle = button->AddComponent<Button>();
    toggle->targetGraphic = buttonImage;
    SceneObject* buttonText = button->CreateChild("Label");
    buttonText->Transform().Stretch();
    // A placeholder until DebugUI::Start sets the label to match doOutput.
    AddText(buttonText, 22, TextAnchor::MiddleCenter)->text = "SHOW DEBUG";

    // The toggle button ends 10 + 56 = 66 below the top, so starting at 76 leaves a gap of 10.
    SceneObject* out = Place(root.get(), "DebugOut", {0, 1}, {1, 1}, {0.5f, 1}, {0, -76}, {-20, 260});
    AddPanel(out, PANEL_COLOR);
    SceneObject* labelObject = out->CreateChild("Label");
    labelObject->Transform().Stretch(12, 8, 12, 8);
    Text* label = AddText(labelObject, 22, TextAnchor::UpperLeft);

    SceneObject* logObject = Place(root.get(), "__DebugLog", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 420});
    AddPanel(logObject, PANEL_COLOR);
    // The text shares the panel's object because DebugUI hides the log by deactivating the text's
    // owner; on a child object, the panel would stay visible.
    Text* logText = AddText(logObject, 18, TextAnchor::LowerLeft);

    // This holder is needed: DebugUI deactivates the parent of the frame-rate text, and with the
    // text directly under the root that would switch off the whole overlay.
    SceneObject* fps = Place(root.get(), "FPS", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {160, 40});
    SceneObject* fpsTextObject = fps->CreateChild("__FPSDisplay");
    fpsTextObject->Transform().Stretch();
    AddText(fpsTextObject, 26, TextAnchor::MiddleLeft);

    SceneObject* bar = Place(root.get(), "Bar", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -346}, {500, 30});
    Image* barBackground = AddPanel(bar->CreateChild("Background"), Color(0.3f, 0.3f, 0.3f, 1));
    barBackground->Transform().Stretch();
    SceneObject* fillArea = bar->CreateChild("Fill Area");
    fillArea->Transform().Stretch(4, 4, 4, 4);
    SceneObject* fill = fillArea->CreateChild("Fill");
    // A zero sizeDelta leaves the fill's size to its anchors alone.
    fill->Transform().sizeDelta = {0, 0};
    AddPanel(fill, Color::White());
    auto* slider = bar->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->interactable = false;
    slider->transition = Selectable::Transition::None;
    // Hidden until DebugUI::ShowBar activates the slider's owner, which is this object.
    bar->SetActive(false);

    // buttonLabel and fpsDisplay are not set here; DebugUI looks them up itself in Start and
    // Awake.
    auto* ui = root->AddComponent<DebugUI>();
    ui->debugOut = out;
    ui->debugButton = button;
    ui->doOutput = doOutput;
    ui->label = label;
    ui->slider = slider;
    ui->sliderBG = barBackground;
    ui->log = logText;
    toggle->onClick.Subscribe([ui] { ui->DEBUG_SHOW_DEBUG_TEXT(); }).Detach();
    return root;
}

}  // namespace wenlo
