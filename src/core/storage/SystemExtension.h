// Deep copies of value records (a level's data before it is altered).
#pragma once
#include <type_traits>

class SystemExtension {
public:
    /// An independent copy of `source`: the record's members are copied recursively by value, so the
    /// type must own its members (no raw pointers at the top).
    template <class T>
    static T DeepClone(const T& source) {
        static_assert(std::is_copy_constructible_v<T> && !std::is_pointer_v<T>, "The type must be serializable.");
        return T(source);
    }
};
