/*
 * Describes a trap as plain data: members with defaults, a Fields() table that ties them to their
 * content names, and getters for reading them. The kind returned by GetItemId is the key by which
 * TrapsConfigs finds a config. Validation is split between the config's own values and its link to
 * other content.
 */
#pragma once
// One trap kind: its template, its button and when and how often it is offered.

#include "engine/assets/Asset.hpp"
#include "engine/core/Fields.hpp"
#include "project/configs/EInteractiveItemId.hpp"
#include "project/configs/ResourcesPath.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Project::Configs {

class TrapConfig : public engine::DataAsset {
  public:
    static constexpr std::string_view kMenuPath = "Corvane/Configs/TrapConfig";
    static constexpr int kMenuOrder = 1001;

    // Must be changed from this default: Validate rejects NONE, and WORTH_MONEY as well.
    Pilfero::Game::EInteractiveItemId _itemId = Pilfero::Game::EInteractiveItemId::NONE;
    std::string _assetPath;
    std::string _name;
    std::string _itemSprite;          ///< sprite name in the UI sprite library
    std::string _itemInactiveSprite;  ///< sprite name while the trap is not available
    std::int32_t _levelActivate = 0;
    std::int32_t _price = 0;
    std::int32_t _countOnLevel = 1;
    std::int32_t _countOnActivateLevel = 1;
    float _placeRadius = 1.5f;

    static constexpr auto Fields() {
        using engine::Field;
        using C = TrapConfig;
        // Validate and ValidateLinks repeat several of these names as strings, so a renamed field
        // must be changed there as well or errors will point to a name that no longer exists.
        return std::make_tuple(Field("_itemId", &C::_itemId), Field("_assetPath", &C::_assetPath),
                               Field("_name", &C::_name), Field("_itemSprite", &C::_itemSprite),
                               Field("_itemInactiveSprite", &C::_itemInactiveSprite),
                               Field("_levelActivate", &C::_levelActivate), Field("_price", &C::_price),
                               Field("_countOnLevel", &C::_countOnLevel),
                               Field("_countOnActivateLevel", &C::_countOnActivateLevel),
                               Field("_placeRadius", &C::_placeRadius));
    }

    Pilfero::Game::EInteractiveItemId GetItemId() const { return _itemId; }
    const std::string& GetAssetPath() const { return _assetPath; }
    // Strips a trailing ".json" only, so "Traps/Glue.json" becomes "Traps/Glue"; GetAssetPath
    // keeps the path as authored.
    std::string GetResourcesPath() const { return ResourcesPathOf(_assetPath); }
    const std::string& GetName() const { return _name; }
    const std::string& GetItemSprite() const { return _itemSprite; }
    const std::string& GetItemInactiveSprite() const { return _itemInactiveSprite; }
    std::int32_t GetLevelActivate() const { return _levelActivate; }
    std::int32_t GetPrice() const { return _price; }
    std::int32_t GetCountOnLevel() const { return _countOnLevel; }
    std::int32_t GetCountOnActivateLevel() const { return _countOnActivateLevel; }
    float GetPlaceRadius() const { return _placeRadius; }
    void Initialize() {}

    void Validate(engine::ContentErrors& errors) const override;
    void ValidateLinks(engine::ContentErrors& errors, const engine::ContentLookup& content) const override;
};

}  // namespace Corvane::Project::Configs
