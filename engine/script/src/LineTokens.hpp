#pragma once
// One script line cut into words, and the number readers the step parsers share. Words are
// separated by blanks; "double quotes" hold a word with blanks (\" and \\ inside); # outside quotes
// starts a comment.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::script::detail {

struct LineTokens {
    std::vector<std::string> words;
    std::string error;  ///< set when the line cannot be cut into words
};

LineTokens Tokenize(std::string_view line);

/// A finite decimal number, the whole word.
std::optional<double> ReadNumber(std::string_view word);
std::optional<float> ReadFloat(std::string_view word);
/// A whole number >= 0, the whole word.
std::optional<std::uint64_t> ReadCount(std::string_view word);
/// Up to 16 hex digits, with or without "0x".
std::optional<std::uint64_t> ReadHex(std::string_view word);

/// A word written back so that Tokenize reads it as the same word (quoted when needed).
std::string Quote(std::string_view word);
/// The shortest text that ReadNumber / ReadFloat read back as exactly `value`.
std::string WriteNumber(double value);
std::string WriteFloat(float value);

}  // namespace engine::script::detail
