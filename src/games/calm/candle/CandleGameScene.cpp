/*
 * Builds the candle's scene and hands back its root, with the interaction switched off.
 * MakeDefinition turns the catalogue's looks into the sprites and colours that CandleGame picks
 * from, and BuildCandleGame creates the objects and stores their pointers in the game. The
 * animators' states and flags are named here and used by name in CandleGame, so the two have to
 * change together. Taps reach the game through an invisible button over the candle and two text
 * buttons below it.
 */
#include "games/calm/candle/CandleGameScene.h"

#include <string>

#include "customization/InteractionLooks.h"
#include "flow/FlowSceneParts.h"
#include "games/calm/candle/CandleGame.h"
#include "minigame/MiniGameFrame.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SynthLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

constexpr engine::Vec2 WAX_SIZE{220, 360};
// The wick follows from this: -300 + 360 / 2 - 14 = -134. Moving or resizing the candle takes
// flame and glow along.
constexpr engine::Vec2 CANDLE_AT{0, -300};
// The wick's top, where the flame stands.
constexpr engine::Vec2 WICK_AT{0, CANDLE_AT.y + WAX_SIZE.y / 2 - 14};

// Start and end colours of each glow, by the catalogue's glow IDs in order.
struct GlowColours {
    // Rows are found by this ID, so their order doesn't affect the result.
    const char* id;
    unsigned start, end;
};
constexpr GlowColours GLOWS[] = {
    {"glow_ember", 0xF7C08F, 0xE5AAAE},     {"glow_moonlight", 0xDCD2E6, 0x9CCAC3},
    {"glow_meadow", 0xB3C79D, 0xF8DC97},    {"glow_dawn", 0xE5AAAE, 0xFDE4C6},
    {"glow_starlight", 0xF8DC97, 0x6F5A88},
};

struct WaxLook {
    const char* id;
    const char* decoration;
};
// A wax with a null decoration, or with no row here, keeps an empty sprite, and CandleGame then
// hides the decoration image.
constexpr WaxLook WAXES[] = {
    {"wax_cream", nullptr}, {"wax_rose", "candle/deco_flower"}, {"wax_sage", "candle/deco_leaves"},
    {"wax_lavender", "candle/deco_moon"},
};

std::unique_ptr<engine::SceneObject> MakeGlow() {
    auto glow = std::make_unique<engine::SceneObject>("Glow");
    glow->Transform().SetSize({820, 820});
    auto* image = glow->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named("candle/glow");
    // The glow is far larger than the candle and would otherwise catch taps all around it.
    image->raycastTarget = false;
    return glow;
}

CandleGameDefinition MakeDefinition() {
    CandleGameDefinition definition;
    for (const InteractionLook& look : InteractionLooks::Of(CustomizationItemType::CandleGlow)) {
        auto& glow = definition.glows.emplace_back();
        glow.customizationID = look.id;
        glow.glow = &MakeGlow;
        // The fallback for a look that has no row in GLOWS: start and end are the same, so the
        // glow keeps one colour through the whole cycle.
        glow.glowStart = glow.glowEnd = engine::Color::Hex(look.rgb, 0.8f);
        for (const GlowColours& colours : GLOWS)
            if (std::string(colours.id) == look.id) {
                glow.glowStart = engine::Color::Hex(colours.start, 0.8f);
                glow.glowEnd = engine::Color::Hex(colours.end, 0.8f);
            }
    }
    for (const InteractionLook& look : InteractionLooks::Of(CustomizationItemType::CandleWax)) {
        auto& wax = definition.waxes.emplace_back();
        wax.customizationID = look.id;
        wax.wax = engine::Sprite::Named("candle/wax_body");
        wax.shape = engine::Sprite::Named("candle/wax_shape");
        wax.outline = engine::Sprite::Named("candle/wax_outline");
        // Only the wax body is tinted with this; CandleGame gives shape and outline their sprites
        // but no colour.
        wax.color = engine::Color::Hex(look.rgb);
        for (const WaxLook& waxLook : WAXES)
            if (std::string(waxLook.id) == look.id && waxLook.decoration)
                wax.decoration = engine::Sprite::Named(waxLook.decoration);
    }
    return definition;
}

// A dusk wall and the table the candle stands on, under the room's vignette.
void BuildBackdrop(engine::SceneObject& backdrop) {
    // The table's top lies at -560 + 130 = -430, and the edge strip, from -437 to -427, covers
    // that line. The candle's foot at -300 - 180 = -480 falls below it, which makes the candle
    // stand on the table and not behind it.
    engine::Image* table = flowscene::MakeImage(backdrop, "Table", {0, -560}, {750, 260}, engine::Color::Hex(0x7A4E3E));
    table->raycastTarget = false;
    engine::Image* edge =
        flowscene::MakeImage(backdrop, "TableEdge", {0, -432}, {750, 10}, engine::Color::Hex(0xA97457));
    edge->raycastTarget = false;
    AddMiniGameVignette(backdrop);
}

// The flame sways gently while it burns; a tap makes it flicker and settle again.
engine::Animator* AddFlameAnimator(engine::SceneObject& flame) {
    auto* animator = flame.AddComponent<engine::Animator>();
    engine::AnimationClip burn("Candle_Burn", true);
    // The first and last keys are equal, so the loop closes without a jump.
    burn.Scale("", {{0, {1, 1}}, {0.9f, {0.96f, 1.05f}}, {1.7f, {1.02f, 0.98f}}, {2.4f, {1, 1}}});
    engine::AnimationClip flicker("Candle_Flicker");
    flicker.Scale("", {{0, {1, 1}}, {0.08f, {0.8f, 1.2f}}, {0.18f, {1.15f, 0.85f}}, {0.3f, {0.9f, 1.1f}}, {0.5f, {1, 1}}});
    // Ends at 0 because Candle_Burn has no rotation keys that could straighten a flame left
    // tilted. The scale likewise ends at the pose the burn starts from.
    flicker.Rotation("", {{0, 0}, {0.1f, 6}, {0.22f, -5}, {0.36f, 3}, {0.5f, 0}});
    animator->AddState("Candle_Burn", burn);
    animator->AddState("Candle_Flicker", flicker);
    animator->AddTransition("Candle_Flicker", "Candle_Burn").ExitTime(1);
    return animator;
}

// An intention fades in slowly and breathes; something to let go of appears at once and fades
// slowly away.
engine::Animator* AddTextAnimator(engine::SceneObject& text) {
    auto* animator = text.AddComponent<engine::Animator>();
    animator->AddState("Hidden", engine::AnimationClip("Hidden").Alpha("", {{0, 0}}));
    animator->AddState("FadeInSlow", engine::AnimationClip("FadeInSlow").Alpha("", {{0, 0}, {4, 1}}));
    animator->AddState("FadeInFast", engine::AnimationClip("FadeInFast").Alpha("", {{0, 0}, {0.8f, 1}}));
    animator->AddState("FadeLoop", engine::AnimationClip("FadeLoop", true).Alpha("", {{0, 1}, {3, 0.6f}, {6, 1}}));
    // Holds the text fully visible for 2 s and then fades it until 14 s. With the 0.8 s fade in
    // before it, the text is gone after about 15 s.
    animator->AddState("FadeOutSlow", engine::AnimationClip("FadeOutSlow").Alpha("", {{0, 1}, {2, 1}, {14, 0}}));
    animator->AddTransition("Hidden", "FadeInSlow").If("FadeInSlow");
    animator->AddTransition("Hidden", "FadeInFast").If("FadeInFast");
    // CandleGame raises both flags of a pair together, so the exit time is what keeps the second
    // clip waiting until the fade in has played out.
    animator->AddTransition("FadeInSlow", "FadeLoop").If("FadeLoop").ExitTime(1);
    animator->AddTransition("FadeInFast", "FadeOutSlow").If("FadeOutSlow").ExitTime(1);
    return animator;
}

engine::Image* AddWaxLayer(engine::SceneObject& candle, const char* name) {
    engine::Image* image = flowscene::MakeSprite(candle, name, "", {0, 0}, WAX_SIZE);
    // Stays empty until CandleGame::StartUnlit fills in the chosen wax. All four layers share one
    // size and centre, so their sprites have to be drawn to the same outline box.
    image->sprite = {};
    return image;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildCandleGame() {
    MiniGameFrame frame =
        BuildMiniGameFrame("CandleGame", "Candle", WenloMiniGameId::Candle, {.color = engine::Color::Hex(0x3A2D52)});
    BuildBackdrop(*frame.backdrop);
    engine::SceneObject* interaction = frame.interaction;
    engine::SceneObject* panel = frame.panel;
    WenloMiniGame* host = frame.host;

    auto* game = interaction->AddComponent<CandleGame>();
    game->host = host;
    game->definition = MakeDefinition();
    game->whooshClip = engine::SynthLibrary::Get("whoosh");
    game->volume = 0.7f;

    engine::SceneObject* glowContainer = panel->CreateChild("GlowContainer");
    // Sits 60 above the wick, at -74, so that the glow centres on the flame's body and not on its
    // foot.
    glowContainer->Transform().anchoredPosition = {WICK_AT.x, WICK_AT.y + 60};
    game->glowContainer = glowContainer;

    engine::SceneObject* candle = panel->CreateChild("Candle");
    candle->Transform().anchoredPosition = CANDLE_AT;
    candle->Transform().SetSize(WAX_SIZE);
    game->wax = AddWaxLayer(*candle, "Wax");
    game->shape = AddWaxLayer(*candle, "Shape");
    game->outline = AddWaxLayer(*candle, "Outline");
    game->decoration = AddWaxLayer(*candle, "Decoration");

    engine::SceneObject* flameContainer = panel->CreateChild("FlameContainer");
    flameContainer->Transform().anchoredPosition = WICK_AT;
    // Without a size the container turns about the wick itself, which keeps the flame's foot in
    // place as the phone tilts.
    flameContainer->Transform().SetSize({0, 0});
    game->flameContainer = flameContainer;
    engine::Image* flameImage = flowscene::MakeSprite(*flameContainer, "Flame", "candle/flame", {0, 0}, {80, 140});
    // Puts the pivot 0.04 * 140 = 5.6 above the picture's lower edge, so the flame overlaps the
    // wick slightly and scales and tilts from there.
    flameImage->Owner()->Transform().pivot = {0.5f, 0.04f};
    game->flame = flameImage->Owner();
    AddFlameAnimator(*game->flame);

    // The candle and its flame take the tap: it lights the candle, or makes the flame flicker.
    engine::Image* tapArea = flowscene::MakeImage(*panel, "CandleTapArea", {0, CANDLE_AT.y + 80}, {300, 560},
                                                  engine::Color(1, 1, 1, 0));
    auto* tap = tapArea->Owner()->AddComponent<engine::Button>();
    // The area is invisible, so the button needs no look for being pressed; the flame gives the
    // response.
    tap->transition = engine::Selectable::Transition::None;
    tap->onClick.Subscribe([game] { game->OnInteractWithCandle(); }).Detach();

    // Narrow enough to keep clear of the mood bar beside it at the screen's left edge.
    engine::Text* text = flowscene::MakeText(*panel, "CandleText", "", {0, 330}, {480, 260}, 42);
    text->color = flowscene::LIGHT_TEXT_COLOR;
    text->fontStyle = engine::FontStyle::Italic;
    game->candleText = text;
    game->textAnimator = AddTextAnimator(*text->Owner());

    // The tap area reaches down to -220 - 280 = -500 and the buttons start at -530, so a tap on a
    // button doesn't also light the candle.
    game->intentionButton = flowscene::MakeButton(*panel, "CandleIntentionButton", "Intention", {-160, -580},
                                                  {290, 100}, [game] { game->OnIntentionButton(); });
    game->lettingGoButton = flowscene::MakeButton(*panel, "CandleLettingGoButton", "Let Go", {160, -580},
                                                  {290, 100}, [game] { game->OnLettingGoButton(); },
                                                  flowscene::ButtonStyle::Secondary);
    interaction->SetActive(false);
    // The move is needed because root is a member of frame: returning it plainly would try to copy
    // a unique_ptr. The objects stay where they are, so the pointers stored in the game remain
    // valid.
    return std::move(frame.root);
}

}  // namespace wenlo
