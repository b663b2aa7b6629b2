#pragma once
// The trap kinds in the order the traps screen lists them.

#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetRef.hpp"
#include "engine/core/Fields.hpp"
#include "project/configs/TrapConfig.hpp"

#include <string_view>
#include <vector>

namespace Corvane::Project::Configs {

class TrapsConfigs : public engine::DataAsset {
  public:
    static constexpr std::string_view kMenuPath = "Corvane/Configs/TrapsConfigs";
    static constexpr int kMenuOrder = 1000;

    std::vector<engine::AssetRef<TrapConfig>> _configs;

    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_configs", &TrapsConfigs::_configs));
    }

    void Initialize();
    std::vector<Pilfero::Game::EInteractiveItemId> GetItemsIds() const;
    /// The first trap config of that kind, or nullptr.
    TrapConfig* GetItemConfig(Pilfero::Game::EInteractiveItemId trapId) const;

    void Validate(engine::ContentErrors& errors) const override;
};

}  // namespace Corvane::Project::Configs
