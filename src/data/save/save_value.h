#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace trm {

/// What a key of a store holds: nothing, a scalar, a generic list, or a typed list of one or two levels.
///
/// A number comes back from the disk as a text, so read scalars through toInt() or toNumber().
class SaveValue {
public:
    using List = std::vector<SaveValue>;
    /// An element of a typed list of texts.
    using Text = std::optional<std::string>;
    template <class... Elements>
    using Kinds = std::variant<std::monostate, std::nullptr_t, bool, double, std::string, List,
                               std::vector<Elements>..., std::vector<std::vector<Elements>>...>;
    using Variant = Kinds<std::int32_t, std::uint32_t, double, Text, bool>;

    /// Undefined: what a key holds that was never stored.
    SaveValue() = default;
    /// Null: assign it to delete the key's row.
    SaveValue(std::nullptr_t) : value_(nullptr) {}
    SaveValue(bool flag) : value_(flag) {}
    template <class Number>
    requires std::integral<Number> || std::floating_point<Number> SaveValue(Number number) : value_(double(number)) {}
    SaveValue(std::string text) : value_(std::move(text)) {}
    SaveValue(const char* text) : value_(std::string(text)) {}
    template <class Element>
    SaveValue(std::vector<Element> list) : value_(std::move(list)) {}

    /// Undefined or null.
    bool absent() const { return value_.index() < 2; }
    bool isList() const { return value_.index() > 4; }
    /// Null when the value is of another kind.
    template <class Kind>
    Kind* as() {
        return std::get_if<Kind>(&value_);
    }
    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&value_);
    }
    Variant& variant() { return value_; }
    const Variant& variant() const { return value_; }

    /// A list's elements, whatever its kind; nothing for a scalar.
    List elements() const;
    /// NaN for what is no number; 0 for null and the empty text.
    double toNumber() const;
    /// Cut to 32 bits; 0 for what is no number, and so for a key that was never stored.
    int toInt() const;
    std::string toText() const;

    /// The same kind and the same contents.
    bool operator==(const SaveValue& other) const;

private:
    Variant value_;
};

using SaveValues = std::map<std::string, SaveValue, std::less<>>;

}  // namespace trm
