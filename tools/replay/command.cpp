/*
 * Turns script text into commands and gives typed access to their words. The parser yields no
 * command without words, which name() and argumentCount() rely on. With check() run first against
 * a usage string, the readers find the words they index, and throw with the offending word in the
 * message when it is of the wrong kind.
 */
#include "replay/command.h"

#include <QStringList>
#include <optional>
#include <stdexcept>
#include <utility>

namespace trm {

std::vector<Command> Command::parse(std::string_view script) {
    std::vector<Command> commands;
    Command command{.line = 1};
    std::optional<std::string> word;
    bool quoted = false;
    bool comment = false;
    // The added line break ends the last command, so nothing is left to collect after the loop.
    for (const char c : std::string(script) + '\n') {
        // An open quote ends with its line, so a forgotten one cannot swallow the next command.
        if (c == '\n') quoted = comment = false;
        if (comment) continue;
        if (c == '"') {
            quoted = !quoted;
            word = word.value_or("");
        } else if (quoted || std::string_view(" \t\r\n;#").find(c) == std::string_view::npos) {
            word = word.value_or("") + c;
        } else {
            // An absent word differs from an empty one: "" in a script gives an empty word, a run
            // of blanks gives none.
            if (word) command.words.push_back(*std::exchange(word, std::nullopt));
            if ((c == ';' || c == '\n') && !command.words.empty()) {
                commands.push_back({command.line, std::exchange(command.words, {})});
            }
            if (c == '\n') ++command.line;
            comment = c == '#';
        }
    }
    return commands;
}

double Command::number(std::size_t index) const {
    bool ok = false;
    const double value = QString::fromStdString(words.at(index)).toDouble(&ok);
    if (!ok || !std::isfinite(value)) throw std::runtime_error("'" + words[index] + "' is not a number");
    return value;
}

int Command::integer(std::size_t index) const {
    bool ok = false;
    const int value = QString::fromStdString(words.at(index)).toInt(&ok);
    if (!ok) throw std::runtime_error("'" + words[index] + "' is not a whole number");
    return value;
}

int Command::count(std::size_t index) const {
    if (integer(index) < 0) throw std::runtime_error("'" + words[index] + "' is below 0");
    return integer(index);
}

std::string Command::text() const {
    return joined(words);
}

void Command::check(std::string_view usage) const {
    const QStringList parts = QString::fromUtf8(usage.data(), qsizetype(usage.size())).split(u' ', Qt::SkipEmptyParts);
    // Parts that do not begin with "[" are required: "PATH [COUNT]" takes one or two arguments,
    // "PATH TEXT..." two or more.
    const auto needed = std::size_t(std::ranges::count_if(parts, [](const QString& part) { return part[0] != u'['; }));
    const bool endless = usage.find("...") != std::string_view::npos;
    if (argumentCount() < needed || (!endless && argumentCount() > std::size_t(parts.size()))) {
        throw std::runtime_error("'" + name() + "' takes " + (usage.empty() ? "nothing" : std::string(usage)));
    }
}

std::string joined(std::span<const std::string> words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

}  // namespace trm
