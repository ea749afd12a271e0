#pragma once
// Counting up without wrapping: the user files can bring in any value of a counter's type, and
// one more answer or day must not turn the largest into the smallest.

#include <concepts>
#include <limits>

namespace rangedrill {

// Adds one unless `value` already holds its type's largest value.
template <std::integral T>
constexpr void saturatingIncrement(T& value) {
    if (value < std::numeric_limits<T>::max()) ++value;
}

}  // namespace rangedrill
