/*
 * Translates between a value and the two texts of a stored row, its contents and a type code.
 * encodeValue() ends each list element with a line end and each inner element with a tab, and
 * decodeValue() picks a reader by the type code. Scalars share one code, so their kind is not
 * kept; storesAlike() allows for that when it compares. blankUnstorable() prepares lists for the
 * exact comparison that they get there.
 */
#include "data/save/value_codec.h"

#include <algorithm>
#include <cmath>

#include "data/split.h"
#include "runtime/overloaded.h"

namespace trm {
namespace {

using Text = SaveValue::Text;

/// The letters that follow the "V" or "VV" in the type code of a typed list.
template <class Element>
constexpr std::string_view kLetters = std::same_as<Element, std::int32_t>    ? "I"
                                      : std::same_as<Element, std::uint32_t> ? "UI"
                                      : std::same_as<Element, double>        ? "N"
                                      : std::same_as<Element, Text>          ? "S"
                                                                             : "B";

// A list of unsigned lists gives "VVUI". A generic list is "AA" as soon as one element is a list,
// and every scalar is "P".
std::string typeCode(const SaveValue& value) {
    return std::visit(
        Overloaded{
            [](const SaveValue::List& list) -> std::string {
                return std::ranges::any_of(list, &SaveValue::isList) ? "AA" : "A";
            },
            []<class Element>(const std::vector<std::vector<Element>>&) {
                return "VV" + std::string(kLetters<Element>);
            },
            []<class Element>(const std::vector<Element>&) { return "V" + std::string(kLetters<Element>); },
            [](const auto&) -> std::string { return "P"; },
        },
        value.variant());
}

void blank(double& number) {
    if (std::isnan(number)) number = 0;
}

// readElement() takes this word for an absent text, so the element would come back as null.
void blank(Text& text) {
    if (text == "undefined") text = "";
}

// An undefined element and the text "undefined" are written alike, so both are blanked. Inner
// lists go back through blankUnstorable().
void blank(SaveValue& element) {
    if (element.isList()) return blankUnstorable(element);
    const auto* number = element.as<double>();
    if (element.toText() == "undefined" || (number && std::isnan(*number))) element = "";
}

template <class Element>
void blank(std::vector<Element>& list) {
    // Integers and flags always have a text form. Lists of lists get here twice, once for each
    // level.
    if constexpr (!std::integral<Element>) {
        for (Element& element : list) blank(element);
    }
}

/// Every piece is followed by its `end`, so what comes after the last one is no piece.
std::vector<std::string> piecesOf(const std::string& text, char end) {
    std::vector<std::string> pieces = split(text, end);
    pieces.pop_back();
    return pieces;
}

template <class Element>
Element readElement(const std::string& text) {
    const bool absent = text == "null" || text == "undefined";
    if constexpr (std::same_as<Element, SaveValue>) {
        // Only the two flag words regain their kind. A number stays a text, so 12 comes back as
        // "12".
        return text == "true" || text == "false" ? SaveValue(text == "true") : SaveValue(text);
    } else if constexpr (std::same_as<Element, Text>) {
        return absent ? Text() : Text(text);
    } else if constexpr (std::same_as<Element, bool>) {
        return !absent && !text.empty() && text != "false";
    } else if constexpr (std::same_as<Element, double>) {
        return SaveValue(text).toNumber();
    } else {
        // Large unsigned numbers survive the signed step: "4294967295" becomes -1 and then
        // 4294967295 again.
        return Element(SaveValue(text).toInt());
    }
}

template <class Element>
std::vector<Element> readList(const std::string& text, char end) {
    std::vector<Element> list;
    for (const std::string& piece : piecesOf(text, end)) list.push_back(readElement<Element>(piece));
    return list;
}

template <class Element, class Inner = std::vector<Element>>
std::vector<Inner> readLists(const std::string& text) {
    std::vector<Inner> lists;
    for (const std::string& line : piecesOf(text, '\n')) lists.push_back(readList<Element>(line, '\t'));
    return lists;
}

// Tries the element types one after the other by recursion; a code that fits none of them ends as
// undefined.
template <class Element, class... Others>
SaveValue readTyped(const std::string& text, const std::string& type) {
    if (type == "V" + std::string(kLetters<Element>)) return readList<Element>(text, '\n');
    if (type == "VV" + std::string(kLetters<Element>)) return readLists<Element>(text);
    if constexpr (sizeof...(Others) > 0) return readTyped<Others...>(text, type);
    return {};
}

}  // namespace

void blankUnstorable(SaveValue& value) {
    std::visit(Overloaded{[]<class Element>(std::vector<Element>& list) { blank(list); }, [](auto&) {}},
               value.variant());
}

// The integers 1, 2 become "1\n2\n" with the code "VI", and the lists (1, 2) and (3) become
// "1\t2\t\n3\t\n" with "VVI". An empty inner list leaves a bare line end, which keeps its place.
StoredValue encodeValue(const SaveValue& value) {
    StoredValue stored{value.isList() ? "" : value.toText(), typeCode(value)};
    for (const SaveValue& element : value.elements()) {
        if (!element.isList()) stored.value += element.toText();
        for (const SaveValue& inner : element.elements()) stored.value += inner.toText() + '\t';
        stored.value += '\n';
    }
    return stored;
}

SaveValue decodeValue(const StoredValue& stored) {
    if (stored.type == "P") return readElement<SaveValue>(stored.value);
    std::string text = stored.value;
    if (const std::size_t pair = text.find("\r\n"); pair != std::string::npos) text.erase(pair, 1);
    if (stored.type == "A") return readList<SaveValue>(text, '\n');
    // With SaveValue as the inner type each line becomes an element of one generic list, not a
    // typed list of lists.
    if (stored.type == "AA") return readLists<SaveValue, SaveValue>(text);
    return readTyped<std::int32_t, std::uint32_t, double, Text, bool>(text, stored.type);
}

// Lists and pairs of texts must match exactly, so "1.0" differs from "1" but is like the number 1.
// An undefined `last` is NaN as a number and equals nothing, so a scalar is never taken as already
// stored.
bool storesAlike(const SaveValue& last, const SaveValue& value) {
    const bool texts = last.as<std::string>() && value.as<std::string>();
    return last.isList() || value.isList() || texts ? last == value : last.toNumber() == value.toNumber();
}

}  // namespace trm
