/*
 * Converts a stored value to a number, a 32-bit integer, a text or a generic list, whichever kind
 * it holds. toInt() builds on toNumber(), and toText() on elements() for lists. The codec writes
 * rows with these texts and reads numbers back through the same rules, so a change to either side
 * affects saved data.
 */
#include "data/save/save_value.h"

#include <QByteArray>
#include <QLocale>
#include <cmath>
#include <limits>

#include "runtime/overloaded.h"

namespace trm {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Blanks around the text are ignored: " 12 " gives 12 and "0x1F" gives 31, while "12px" gives NaN.
// Infinity counts only in the spelling that textOf() writes.
double numberOf(const std::string& text) {
    const QByteArray bare = QByteArray::fromStdString(text).trimmed();
    if (bare.isEmpty()) return 0;
    if (bare == "Infinity") return kInfinity;
    if (bare == "-Infinity") return -kInfinity;
    bool read = false;
    const double number = bare.startsWith("0x") ? double(bare.toLongLong(&read, 16)) : bare.toDouble(&read);
    return read && std::isfinite(number) ? number : kNaN;
}

std::string textOf(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Negative zero ends here too, so it loses its sign.
    if (number == 0) return "0";
    // 0.5 is written as "0.5", but 1e21 as "1e+21".
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    return QByteArray::number(number, plain ? 'f' : 'e', QLocale::FloatingPointShortest).toStdString();
}

SaveValue elementOf(const SaveValue::Text& text) {
    return text ? SaveValue(*text) : SaveValue(nullptr);
}

template <class Element>
requires(!std::same_as<Element, SaveValue::Text>) SaveValue elementOf(const Element& element) {
    return element;
}

}  // namespace

SaveValue::List SaveValue::elements() const {
    return std::visit(Overloaded{[]<class Element>(const std::vector<Element>& list) {
                                     List all;
                                     for (const Element& element : list) all.push_back(elementOf(element));
                                     return all;
                                 },
                                 [](const auto&) { return List(); }},
                      value_);
}

double SaveValue::toNumber() const {
    if (const auto* number = as<double>()) return *number;
    if (const auto* flag = as<bool>()) return *flag ? 1 : 0;
    if (const auto* text = as<std::string>()) return numberOf(*text);
    return as<std::nullptr_t>() ? 0 : kNaN;
}

int SaveValue::toInt() const {
    const double number = toNumber();
    // The remainder keeps the number within the range of the 64-bit cast. 4294967295 wraps to -1,
    // and 4294967296 to 0.
    return std::isfinite(number) ? std::int32_t(std::int64_t(std::fmod(number, 0x1p32))) : 0;
}

std::string SaveValue::toText() const {
    if (const auto* text = as<std::string>()) return *text;
    if (const auto* number = as<double>()) return textOf(*number);
    if (const auto* flag = as<bool>()) return *flag ? "true" : "false";
    if (absent()) return as<std::nullptr_t>() ? "null" : "undefined";
    std::string joined;
    // Absent elements keep their place but have no text: 1, null, "a" gives "1,,a".
    for (const SaveValue& element : elements()) joined += (element.absent() ? "" : element.toText()) + ",";
    if (!joined.empty()) joined.pop_back();
    return joined;
}

// NaN differs from itself, so a list that contains one never equals its own copy.
bool SaveValue::operator==(const SaveValue& other) const {
    return value_ == other.value_;
}

}  // namespace trm
