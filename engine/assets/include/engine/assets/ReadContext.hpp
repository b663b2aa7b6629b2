#pragma once
/// What field readers need besides the JSON: where errors go, how "#id" references resolve and
/// where other assets come from.

#include "engine/assets/ContentErrors.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Asset;
class GameObject;
class Component;

struct ReadContext {
    ContentErrors& errors;
    /// Resolves "#id" or "#nested/id" to an object of the template being built; nullptr when unknown.
    /// Unset outside templates: references are then an error.
    std::function<GameObject*(std::string_view ref)> resolveObject;
    /// Loads another asset by resources path; nullptr when missing (the loader reports why).
    std::function<std::shared_ptr<Asset>(std::string_view path, ContentErrors& errors)> loadAsset;
    /// Finds a component by registered type name on an object.
    std::function<Component*(GameObject& object, std::string_view typeName)> findComponent;
};

}  // namespace engine
