#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "config/StrengthType.h"

namespace wenlo {

class JournalState {
public:
    struct JournalPrompt {
        StrengthType strength = StrengthType::Undefined;
        // The prompt text itself, which is also what a page stores in `prompt`.
        std::string promptID;

        template <class V>
        void Fields(V& v) {
            v("strength", strength);
            v("promptID", promptID);
        }
    };

    struct JournalPage {
        int64_t timeUtc = 0;
        std::string moonPhase = "undefined";
        std::string tarotCard = "undefined";
        std::string intention = "undefined";
        std::string prompt;
        StrengthType strength = StrengthType::Creativity;
        std::string oracle;
        std::string entry;
        engine::Vec3 promptPos{142, 193, 0};
        // -8 degrees about z.
        engine::Quaternion promptRot{0, 0, -0.06975647f, 0.9975641f};

        template <class V>
        void Fields(V& v) {
            v("timeUtc", timeUtc);
            v("moonPhase", moonPhase);
            v("tarotCard", tarotCard);
            v("intention", intention);
            v("prompt", prompt);
            v("strength", strength);
            v("oracle", oracle);
            v("entry", entry);
            v("promptPos", promptPos);
            v("promptRot", promptRot);
        }
    };

    struct JournalSticker {
        int32_t stickerId = 0;
        float x = 0;
        float y = 0;
        // 0 hides the sticker.
        float scale = 0.5f;

        template <class V>
        void Fields(V& v) {
            v("stickerId", stickerId);
            v("x", x);
            v("y", y);
            v("scale", scale);
        }
    };

    std::vector<JournalPrompt> prompts;
    int32_t promptsNarrativeStep = 0;
    int32_t lastPopulatedPage = 0;
    // Shared so that `currentPage` can be one of the pages. The file holds each as its own copy,
    // so after a load the current page is never one of `pages`.
    std::vector<std::shared_ptr<JournalPage>> pages;
    // None in a new journal; written as a default page then.
    std::shared_ptr<JournalPage> currentPage;
    std::vector<JournalSticker> stickers;

    // Removes missing pages (null entries in the file), scanning from the end.
    void EnforceIntegrity();

    template <class V>
    void Fields(V& v) {
        v("prompts", prompts);
        v("promptsNarrativeStep", promptsNarrativeStep);
        v("lastPopulatedPage", lastPopulatedPage);
        v("pages", pages);
        v("currentPage", currentPage);
        v("stickers", stickers);
    }
};

}  // namespace wenlo
