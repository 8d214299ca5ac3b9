#pragma once
#include <string>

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
};

}  // namespace wenlo
