/*
 * Fills C++ fields from JSON, choosing the reader by the field's type at compile time. ApplyFields
 * matches the keys of a JSON object against the fields listed for a type and hands each value to
 * ReadValue, which calls ApplyFields again for types that have fields of their own, so structs and
 * lists can nest. The path grows by one step per level and serves to place errors. References and
 * assets go through the callbacks in ReadContext, so what can be resolved depends on who built the
 * context. Reading goes on after a bad field, so one pass can report several problems.
 */
#pragma once
/// Reading authored fields from JSON. Every reader reports problems to the context with the JSON
/// pointer of the offending value, leaves the field unchanged on error and never throws.

#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetRef.hpp"
#include "engine/assets/ReadContext.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeName.hpp"

#include <nlohmann/json.hpp>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

using Json = nlohmann::json;

namespace detail {
std::string JsonTypeName(const Json& j);
// An empty result means the value is no valid colour; ReadValue turns that into the error.
std::optional<Color> ParseColor(const Json& j);
// The two overloads extend a path by an object key or by an array index, one step at a time.
std::string Child(const std::string& path, std::string_view key);
std::string Child(const std::string& path, std::size_t index);

template <class T>
struct IsVector : std::false_type {};
// Matches vectors with the default allocator; one with another allocator falls through to the
// later branches of ReadValue.
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {};
template <class T>
struct IsGlmVec : std::false_type {};
// Matches any length, component type and qualifier, so one branch of ReadValue serves them all
// through T::length() and T::value_type.
template <glm::length_t N, class T, glm::qualifier Q>
struct IsGlmVec<glm::vec<N, T, Q>> : std::true_type {};
}  // namespace detail

// Declared ahead because ApplyFields and ReadValue call each other.
template <class T>
void ReadValue(const Json& j, T& out, ReadContext& ctx, const std::string& path);

/// Applies a JSON object of field values to `object`. Unknown names are errors.
template <class T>
void ApplyFields(T& object, const Json& fields, ReadContext& ctx, const std::string& path) {
    // Must come before the loop: key() on an iterator of anything but an object throws in
    // nlohmann::json.
    if (!fields.is_object()) {
        ctx.errors.Add(path, "expected an object of fields, got " + detail::JsonTypeName(fields));
        return;
    }
    // The default nlohmann::json object is a sorted map, so fields are applied in key order, not
    // in the order written. Fields that the JSON leaves out keep the value they had.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        bool known = false;
        // The lambda is compiled once per field type, so a listed field whose type has no reader
        // stops the build here. Once a name has matched, known makes the remaining visits return
        // at once.
        ForEachField<T>([&](const auto& field) {
            if (known || it.key() != field.name) return;
            known = true;
            ReadValue(it.value(), object.*(field.member), ctx, detail::Child(path, it.key()));
        });
        // Collects the names only on this path, so the message can list what the type does accept.
        if (!known) {
            std::string names;
            ForEachField<T>(
                [&](const auto& field) { names += (names.empty() ? "" : ", ") + std::string(field.name); });
            ctx.errors.Add(detail::Child(path, it.key()),
                           std::string("unknown field of ") + std::string(ShortTypeName<T>()) +
                               (names.empty() ? " (it has none)" : " (fields: " + names + ")"));
        }
    }
}

template <class T>
void ReadValue(const Json& j, T& out, ReadContext& ctx, const std::string& path) {
    // Returns void, like ReadValue, so a branch can report and leave with a single return
    // statement.
    auto fail = [&](std::string_view expected) {
        ctx.errors.Add(path,
                       std::string("expected ") + std::string(expected) + ", got " + detail::JsonTypeName(j));
    };
    // The order of the branches matters: bool is an integral type too, and tested later it would
    // be read as a whole number.
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return fail("true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        // Rejects 3.0 as well as 3.5, since the parser stores both as floating point.
        if (!j.is_number_integer()) return fail("a whole number");
        // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
        // each is compared in a type that holds it exactly. For an 8-bit unsigned field, 300 fails
        // here because it is above 255, and -1 fails in the other branch because it is below 0.
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return ctx.errors.Add(path, "number " + j.dump() + " is out of range");
            out = static_cast<T>(v);
        } else {
            // A positive value reaches this branch only when the JSON was built in code from a
            // signed number. The v > 0 test keeps a negative v from turning into a huge unsigned
            // number in the second comparison.
            const auto v = j.get<std::int64_t>();
            if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (v > 0 &&
                 static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                return ctx.errors.Add(path, "number " + j.dump() + " is out of range");
            out = static_cast<T>(v);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return fail("a number");
        out = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return fail("a string");
        out = j.get<std::string>();
    } else if constexpr (NamedEnum<T>) {
        static_assert(EnumTableComplete<T>(),
                      "the EnumNames table misses a member, repeats one or has an empty name");
        // A member is written by its name, or by its number where the numbers are what content
        // stores (NumberedEnum); either way it must be one of the listed members.
        auto members = [] {
            std::string names;
            for (const auto& [value, name] : EnumNames<T>::values) {
                names += (names.empty() ? "" : ", ") + std::string(name);
                if constexpr (NumberedEnum<T>) names += " = " + std::to_string(static_cast<long long>(value));
            }
            return names;
        };
        // Numbers are tried before names, and only for enums that allow them. For other enums a
        // number falls through to the string check and is reported as not being a name.
        if (NumberedEnum<T> && j.is_number_integer()) {
            // Compared as written: a number too large for any member matches none.
            const std::string written = j.dump();
            for (const auto& [value, name] : EnumNames<T>::values) {
                if (std::to_string(static_cast<long long>(value)) == written) {
                    out = value;
                    return;
                }
            }
            ctx.errors.Add(path, "no " + std::string(ShortTypeName<T>()) + " has the number " + written +
                                     " (one of: " + members() + ")");
            return;
        }
        if (!j.is_string()) return fail(NumberedEnum<T> ? "a name or a member's number" : "a name");
        // The name must be one of the table's; an unknown one leaves out as it was and lists the
        // valid members.
        if (auto v = EnumFromName<T>(j.get<std::string>())) {
            out = *v;
        } else {
            ctx.errors.Add(path, "unknown " + std::string(ShortTypeName<T>()) + " '" + j.get<std::string>() +
                                     "' (one of: " + members() + ")");
        }
    } else if constexpr (std::is_same_v<T, Color>) {
        if (auto c = detail::ParseColor(j)) {
            out = *c;
        } else {
            fail("a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] in 0..1");
        }
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return fail("[x, y, z] Euler degrees");
        for (const auto& e : j)
            if (!e.is_number()) return fail("[x, y, z] Euler degrees");
        // Three numbers are Euler degrees. Four are a quaternion written x, y, z, w, while the glm
        // constructor takes w first, hence j[3] in front. It is normalised, so [0, 0, 0, 2]
        // becomes the identity rotation.
        if (j.size() == 3)
            out = EulerDegrees({j[0].get<float>(), j[1].get<float>(), j[2].get<float>()});
        else
            out = glm::normalize(
                glm::quat(j[3].get<float>(), j[0].get<float>(), j[1].get<float>(), j[2].get<float>()));
    } else if constexpr (detail::IsGlmVec<T>::value) {
        constexpr auto n = static_cast<std::size_t>(T::length());
        if (!j.is_array() || j.size() != n) return fail("an array of " + std::to_string(n) + " numbers");
        // Filled aside and assigned at the end, so a bad last number does not leave out half
        // changed.
        T v{};
        for (std::size_t i = 0; i < n; ++i) {
            if (!j[i].is_number()) return fail("an array of " + std::to_string(n) + " numbers");
            v[static_cast<glm::length_t>(i)] = j[i].get<typename T::value_type>();
        }
        out = v;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) return fail("an array");
        // An authored list replaces the old one instead of adding to it, and [] empties it. Each
        // element is read under its own index, so a bad one does not keep those after it from
        // being checked.
        T values;
        values.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) ReadValue(j[i], values[i], ctx, detail::Child(path, i));
        out = std::move(values);
    } else if constexpr (detail::IsHandle<T>::value) {
        using Target = std::remove_pointer_t<decltype(std::declval<T>().Get())>;
        // null is a valid value that clears the reference, unlike a missing key, which leaves the
        // field alone.
        if (j.is_null()) {
            out = T();
            return;
        }
        if (!j.is_string() || j.get<std::string>().rfind('#', 0) != 0)
            return fail("a reference \"#id\" or \"#id:Type\", or null");
        if (!ctx.resolveObject)
            return ctx.errors.Add(path, "references are only possible inside object templates");
        // For "#chair:BoxCollider" the '#' is dropped, the colon is found at 5, id becomes "chair"
        // and typeName "BoxCollider". Without a colon, substr(0, npos) takes the whole rest as the
        // id.
        const std::string ref = j.get<std::string>().substr(1);
        const auto colon = ref.find(':');
        const std::string id = ref.substr(0, colon);
        const std::string typeName = colon == std::string::npos ? std::string() : ref.substr(colon + 1);
        GameObject* object = ctx.resolveObject(id);
        if (object == nullptr) return ctx.errors.Add(path, "reference to unknown id '" + id + "'");
        if constexpr (std::is_same_v<Target, GameObject>) {
            out = T(object);
        } else if constexpr (std::is_same_v<Target, Transform>) {
            out = T(&object->GetTransform());
        } else {
            // A named component is looked up by its registered name and must also cast to the
            // field's type. With no name, GetComponent picks by the field's type alone.
            Component* found = nullptr;
            if (!typeName.empty()) {
                found = ctx.findComponent ? ctx.findComponent(*object, typeName) : nullptr;
                if (found == nullptr)
                    return ctx.errors.Add(path, "'" + id + "' has no component " + typeName);
            }
            Target* target = found != nullptr ? dynamic_cast<Target*>(found) : object->GetComponent<Target>();
            if (target == nullptr)
                return ctx.errors.Add(
                    path, "'" + id + "' has no component of type " + std::string(ShortTypeName<Target>()));
            out = T(target);
        }
    } else if constexpr (detail::IsAssetRef<T>::value) {
        using Target = std::remove_pointer_t<decltype(std::declval<T>().Get())>;
        if (j.is_null()) {
            out = T();
            return;
        }
        if (!j.is_string()) return fail("a resources path");
        if (!ctx.loadAsset)
            return ctx.errors.Add(path, "no asset loader to resolve '" + j.get<std::string>() + "'");
        // The asset's problems are gathered apart and folded into one error at this path. It also
        // lets Ok() tell the two failures apart: no problems means that an asset was loaded but
        // has the wrong type.
        ContentErrors nested(ctx.errors.File());
        auto asset = ctx.loadAsset(j.get<std::string>(), nested);
        auto typed = std::dynamic_pointer_cast<Target>(asset);
        if (!typed) {
            std::string why =
                nested.Ok() ? "it is not a " + std::string(ShortTypeName<Target>()) : nested.Summary();
            return ctx.errors.Add(path, "cannot use asset '" + j.get<std::string>() + "': " + why);
        }
        // Path and asset are set together, and only once the type is known to fit, so a failed
        // load keeps the previous pair.
        out.path = j.get<std::string>();
        out.asset = std::move(typed);
    } else if constexpr (HasFields<T>) {
        // Works on out in place, so a nested struct keeps the values of the fields its JSON does
        // not mention.
        ApplyFields(out, j, ctx, path);
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated for an
        // unsupported type.
        static_assert(sizeof(T) == 0, "this field type has no JSON reader");
    }
}

}  // namespace engine
