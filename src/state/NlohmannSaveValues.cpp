/*
 * Parses save text into a JSON tree through a SAX handler that narrows real numbers to 32 bits
 * before the tree stores them.
 */
#include "state/NlohmannSaveValues.h"

#include <charconv>
#include <cmath>

namespace wenlo::save {

namespace {

class FloatExactDomParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;
    using Base::Base;

    bool number_float(double value, const std::string& digits) {
        float f = 0;
        auto result = std::from_chars(digits.data(), digits.data() + digits.size(), f);
        // Digits beyond the float range, such as 1e39, fail the conversion and keep the parser's
        // double.
        if (result.ec == std::errc() && std::isfinite(f)) value = static_cast<double>(f);
        return Base::number_float(value, digits);
    }
};

}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string& error) {
    try {
        // With true the handler throws on a syntax error, so the detailed reason comes from the
        // catch below.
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

}  // namespace wenlo::save
