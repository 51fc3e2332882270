#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/color.h"
#include "runtime/content/content_error.h"
#include "runtime/geometry.h"

namespace trm {

/// A value read from a content file, which knows its line. Asked for what it is not, it throws ContentError.
class Yaml {
public:
    struct Entry;

    /// Parses `text`, which stands in `file` from `firstLine` on.
    static Yaml parse(const std::string& text, const std::string& file, int firstLine);

    /// "file:line".
    std::string where() const;
    [[noreturn]] void fail(const std::string& reason) const { throw ContentError(where(), reason); }

    /// A text that stands on the same line as this value.
    Yaml saying(std::string text) const;

    bool isNull() const { return kind_ == Kind::null; }
    bool isScalar() const { return kind_ == Kind::scalar; }
    bool isList() const { return kind_ == Kind::list; }
    bool isMap() const { return kind_ == Kind::map; }

    const std::string& text() const;
    double number() const;
    int integer() const;
    bool flag() const;
    Color color() const;
    Point point() const;
    Rect rect() const;
    /// A list of `least` to `most` numbers; a lone number counts as a list of one.
    std::vector<double> numbers(std::size_t least, std::size_t most) const;
    /// A list's items; anything else counts as a list of one.
    std::vector<Yaml> items() const;
    /// Empty for anything but a list.
    const std::vector<Yaml>& list() const { return items_; }

    /// In the order of the file. Null counts as an empty map.
    const std::vector<Entry>& entries() const;
    const Yaml* find(std::string_view key) const;
    /// Fails when the key is missing.
    const Yaml& operator[](std::string_view key) const;
    double number(std::string_view key, double otherwise) const;
    bool flag(std::string_view key, bool otherwise) const;
    /// Fails at the first key that is not one of these.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// The text as the index of one of these words.
    std::size_t oneOf(std::initializer_list<std::string_view> words) const;

private:
    friend class YamlBuilder;
    enum class Kind { null, scalar, list, map };

    Kind kind_ = Kind::null;
    std::shared_ptr<const std::string> file_;
    int line_ = 0;
    std::string text_;
    std::vector<Yaml> items_;
    std::vector<Entry> entries_;
};

struct Yaml::Entry {
    std::string key;
    Yaml value;
};

}  // namespace trm
