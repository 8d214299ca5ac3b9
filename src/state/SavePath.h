#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace wenlo::save {

// Where the writer or the reader is in the save, such as `objectStates[2].uses`. Only the
// steps are kept; the text is built when a warning needs it.
class SavePath {
public:
    // `key` must outlive the step: the records' field names are literals.
    void Push(const char* key) { steps_.push_back({key, 0}); }
    void PushIndex(size_t index) { steps_.push_back({nullptr, index}); }
    void Pop() { steps_.pop_back(); }
    std::string Text() const;

private:
    struct Step {
        const char* key;
        size_t index;
    };
    std::vector<Step> steps_;
};

}  // namespace wenlo::save
