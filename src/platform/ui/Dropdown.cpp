/*
 * Keeps a chosen index in step with its caption and builds the option list from scratch each time
 * it opens. Show makes two objects: a full-canvas catcher added to the scene, and the list, added
 * under the dropdown. A tap on an item runs Choose, a tap on the catcher runs Hide, and list_
 * doubles as the open flag. SetValue and its silent twin meet in Set, which updates the caption
 * before it raises the event.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo::engine {

namespace {

// Keeps the button subscriptions alive as long as the list object.
class ItemLink : public Component {
public:
    Subscription subscription;
};

}  // namespace

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    // With three options 7 becomes 2 and -1 becomes 0. An empty list must skip std::clamp, whose
    // upper bound of -1 would lie below the lower one.
    int clamped = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    bool changed = clamped != value_;
    value_ = clamped;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Raise(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Going back to 0 raises no onValueChanged, even when another option was chosen.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (captionText) captionText->text = o ? o->text : "";
    if (captionImage) {
        captionImage->sprite = o ? o->image : Sprite{};
        captionImage->SetEnabled(o && o->image.Valid());
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The catcher hangs in the scene rather than under this object, so it would stay and catch
    // taps if the dropdown were switched off without closing.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable() || options.empty()) return;
    Scene* scene = Owner()->GetScene();
    if (!scene) return;

    // A clear full-canvas catcher below the list closes it on a tap outside.
    auto blocker = std::make_unique<SceneObject>("Blocker");
    blocker->Transform().Stretch();
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->overrideSorting = true;
    // One below the list, 29999 by default, so that items are hit before the catcher.
    blockerCanvas->sortingOrder = listSortingOrder - 1;
    blocker->AddComponent<Image>()->color = Color::Clear();
    auto* blockerButton = blocker->AddComponent<Button>();
    blockerButton->transition = Selectable::Transition::None;
    blocker->AddComponent<ItemLink>()->subscription = blockerButton->onClick.Subscribe([this] { Hide(); });
    blocker_ = scene->Add(std::move(blocker));

    // The list hangs below the dropdown, as wide as it.
    auto list = std::make_unique<SceneObject>("Dropdown List");
    RectTransform& lt = list->Transform();
    // Anchored to the parent's bottom edge with the pivot at the top, so the list grows downwards:
    // three options of 60 make it 180 tall.
    lt.anchorMin = {0, 0};
    lt.anchorMax = {1, 0};
    lt.pivot = {0.5f, 1};
    lt.anchoredPosition = {0, 0};
    lt.sizeDelta = {0, itemHeight * static_cast<float>(options.size())};
    auto* listCanvas = list->AddComponent<Canvas>();
    listCanvas->overrideSorting = true;
    listCanvas->sortingOrder = listSortingOrder;
    list->AddComponent<Image>()->color = listColor;
    for (size_t i = 0; i < options.size(); ++i) {
        auto* item = list->CreateChild("Item " + std::to_string(i) + ": " + options[i].text);
        RectTransform& it = item->Transform();
        it.anchorMin = {0, 1};
        it.anchorMax = {1, 1};
        it.pivot = {0.5f, 1};
        it.sizeDelta = {0, itemHeight};
        // Measured down from the list's top: with the default height item 2 sits at -120.
        it.anchoredPosition = {0, -itemHeight * static_cast<float>(i)};
        auto* background = item->AddComponent<Image>();
        background->color = static_cast<int>(i) == value_ ? chosenItemColor : listColor;
        auto* button = item->AddComponent<Button>();
        button->targetGraphic = background;
        int index = static_cast<int>(i);
        item->AddComponent<ItemLink>()->subscription = button->onClick.Subscribe([this, index] { Choose(index); });
        auto* label = item->CreateChild("Item Label");
        label->Transform().Stretch(20, 0, 20, 0);
        auto* text = label->AddComponent<Text>();
        text->text = options[i].text;
        text->fontSize = itemFontSize;
        text->color = itemTextColor;
        text->alignment = TextAnchor::MiddleLeft;
        text->wrap = false;
    }
    list_ = Owner()->AddChild(std::move(list));
}

void Dropdown::Hide() {
    if (list_) list_->Destroy();
    if (blocker_) blocker_->Destroy();
    // Clearing both makes a second Hide do nothing, as when OnDestroy follows OnDisable.
    list_ = blocker_ = nullptr;
}

void Dropdown::Choose(int index) {
    // Closes first, so a handler of onValueChanged finds IsExpanded false and may call Show again.
    Hide();
    SetValue(index);
}

}  // namespace wenlo::engine
