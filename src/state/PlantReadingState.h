#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace wenlo {

enum class PlantReadingAnswerType : int32_t { Yes = 0, No = 1 };

class PlantReadingState {
public:
    struct PlantReading {
        struct Node {
            engine::Vec3 pos;
            // Degrees; 0 for a node without a leaf.
            float rotation = 0;
            // Empty for a node without a leaf.
            std::string answer;

            template <class V>
            void Fields(V& v) {
                v("pos", pos);
                v("rotation", rotation);
                v("answer", answer);
            }
        };

        int64_t timeUtc = 0;
        PlantReadingAnswerType answerType = PlantReadingAnswerType::Yes;
        // One per node slot, bottom to top.
        std::vector<Node> nodes;

        template <class V>
        void Fields(V& v) {
            v("timeUtc", timeUtc);
            v("answerType", answerType);
            v("nodes", nodes);
        }
    };

    // Oldest first.
    std::vector<PlantReading> plantReadings;

    template <class V>
    void Fields(V& v) {
        v("plantReadings", plantReadings);
    }
};

}  // namespace wenlo
