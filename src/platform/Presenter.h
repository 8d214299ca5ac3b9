#pragma once
#include <string>

namespace wenlo::engine {

class Scene;

// Draws the scene somewhere: a window, or an off-screen picture for screenshots.
class Presenter {
public:
    virtual ~Presenter() = default;
    virtual void Draw(Scene& scene) = 0;
    // Saves the last drawn frame as PNG to a full path.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace wenlo::engine
