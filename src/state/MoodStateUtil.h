#pragma once

namespace wenlo {

struct MoodParameterSet;

class MoodStateUtil {
public:
    // The set chosen by the saved index when it is inside the list; otherwise the first set
    // when there are at least two, and none when there are fewer.
    static const MoodParameterSet* GetCurrentMoodParameterSet();
};

}  // namespace wenlo
