/*
 * Holds the player's tuning values as a data asset: the members carry the defaults, Fields() ties
 * each one to its content name, and the getters give read access. Validate checks the numbers once
 * they are filled in.
 */
#pragma once
// The burglar's speeds and trap reach.

#include "engine/assets/Asset.hpp"
#include "engine/core/Fields.hpp"
#include "project/configs/ResourcesPath.hpp"

#include <string>
#include <string_view>

namespace Corvane::Project::Configs {

class PlayerConfig : public engine::DataAsset {
  public:
    static constexpr std::string_view kMenuPath = "Corvane/Configs/PlayerConfig";
    static constexpr int kMenuOrder = 601;

    std::string _assetPath;
    float _moveRunSpeed = 3.0f;
    float _moveWalkingSpeed = 2.0f;
    float _placeTrapRadius = 5.0f;

    static constexpr auto Fields() {
        using engine::Field;
        // These names recur as strings in Validate, so renaming a field means changing both
        // places.
        return std::make_tuple(Field("_assetPath", &PlayerConfig::_assetPath),
                               Field("_moveRunSpeed", &PlayerConfig::_moveRunSpeed),
                               Field("_moveWalkingSpeed", &PlayerConfig::_moveWalkingSpeed),
                               Field("_placeTrapRadius", &PlayerConfig::_placeTrapRadius));
    }

    const std::string& GetAssetPath() const { return _assetPath; }
    // Builds a new string on each call: "Units/Hero.json" gives "Units/Hero", while a path without
    // that ending comes back unchanged.
    std::string GetResourcesPath() const { return ResourcesPathOf(_assetPath); }
    float GetMoveRunSpeed() const { return _moveRunSpeed; }
    float GetMoveWalkingSpeed() const { return _moveWalkingSpeed; }
    float GetTrapPlaceRadius() const { return _placeTrapRadius; }
    void Initialize() {}

    void Validate(engine::ContentErrors& errors) const override;
};

}  // namespace Corvane::Project::Configs
