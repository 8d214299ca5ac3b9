#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/WenloVersionedData.h"

namespace wenlo {

enum class OptionsItemType : int32_t {
    BreathePattern = 0,
    MoonHemisphere = 1,
    TarotReversals = 2,
    CandleDuration = 3,
    PlantReadingChance = 4,
    Undefined = 5,
};

const char* ToString(OptionsItemType type);

// One mini-game option; the text is chosen by its option menu and read by the mini-game.
struct OptionsItemState {
    OptionsItemType type = OptionsItemType::Undefined;
    std::string option;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("option", option);
    }
};

class OptionsState : public WenloVersionedData {
public:
    bool soundOn = true;
    bool musicOn = true;
    std::vector<OptionsItemState> options;

    uint32_t GetCurrentVersion() const override { return 1; }

    // Stores the option of this type, adding an entry the first time.
    void OnSelect(OptionsItemType type, const std::string& option);
    // The entry of this type, or null.
    const OptionsItemState* Find(OptionsItemType type) const;
    // Sound and music on, no options.
    void Reset();

    template <class V>
    void Fields(V& v) {
        v("ver", ver);
        v("soundOn", soundOn);
        v("musicOn", musicOn);
        v("options", options);
    }
};

}  // namespace wenlo
