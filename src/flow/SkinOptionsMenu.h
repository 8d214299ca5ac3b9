#pragma once
#include <vector>

#include "flow/MainMenuPage.h"

namespace wenlo {

namespace engine {
class Image;
}

class SkinSlider;

// The skin-colour page: swatches and three sliders for red, green and blue.
class SkinOptionsMenu : public MainMenuPage {
public:
    std::vector<SkinSlider*> skinSliders;

    // A swatch: the saved colour takes its red, green and blue.
    void OnSkinColourBoxClicked(const engine::Image* skinColourImage);

protected:
    void PostStartPage(GameFlowManager& flow) override;
    void PreClosePage(GameFlowManager& flow) override;
    void ClosePage(GameFlowManager& flow) override;
};

}  // namespace wenlo
