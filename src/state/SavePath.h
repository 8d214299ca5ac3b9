#pragma once
#include <cstddef>
#include <string>

namespace wenlo::save {

// Where the writer or the reader is in the save, such as `objectStates[2].uses`. Each step lives
// on the stack of the code walking into it, so following the path costs two stores; the text is
// built only when a warning needs it.
class SavePath {
public:
    class Step {
    public:
        // `key` must outlive the step: the records' field names are literals.
        Step(SavePath& path, const char* key) : path_(path), parent_(path.last_), key_(key) { path.last_ = this; }
        Step(SavePath& path, size_t index) : path_(path), parent_(path.last_), index_(index) { path.last_ = this; }
        ~Step() { path_.last_ = parent_; }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        friend class SavePath;
        SavePath& path_;
        const Step* parent_;
        const char* key_ = nullptr;
        size_t index_ = 0;
    };

    // The path without its last `skip` steps.
    std::string Text(size_t skip = 0) const;

private:
    const Step* last_ = nullptr;
};

}  // namespace wenlo::save
