#pragma once
#include <string>
#include <vector>

namespace wenlo {

// A text variable; a line refers to it as its name in square brackets.
struct StringVariable {
    std::string name;
    std::string value;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("value", value);
    }
    bool operator==(const StringVariable&) const = default;

    // Every "[name]" of each variable, in list order, replaced by its value. A replaced value is
    // not searched again for the same variable; brackets that name no variable stay.
    static std::string FormatText(const std::string& text, const std::vector<StringVariable>& variables);
};

}  // namespace wenlo
