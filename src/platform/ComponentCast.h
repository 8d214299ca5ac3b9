#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <type_traits>

#include "platform/Component.h"

namespace wenlo::engine {

namespace detail {

// What dynamic_cast gave for one pair of a component's own type and a type asked for.
struct CastMemo {
    const std::type_info* from = nullptr;
    const std::type_info* to = nullptr;
    std::ptrdiff_t offset = 0;
    bool is = false;
};

inline constexpr size_t CAST_MEMO_SIZE = 1024;

// One table a thread, shared by every type asked for; a pair that lands on a taken slot takes it.
inline thread_local CastMemo t_castMemo[CAST_MEMO_SIZE];

}  // namespace detail

// dynamic_cast<T*> of a component, remembered by the pair of its own type and T. The scene's
// look-ups test every component they pass, and dynamic_cast walks the class tree comparing
// type names each time, which was a sixth of a start. A class's base sits at the same place
// in every object of that class, so the remembered offset is the cast.
template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        const std::type_info* from = &typeid(*c);
        const std::type_info* to = &typeid(T);
        const auto key = reinterpret_cast<std::uintptr_t>(from) ^ (reinterpret_cast<std::uintptr_t>(to) * 31);
        detail::CastMemo& memo = detail::t_castMemo[(key >> 4) % detail::CAST_MEMO_SIZE];
        if (memo.from != from || memo.to != to) {
            T* t = dynamic_cast<T*>(c);
            memo.from = from;
            memo.to = to;
            memo.is = t != nullptr;
            memo.offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : 0;
            return t;
        }
        return memo.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + memo.offset) : nullptr;
    }
}

}  // namespace wenlo::engine
