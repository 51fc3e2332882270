#pragma once

#include <iterator>

namespace trm {

/// The list's element, or null when the index is outside.
template <class List>
auto* elementAt(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

}  // namespace trm
