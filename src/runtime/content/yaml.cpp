/*
 * Reads YAML text into a tree of Yaml values and converts them on request. YamlBuilder walks the
 * parser's nodes once and copies kind, text, children and line, so that nothing later depends on
 * the parser. The typed readers then check a value at the moment it is asked for, and report
 * through fail, which names the file and line the value came from.
 */
#include "runtime/content/yaml.h"

#include <yaml-cpp/yaml.h>

#include <charconv>

namespace trm {
namespace {

// An alias that leads back to its own node would make build recurse forever; this bound stops it.
// Plain nesting beyond 100 levels fails in the same way.
constexpr int kMaxDepth = 100;

std::string listed(std::initializer_list<std::string_view> words) {
    std::string list;
    for (const std::string_view word : words) list += (list.empty() ? "" : ", ") + std::string(word);
    return list;
}

}  // namespace

/// Copies the parser's nodes into values that are cheap to read.
class YamlBuilder {
public:
    YamlBuilder(const std::string& file, int firstLine)
        : file_(std::make_shared<std::string>(file)), firstLine_(firstLine) {}

    Yaml build(const YAML::Node& node, const YAML::Mark& mark, int depth = 0) const {
        Yaml value;
        value.file_ = file_;
        value.line_ = firstLine_ + std::max(mark.line, 0);
        if (depth > kMaxDepth) value.fail("an alias holds itself");
        if (node.IsScalar()) {
            value.kind_ = Yaml::Kind::scalar;
            value.text_ = node.Scalar();
        } else if (node.IsSequence()) {
            value.kind_ = Yaml::Kind::list;
            for (const YAML::Node& item : node) value.items_.push_back(build(item, item.Mark(), depth + 1));
        } else if (node.IsMap()) {
            value.kind_ = Yaml::Kind::map;
            for (const auto& pair : node) {
                // The value takes the line of its key, so a message about a value that starts
                // further down still points to the key.
                Yaml::Entry entry{pair.first.Scalar(), build(pair.second, pair.first.Mark(), depth + 1)};
                if (value.find(entry.key)) entry.value.fail("'" + entry.key + "' is given twice");
                value.entries_.push_back(std::move(entry));
            }
        }
        return value;
    }

private:
    std::shared_ptr<const std::string> file_;
    int firstLine_;
};

Yaml Yaml::parse(const std::string& text, const std::string& file, int firstLine) {
    try {
        const YAML::Node root = YAML::Load(text);
        return YamlBuilder(file, firstLine).build(root, root.Mark());
    } catch (const YAML::Exception& error) {
        throw ContentError(file + ":" + std::to_string(firstLine + std::max(error.mark.line, 0)), error.msg);
    }
}

std::string Yaml::where() const {
    return (file_ ? *file_ : "") + ":" + std::to_string(line_);
}

// The new value keeps this one's position, so errors in a derived text lead back to the line it
// came from.
Yaml Yaml::saying(std::string text) const {
    Yaml value;
    value.kind_ = Kind::scalar;
    value.file_ = file_;
    value.line_ = line_;
    value.text_ = std::move(text);
    return value;
}

const std::string& Yaml::text() const {
    if (!isScalar()) fail("expected a word or a text");
    return text_;
}

double Yaml::number() const {
    double value = 0;
    const char* end = text_.data() + text_.size();
    const auto read = std::from_chars(text_.data(), end, value);
    // A list, map or null has an empty text_ and so fails here as well. The limit also keeps the
    // cast in integer() within the range of int.
    if (read.ec != std::errc{} || read.ptr != end || !(std::abs(value) < 1e6)) fail("expected a number");
    return value;
}

int Yaml::integer() const {
    const double value = number();
    if (value != std::floor(value)) fail("expected a whole number");
    return int(value);
}

bool Yaml::flag() const {
    // Rests on the order of the words: "true" is at index 1. Other spellings, such as yes, fail.
    return oneOf({"false", "true"}) == 1;
}

Color Yaml::color() const {
    const auto color = Color::parse(text_);
    // Without quotes, YAML takes # as the start of a comment and the text never arrives, hence the
    // hint in the message.
    if (!color) fail("expected a colour in quotes, like \"#ffd35c\"");
    return *color;
}

Point Yaml::point() const {
    const auto values = numbers(2, 2);
    return {values[0], values[1]};
}

Rect Yaml::rect() const {
    const auto values = numbers(4, 4);
    return {values[0], values[1], values[2], values[3]};
}

std::vector<double> Yaml::numbers(std::size_t least, std::size_t most) const {
    std::vector<double> values;
    for (const Yaml& item : items()) values.push_back(item.number());
    if (values.size() < least || values.size() > most) {
        fail("expected " + std::to_string(least) + (most > least ? " to " + std::to_string(most) : "") + " numbers");
    }
    return values;
}

std::vector<Yaml> Yaml::items() const {
    return isList() ? items_ : std::vector{*this};
}

const std::vector<Yaml::Entry>& Yaml::entries() const {
    if (!isMap() && !isNull()) fail("expected keys with values");
    return entries_;
}

// Answers null for anything but a map, since entries_ is empty then. The pointer leads into this
// value's own entries and is valid only as long as they are.
const Yaml* Yaml::find(std::string_view key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    return found == entries_.end() ? nullptr : &found->value;
}

const Yaml& Yaml::operator[](std::string_view key) const {
    const Yaml* value = find(key);
    if (!value) fail("'" + std::string(key) + "' is missing");
    return *value;
}

// The default stands in for a missing key only; a key that is there with an empty or malformed
// value still fails.
double Yaml::number(std::string_view key, double otherwise) const {
    const Yaml* value = find(key);
    return value ? value->number() : otherwise;
}

bool Yaml::flag(std::string_view key, bool otherwise) const {
    const Yaml* value = find(key);
    return value ? value->flag() : otherwise;
}

void Yaml::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : entries()) {
        // Fails on the entry's value, not on the map, so the message names the line of the
        // unwanted key.
        if (std::ranges::find(keys, key) == keys.end()) value.fail("'" + key + "' is not one of: " + listed(keys));
    }
}

std::size_t Yaml::oneOf(std::initializer_list<std::string_view> words) const {
    const auto* found = std::ranges::find(words, text_);
    if (found == words.end()) fail("expected one of: " + listed(words));
    return std::size_t(found - words.begin());
}

}  // namespace trm
