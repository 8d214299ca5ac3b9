/*
 * Stores a tapped swatch's colour as the skin colour and passes the page's steps on to the game
 * flow.
 */
#include "flow/SkinOptionsMenu.h"

#include "flow/GameFlowManager.h"
#include "flow/SkinColour.h"
#include "flow/SkinSlider.h"
#include "platform/ui/Image.h"

namespace wenlo {

void SkinOptionsMenu::OnSkinColourBoxClicked(const engine::Image* skinColourImage) {
    if (!skinColourImage) return;
    skincolour::Store(skinColourImage->color);
    // The sliders read the saved colour only when refreshed, so the store must come first.
    for (SkinSlider* slider : skinSliders)
        if (slider) slider->Refresh();
}

void SkinOptionsMenu::PostStartPage(GameFlowManager& flow) { flow.PostStartSkinOptions(); }
void SkinOptionsMenu::PreClosePage(GameFlowManager& flow) { flow.PreCloseSkinOptions(); }
void SkinOptionsMenu::ClosePage(GameFlowManager& flow) { flow.CloseSkinOptions(); }

}  // namespace wenlo
