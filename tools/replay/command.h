#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trm {

/// One command of a script, or what is left of it after its first words.
struct Command {
    int line = 0;
    std::vector<std::string> words;

    /// Splits a script at line breaks and ";", leaving out what follows a "#". Double quotes keep a word together.
    static std::vector<Command> parse(std::string_view script);

    const std::string& name() const { return words.front(); }
    std::size_t argumentCount() const { return words.size() - 1; }
    std::span<const std::string> arguments() const { return std::span(words).subspan(1); }
    /// Arguments count from 1. These throw std::runtime_error when the word is not of that kind.
    double number(std::size_t index) const;
    int integer(std::size_t index) const;
    /// A whole number that is not negative.
    int count(std::size_t index) const;
    /// The command that begins at that argument.
    Command from(std::size_t index) const { return {line, {words.begin() + long(index), words.end()}}; }
    std::string text() const;

    /// Throws std::runtime_error unless the arguments are as many as `usage` allows: "PATH [COUNT]", or "[ID...]" for
    /// any number.
    void check(std::string_view usage) const;
};

/// With blanks between them.
std::string joined(std::span<const std::string> words);

}  // namespace trm
