#pragma once
/// An object template: a tree of objects with components, loaded from JSON and instantiated any
/// number of times. File layout:
///
///     { "object": {
///         "name": "Chair", "id": "chair", "active": true, "layer": 0,
///         "transform": { "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1] },
///         "components": [ { "type": "BoxCollider", "enabled": true, "fields": { "_size": [1, 1, 1] } } ],
///         "children": [ { ... }, { "template": "props/Cushion", "id": "cushion",
///                                 "overrides": { "Cushion": { "_soft": true }, "seam:Stitch": { ... } } } ]
///     } }
///
/// Reference fields name objects of the same template by id: "#chair" (the object, its transform,
/// or its first component of the field's type), "#chair:BoxCollider" (that component), and
/// "#cushion/seam" (an object inside a nested template). Override keys are "Type" for the nested
/// root's component or "id:Type" for one inside it. Loading checks everything, so instantiating a
/// loaded template cannot fail on content.

#include "engine/assets/Asset.hpp"
#include "engine/assets/ContentErrors.hpp"
#include "engine/assets/FieldCodec.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;
class Transform;
class TypeRegistry;
class World;

class ObjectTemplate : public Asset {
  public:
    using AssetLoader = std::function<std::shared_ptr<Asset>(std::string_view path, ContentErrors& errors)>;

    /// Parses `document` (the whole file), loads nested templates through `loader` and checks that
    /// an instance can be built. nullptr, with the reasons in `errors`, when it cannot.
    static std::shared_ptr<ObjectTemplate> Create(const Json& document, const TypeRegistry& registry,
                                                  AssetLoader loader, ContentErrors& errors);

    /// Builds a copy under `parent` (nullptr: a root of the active scene). OnCreate of the new
    /// components runs after the whole tree and its references exist.
    GameObject* Instantiate(World& world, Transform* parent = nullptr) const;

    const Json& RootNode() const { return root_; }

  private:
    friend struct TemplateBuilder;
    ObjectTemplate() = default;

    Json root_;
    const TypeRegistry* registry_ = nullptr;
    AssetLoader loader_;
    std::unordered_map<std::string, std::shared_ptr<const ObjectTemplate>>
        nested_;  // by JSON path of the node
};

}  // namespace engine
