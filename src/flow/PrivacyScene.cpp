/*
 * Builds the privacy dialog, the privacy page and the local data page, and connects them to the
 * game flow. AddPrivacy sets the document paths at once, but the object trees are made only when
 * the flow calls the creation hook. The link buttons carry no handlers here: the dialog and page
 * components find them by child name, so the names in the templates must match those lookups. The
 * data page differs, as its buttons get their handlers while it is built.
 */
#include "flow/PrivacyScene.h"

#include <filesystem>
#include <string>

#include "analytics/Privacy.h"
#include "config/ContentManifest.h"
#include "flow/FlowSceneParts.h"
#include "flow/GameFlowManager.h"
#include "flow/GameFlowManagerScene.h"
#include "flow/DataSettingsMenu.h"
#include "flow/Menu.h"
#include "flow/PrivacyDialog.h"
#include "flow/PrivacyOptionsMenu.h"
#include "flow/SlicedImage.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

// Above the tutorial bubble: nothing else may be touched until the player answers.
constexpr int PRIVACY_DIALOG_LAYER = flowlayers::TUTORIAL + 10;
// Positions inside the panel are worked out from its half size, 320 by 550. A close button at half
// size minus 64 therefore lands at (256, 486), near the top right corner.
constexpr engine::Vec2 PANEL{640, 1100};

// A button whose label is its child "Text", as the privacy views look it up; the views attach
// its click (with the menu click) themselves.
engine::Button* LinkButton(engine::SceneObject& panel, const std::string& name, const std::string& label,
                           engine::Vec2 position, flowscene::ButtonStyle style = flowscene::ButtonStyle::Secondary) {
    constexpr engine::Vec2 SIZE{440, 96};
    SlicedImage* image = flowscene::MakeSliced(
        panel, name, style == flowscene::ButtonStyle::Primary ? flowscene::BUTTON_ART : flowscene::SECONDARY_BUTTON_ART,
        position, SIZE);
    // The label box is 440 - 70 = 370 wide and 96 - 12 = 84 high, so it stays inside the button's
    // edges. It must be called "Text", or the views cannot find it to change or dim it.
    engine::Text* text =
        flowscene::MakeText(*image->Owner(), "Text", label, {0, 4}, {SIZE.x - 70, SIZE.y - 12}, flowscene::BUTTON_SIZE);
    text->fontStyle = engine::FontStyle::Bold;
    auto* button = image->Owner()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    flowscene::SetWarmColors(*button);
    return button;
}

// Two levels are needed: the view finds "Opt-out Text" first and then its child "Text". The text
// starts empty and is filled by the view's Apply from the current privacy status.
void StatusLine(engine::SceneObject& panel, float y) {
    engine::SceneObject* status = panel.CreateChild("Opt-out Text");
    status->Transform().anchoredPosition = {0, y};
    status->Transform().SetSize({520, 70});
    flowscene::MakeText(*status, "Text", "", {0, 0}, {520, 70}, flowscene::HINT_SIZE)->color = flowscene::HINT_COLOR;
}

engine::SceneObject* MakePanel(engine::SceneObject& root, const std::string& title) {
    flowscene::AddDim(root);
    engine::SceneObject* panel = flowscene::MakePanel(root, "Panel", {0, 0}, PANEL)->Owner();
    // With a half height of 550 the title sits at 420 and the rule at 404, so changing the panel
    // height moves both together.
    flowscene::MakeTitle(*panel, "Title", title, {0, PANEL.y / 2 - 130}, 460);
    flowscene::MakeImage(*panel, "Rule", {0, PANEL.y / 2 - 146}, {120, 4}, flowscene::RULE_COLOR)->raycastTarget =
        false;
    return panel;
}

std::unique_ptr<engine::SceneObject> DialogTemplate() {
    auto root = flowscene::MakeOverlay("PrivacyDialog", PRIVACY_DIALOG_LAYER);
    // Starts at full strength because the dialog has no fade in; its OnEnable sets the same alpha.
    flowscene::AddGroup(*root, 1);
    engine::SceneObject* panel = MakePanel(*root, "Before we begin");
    flowscene::MakeText(*panel, "Body",
                        "Wenlo keeps a small diary of how it is played (which games, for how long) in a file on "
                        "this computer, only if you agree. Nothing is sent anywhere.",
                        {0, 250}, {540, 260}, flowscene::BODY_SIZE - 4);
    // The three links are 116 apart (60, -56, -172). With a button height of 96 that leaves a gap
    // of 20 between them.
    LinkButton(*panel, "Policy Button", "Privacy Policy", {0, 60});
    LinkButton(*panel, "Terms of Use Button", "Terms of Use", {0, -56});
    LinkButton(*panel, "Opt-out Button", "Data Settings...", {0, -172});
    StatusLine(*panel, -262);
    LinkButton(*panel, "Accept Button", "Accept", {0, -400}, flowscene::ButtonStyle::Primary);
    return root;
}

constexpr const char* HEART_RATE_INFO =
    "The room's heartbeat follows your companion's mood. Wenlo could follow a heart rate measured by a watch, "
    "but this version connects to no watch: no heart-rate data is read, kept or sent.";

std::unique_ptr<engine::SceneObject> PageTemplate() {
    auto root = flowscene::MakeOverlay("PrivacyOptionsCanvas", flowlayers::MENUS);
    // Starts invisible, since the page's OnEnable fades it in.
    flowscene::AddGroup(*root, 0);
    engine::SceneObject* panel = MakePanel(*root, "Privacy");
    engine::Image* close = flowscene::MakeSprite(*panel, "Close Button", "ui/button_close",
                                                 {PANEL.x / 2 - 64, PANEL.y / 2 - 64}, {80, 80});
    close->raycastTarget = true;
    auto* closeButton = close->Owner()->AddComponent<engine::Button>();
    closeButton->targetGraphic = close;
    // The back key closes the page as this button would.
    closeButton->isCancel = true;
    flowscene::SetWarmColors(*closeButton);
    LinkButton(*panel, "Policy Button", "Privacy Policy", {0, 300});
    LinkButton(*panel, "Terms of Use Button", "Terms of Use", {0, 184});
    LinkButton(*panel, "Opt-out Button", "Data Settings...", {0, 68});
    StatusLine(*panel, -22);

    // The explanation's button reads like a link; the underline and the text answer taps too.
    engine::Image* hit = flowscene::MakeImage(*panel, "Heart Info Button", {0, -110}, {440, 60}, engine::Color(1, 1, 1, 0));
    engine::SceneObject* heart = hit->Owner();
    auto* heartButton = heart->AddComponent<engine::Button>();
    // The image has alpha 0, so it gives the button a 440 by 60 target without drawing anything
    // behind the words.
    heartButton->targetGraphic = hit;
    flowscene::MakeText(*heart, "Text", PrivacyOptionsMenu::HEART_INFO_HIDDEN, {0, 0}, {440, 60}, flowscene::BODY_SIZE)
        ->color = flowscene::TITLE_COLOR;

    engine::Image* underline = flowscene::MakeImage(*panel, "Heart Underline", {0, -146}, {260, 4}, flowscene::RULE_COLOR);
    // The line must take part in hit tests for its own button to get taps, unlike the purely
    // decorative rule under the title.
    underline->raycastTarget = true;
    underline->Owner()->AddComponent<engine::Button>()->targetGraphic = underline;
    // At a height of 240 centred on -290 the text covers -170 to -410, clear of the underline at
    // -146 and of the panel's lower edge at -550.
    engine::Text* info =
        flowscene::MakeText(*panel, "Heart Info Text", HEART_RATE_INFO, {0, -290}, {540, 240}, flowscene::HINT_SIZE + 2);
    info->raycastTarget = true;
    info->Owner()->AddComponent<engine::Button>()->targetGraphic = info;
    return root;
}

constexpr const char* RECORDED =
    "Only after you accept: which mini-games you play and for how long, the looks you chose, time in "
    "the bedroom, things found, tutorials finished and journal pages. Never what you type, no pictures, "
    "no heart rate. Nothing is sent anywhere.";
constexpr const char* HOW_TO =
    "Stop recording below (it stays stopped on later starts), and delete what was recorded below or by "
    "deleting the file yourself.";

std::unique_ptr<engine::SceneObject> DataPageTemplate() {
    // Ten layers above the dialog, because the data button of the dialog can open this page while
    // the dialog is still showing.
    auto root = flowscene::MakeOverlay("DataSettingsCanvas", PRIVACY_DIALOG_LAYER + 10);
    engine::SceneObject* panel = MakePanel(*root, "Your data");
    flowscene::MakeText(*panel, "Recorded", RECORDED, {0, 250}, {540, 300}, flowscene::HINT_SIZE + 2);
    engine::Text* where = flowscene::MakeText(*panel, "Where", "", {0, 70}, {540, 110}, flowscene::HINT_SIZE);
    where->color = flowscene::HINT_COLOR;
    flowscene::MakeText(*panel, "HowTo", HOW_TO, {0, -50}, {540, 120}, flowscene::HINT_SIZE + 2);
    // The button handlers below keep this raw pointer. That holds because the menu and the buttons
    // belong to the same tree, so the menu must stay on this root.
    auto* menu = root->AddComponent<DataSettingsMenu>();
    menu->whereText = where;
    flowscene::MakeButton(*panel, "StopRecordingButton", "Stop recording", {0, -180}, {440, 96},
                          [menu] { menu->OnStopButton(); }, flowscene::ButtonStyle::Secondary);
    flowscene::MakeButton(*panel, "DeleteRecordsButton", "Delete the file", {0, -296}, {440, 96},
                          [menu] { menu->OnDeleteButton(); }, flowscene::ButtonStyle::Secondary);
    menu->resultText = flowscene::MakeText(*panel, "Result", "", {0, -384}, {540, 60}, flowscene::HINT_SIZE);
    menu->resultText->color = flowscene::TITLE_COLOR;
    flowscene::MakeCloseButton(*panel, "DataSettingsCloseButton", {PANEL.x / 2 - 64, PANEL.y / 2 - 64},
                               [menu] { menu->OnCloseButton(); });
    return root;
}

// Makes the path absolute against the working directory at the time of the call, then folds "."
// and ".." parts. From "/games", a root of "./content" and "a.html" give "/games/content/a.html".
// Whether the file exists is not checked. If the absolute path cannot be formed, the joined path
// is returned as it was.
std::string LocalPage(const char* relativePath) {
    const std::string file = ContentManifest::Root() + "/" + relativePath;
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(file, ec);
    return ec ? file : path.lexically_normal().string();
}

engine::SceneObject* MakeDataPage(engine::SceneObject* parent) {
    std::unique_ptr<engine::SceneObject> tree = DataPageTemplate();
    // Switched off before it joins the parent, so the page is not active in the scene until
    // something opens it.
    tree->SetActive(false);
    // The parent takes ownership here, so only the returned raw pointer may be used afterwards.
    engine::SceneObject* page = parent->AddChild(std::move(tree));
    page->SetAsLastSibling();
    return page;
}

}  // namespace

void AddPrivacy(GameFlowManager& flow, engine::SceneObject& ui) {
    // Both paths are set before the hooks are installed, so they are ready by the time a link can
    // be tapped.
    Privacy::POLICY_PAGE = LocalPage(ContentManifest::PRIVACY_POLICY_PAGE);
    Privacy::TERMS_PAGE = LocalPage(ContentManifest::TERMS_OF_USE_PAGE);
    // The creation hook keeps this pointer and runs later, so the object must still exist when the
    // flow calls it.
    engine::SceneObject* parent = &ui;
    GameFlowManager::hooks.createPrivacyDialog = [parent](GameFlowManager& f) -> engine::SceneObject* {
        if (auto* page = Menu::MakeInstance<PrivacyOptionsMenu>(PageTemplate, parent)) f.privacyOptionsCanvas = page->Owner();
        // The opener keeps a raw pointer to the page, so the page must live for as long as the
        // opener can be called.
        if (engine::SceneObject* data = MakeDataPage(parent))
            Privacy::openLocalDataPage = [data] { data->SetActive(true); };
        auto* dialog = Menu::MakeInstance<PrivacyDialog>(DialogTemplate, parent);
        if (!dialog) return nullptr;
        // The object is returned even when an earlier acceptance means Open only grants consent.
        // The flow must therefore ask whether the dialog is open rather than whether it exists.
        dialog->Open();
        return dialog->Owner();
    };
    // Looks the dialog up on each call, because it does not exist yet when the hook is installed.
    // No dialog, or an object without the component, counts as closed, so the flow does not wait
    // for an answer nobody can give. The flow is held by reference and must outlive the hook.
    GameFlowManager::hooks.privacyDialogIsOpen = [&flow] {
        auto* dialog = flow.privacyDialog ? flow.privacyDialog->GetComponent<PrivacyDialog>() : nullptr;
        return dialog && dialog->IsOpen();
    };
}

}  // namespace wenlo
