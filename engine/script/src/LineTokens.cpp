/*
 * Cuts one script line into words and converts single words to numbers and back. Tokenize does the
 * cutting, and the readers refuse a word unless all of it is a number, returning nullopt instead
 * of a partial value. Quote, WriteNumber and WriteFloat go the other way and must stay in step
 * with Tokenize and the readers. Nothing here keeps state between calls.
 */
#include "LineTokens.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace engine::script::detail {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

template <class T>
std::optional<T> ReadWhole(std::string_view word) {
    if (word.empty()) return std::nullopt;
    // from_chars takes no leading '+'; a script may write one.
    if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end test refuses trailing text: "12px" stops at 'p' and gives nullopt, not 12. A value
    // too large for T comes back as an error code and is refused as well.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}
}  // namespace

LineTokens Tokenize(std::string_view line) {
    LineTokens out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        // Reached only between words, so "a#b" stays one word while "a #b" ends after "a".
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word.push_back(line[i++]);
                    continue;
                }
                word.push_back(c);
            }
            if (!closed) {
                out.error = "a quoted word is not closed";
                return out;
            }
            if (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
                out.error = "a quoted word must be followed by a blank";
                return out;
            }
        } else {
            while (i < line.size() && !IsBlank(line[i])) word.push_back(line[i++]);
        }
        out.words.push_back(std::move(word));
    }
    return out;
}

std::optional<double> ReadNumber(std::string_view word) {
    const auto value = ReadWhole<double>(word);
    // from_chars accepts "inf" and "nan", which would slip through later range checks.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<float> ReadFloat(std::string_view word) {
    const auto value = ReadWhole<float>(word);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> ReadCount(std::string_view word) {
    if (!word.empty() && word.front() == '-') return std::nullopt;
    return ReadWhole<std::uint64_t>(word);
}

std::optional<std::uint64_t> ReadHex(std::string_view word) {
    // from_chars knows no "0x" prefix, so it is cut here. The 16 digits allowed after it fill
    // exactly 64 bits, so the value cannot overflow.
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) word.remove_prefix(2);
    if (word.empty() || word.size() > 16) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::string Quote(std::string_view word) {
    // A carriage return is quoted too: at the end of a line the reader takes it for a CRLF ending.
    const bool plain = !word.empty() && word.front() != '"' && word.front() != '#' &&
                       word.find_first_of(" \t\r\"\\") == std::string_view::npos;
    if (plain) return std::string(word);
    std::string out = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::string WriteNumber(double value) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

std::string WriteFloat(float value) {
    std::array<char, 64> buffer{};
    // Formats as float, not double: 0.1f gives "0.1", where the double overload would give
    // "0.10000000149011612".
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

}  // namespace engine::script::detail
