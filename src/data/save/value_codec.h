#pragma once

#include <string>
#include <string_view>

#include "data/save/save_value.h"

namespace trm {

/// A value as a store's table holds it. docs/saving.md lists the type codes and their texts.
struct StoredValue {
    std::string value;
    std::string type;
};

/// Blanks the elements of a list that have no text form (undefined, NaN), so that it equals what will be read back.
void blankUnstorable(SaveValue& value);
StoredValue encodeValue(const SaveValue& value);
/// Undefined for an unknown type code.
SaveValue decodeValue(const StoredValue& stored);

/// Whether a row that holds `last` already says what `value` does. Scalars compare loosely: "1" equals 1 and true.
bool storesAlike(const SaveValue& last, const SaveValue& value);

}  // namespace trm
