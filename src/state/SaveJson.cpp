#include "state/SaveJson.h"

#include <charconv>

namespace wenlo::save {

namespace {

class FloatExactDomParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;
    using Base::Base;

    bool number_float(double value, const std::string& digits) {
        float f = 0;
        auto result = std::from_chars(digits.data(), digits.data() + digits.size(), f);
        if (result.ec == std::errc() && std::isfinite(f)) value = static_cast<double>(f);
        return Base::number_float(value, digits);
    }
};

}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string& error) {
    try {
        FloatExactDomParser parser(out, true);
        if (!Json::sax_parse(text.begin(), text.end(), &parser)) {
            error = "the text is not valid JSON";
            return false;
        }
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

std::string JoinPath(const std::vector<std::string>& path) {
    std::string out;
    for (auto& segment : path) {
        if (!out.empty() && segment.front() != '[') out += '.';
        out += segment;
    }
    return out;
}

void JsonWriter::WriteFloat(float value, const float* fallback) {
    if (std::isfinite(value)) {
        AppendJsonFloat(text, value);
        return;
    }
    // JSON has no NaN or infinity, and one such value must not make the whole save unreadable.
    float replacement = fallback && std::isfinite(*fallback) ? *fallback : 0.0f;
    engine::LogWarning("Save field " + JoinPath(path_) + " is not a finite number; writing its default");
    AppendJsonFloat(text, replacement);
}

void JsonWriter::WriteString(const std::string& value) {
    if (!AppendJsonString(text, value))
        engine::LogWarning("Save field " + JoinPath(path_) + " held invalid UTF-8; replaced with U+FFFD");
}

bool JsonReader::WrongType(const Json& json, const char* expected) {
    engine::LogWarning("Save field " + JoinPath(path_) + " holds " + json.type_name() + " where " + expected +
                       " belongs; keeping its value");
    return false;
}

bool JsonReader::ReadInteger(const Json& json, int64_t min, int64_t max, int64_t& out) {
    if (!json.is_number_integer()) return WrongType(json, "a whole number");
    if (json.is_number_unsigned()) {
        uint64_t u = json.get<uint64_t>();
        if (u > static_cast<uint64_t>(max)) return WrongType(json, "a whole number in range");
        out = static_cast<int64_t>(u);
        return true;
    }
    int64_t n = json.get<int64_t>();
    if (n < min || n > max) return WrongType(json, "a whole number in range");
    out = n;
    return true;
}

bool JsonReader::ReadFloat(const Json& json, float& out) {
    if (!json.is_number()) return WrongType(json, "a number");
    double d = json.get<double>();
    if (!(std::fabs(d) <= static_cast<double>(FLT_MAX))) return WrongType(json, "a number in range");
    out = static_cast<float>(d);
    return true;
}

}  // namespace wenlo::save
