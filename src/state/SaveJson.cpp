#include "state/SaveJson.h"

namespace wenlo::save {

void JsonWriter::WriteFloat(float value, const float* fallback) {
    if (std::isfinite(value)) {
        AppendJsonFloat(text, value);
        return;
    }
    // JSON has no NaN or infinity, and one such value must not make the whole save unreadable.
    float replacement = fallback && std::isfinite(*fallback) ? *fallback : 0.0f;
    engine::LogWarning("Save field " + path.Text() + " is not a finite number; writing its default");
    AppendJsonFloat(text, replacement);
}

void JsonWriter::WriteString(const std::string& value) {
    if (!AppendJsonString(text, value))
        engine::LogWarning("Save field " + path.Text() + " held invalid UTF-8; replaced with U+FFFD");
}

}  // namespace wenlo::save
