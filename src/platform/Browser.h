#pragma once
#include <string>

namespace wenlo::engine {

class Browser {
public:
    virtual ~Browser() = default;
    // Returns false when the address was refused or could not be opened.
    virtual bool OpenURL(const std::string& url) = 0;
    // Opens a page shipped with the game, given as a file path. Returns false when there is
    // no such file or it could not be opened.
    virtual bool OpenLocalPage(const std::string& path) = 0;
    // An http or https address without spaces or control characters: the only kind handed on.
    static bool IsWebAddress(const std::string& url);
    // "file://" and the absolute path, every byte but letters, digits and "/-._~" escaped.
    static std::string FileUrl(const std::string& absolutePath);
};

}  // namespace wenlo::engine
