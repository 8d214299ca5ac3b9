#pragma once
#include <string>

namespace wenlo::engine {

class Browser {
public:
    virtual ~Browser() = default;
    // Returns false when the address was refused or could not be opened.
    virtual bool OpenURL(const std::string& url) = 0;
};

}  // namespace wenlo::engine
