/*
 * Looks up trap configs by kind in one authored list, whose order decides both the order of the
 * ids and which config wins a lookup. Unset entries are skipped by the lookups and reported by
 * Validate.
 */
#include "project/configs/TrapsConfigs.hpp"

#include <string>

namespace Corvane::Project::Configs {

void TrapsConfigs::Initialize() {
    for (auto& config : _configs)
        if (config) config->Initialize();
}

std::vector<Pilfero::Game::EInteractiveItemId> TrapsConfigs::GetItemsIds() const {
    std::vector<Pilfero::Game::EInteractiveItemId> ids;
    for (const auto& config : _configs)
        if (config) ids.push_back(config->GetItemId());
    return ids;
}

// Scans from the front and returns the config held by the reference; callers must handle nullptr
// for a kind that is not listed.
TrapConfig* TrapsConfigs::GetItemConfig(Pilfero::Game::EInteractiveItemId trapId) const {
    for (const auto& config : _configs)
        if (config && config->GetItemId() == trapId) return config.Get();
    return nullptr;
}

void TrapsConfigs::Validate(engine::ContentErrors& errors) const {
    // Each entry is compared only with earlier ones, so a pair is reported once, at the later
    // index: kinds A, B, A give one error, at /fields/_configs/2.
    for (std::size_t i = 0; i < _configs.size(); ++i) {
        if (!_configs[i]) {
            errors.Add("/fields/_configs/" + std::to_string(i), "every trap must be set");
            // An unset entry has no kind to compare, and the check below would dereference it.
            continue;
        }
        // Pools and lookups are keyed by the kind: a second config of a kind would never be used.
        for (std::size_t j = 0; j < i; ++j)
            if (_configs[j] && _configs[j]->GetItemId() == _configs[i]->GetItemId())
                errors.Add("/fields/_configs/" + std::to_string(i),
                           "'" + _configs[i].path + "' is a second " +
                               std::string(engine::EnumName(_configs[i]->GetItemId())) +
                               " trap (the first is '" + _configs[j].path + "')");
    }
}

}  // namespace Corvane::Project::Configs
