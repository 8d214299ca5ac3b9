/*
 * Interface for handing a title, a text and a file with its MIME type to a platform's sharing.
 */
#pragma once
#include <string>

namespace wenlo::engine {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const std::string& title, const std::string& text, const std::string& filePath,
                       const std::string& mimeType) = 0;
};

}  // namespace wenlo::engine
