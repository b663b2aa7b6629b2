/*
 * Helpers for reading JSON field values: they describe a value for error messages, parse colours
 * and build the JSON paths that errors carry. They share no state, and ParseColor answers input of
 * the wrong form with nullopt, leaving the error message to its caller.
 */
#include "engine/assets/FieldCodec.hpp"

#include <cctype>

namespace engine::detail {

std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return j.get<bool>() ? "true" : "false";
        case Json::value_t::string:
            return "string \"" + j.get<std::string>() + "\"";
        case Json::value_t::array:
            return "an array of " + std::to_string(j.size());
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "number " + j.dump();
        default:
            return "a value of another kind";
    }
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char matters: std::tolower is undefined for most negative values, which
    // a plain char can hold.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

// Takes "#RRGGBB", "#RRGGBBAA" or an array of 3 or 4 numbers in 0..1; alpha stays 1 when it is not
// given. Numbers out of range are refused, not clamped.
std::optional<Color> ParseColor(const Json& j) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
        float channels[4] = {1, 1, 1, 1};
        // For "#FF8000", i is 0, 2 and 4: FF gives 255 / 255 = 1, 80 gives 128 / 255, about 0.5,
        // and 00 gives 0.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
            const int hi = HexDigit(s[i + 1]);
            const int lo = HexDigit(s[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return std::nullopt;
            const float v = j[i].get<float>();
            if (v < 0.0f || v > 1.0f) return std::nullopt;
            channels[i] = v;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    return std::nullopt;
}

namespace {
// A key may itself hold a slash, which would look like a path separator: "a/b~c" becomes
// "a~1b~0c". Escaping the tilde too keeps the result reversible.
std::string Escape(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}
}  // namespace

std::string Child(const std::string& path, std::string_view key) {
    return path + "/" + Escape(key);
}
std::string Child(const std::string& path, std::size_t index) {
    return path + "/" + std::to_string(index);
}

}  // namespace engine::detail
