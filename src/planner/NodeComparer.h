#pragma once

namespace wenlo {

// Orders nodes by cost but never calls two of them equal, for sorted containers that must keep
// duplicates.
template <class T>
struct NodeComparer {
    int Compare(const T& x, const T& y) const {
        int result = x.CompareTo(y);
        return result == 0 ? 1 : result;
    }
};

}  // namespace wenlo
