#pragma once
#include <string>

namespace wenlo::engine {

class Browser {
public:
    virtual ~Browser() = default;
    // Returns false when the address was refused or could not be opened.
    virtual bool OpenURL(const std::string& url) = 0;
    // An http or https address without spaces or control characters: the only kind handed on.
    static bool IsWebAddress(const std::string& url);
};

}  // namespace wenlo::engine
