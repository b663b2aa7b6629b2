#pragma once
/// Creates components and data assets by type name, and knows how to load and copy their fields.
/// Each module registers its types from an explicit function (RegisterPhysicsTypes, ...) that the
/// app calls once at start-up.

#include "engine/assets/Asset.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/FieldCopy.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/TypeName.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::unique_ptr<Component> (*createComponent)() = nullptr;
    std::unique_ptr<DataAsset> (*createAsset)() = nullptr;
    /// `object` points at the most derived object of this type.
    void (*applyFields)(void* object, const Json& fields, ReadContext& ctx,
                        const std::string& path) = nullptr;
    void (*copyFields)(const void* source, void* target, const CloneMap& map) = nullptr;
    /// Extra per-type hooks other modules attach (dependency injection of scene components).
    std::function<void(Component&, void* context)> inject;
};

class TypeRegistry {
  public:
    template <class T>
    TypeInfo& Register(std::string name = std::string(ShortTypeName<T>())) {
        TypeInfo info;
        info.name = std::move(name);
        info.type = typeid(T);
        if constexpr (std::is_base_of_v<Component, T>) {
            static_assert(std::is_default_constructible_v<T>,
                          "registered components need a default constructor");
            info.createComponent = [] {
                auto component = std::make_unique<T>();
                TriggerHooks<T>::Mark(*component);
                return std::unique_ptr<Component>(std::move(component));
            };
        } else if constexpr (std::is_base_of_v<DataAsset, T>) {
            info.createAsset = [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); };
        }
        info.applyFields = [](void* object, const Json& fields, ReadContext& ctx, const std::string& path) {
            ApplyFields(*static_cast<T*>(object), fields, ctx, path);
        };
        info.copyFields = [](const void* source, void* target, const CloneMap& map) {
            CopyFields(*static_cast<const T*>(source), *static_cast<T*>(target), map);
        };
        return Add(std::move(info));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* FindFor(const Component& component) const {
        return Find(std::type_index(typeid(component)));
    }
    /// Registered names, sorted, for error messages and tools.
    std::vector<std::string> Names() const;

  private:
    TypeInfo& Add(TypeInfo info);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace engine
