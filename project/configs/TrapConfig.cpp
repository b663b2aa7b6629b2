/*
 * Checks a trap config in two passes: Validate looks only at the config's own values, while
 * ValidateLinks needs the content lookup to check the template path.
 */
#include "project/configs/TrapConfig.hpp"

#include "project/configs/ConfigChecks.hpp"

namespace Corvane::Project::Configs {

void TrapConfig::Validate(engine::ContentErrors& errors) const {
    // NONE is the default of _itemId, so a config whose kind was never filled in is reported here
    // too.
    if (_itemId == Pilfero::Game::EInteractiveItemId::NONE ||
        _itemId == Pilfero::Game::EInteractiveItemId::WORTH_MONEY)
        errors.Add("/fields/_itemId", "a trap config needs a trap kind");
    RequireNonNegative(errors, "_levelActivate", _levelActivate);
    RequireNonNegative(errors, "_price", _price);
    RequireNonNegative(errors, "_countOnLevel", _countOnLevel);
    RequireNonNegative(errors, "_countOnActivateLevel", _countOnActivateLevel);
    RequireNonNegative(errors, "_placeRadius", _placeRadius);
}

void TrapConfig::ValidateLinks(engine::ContentErrors& errors, const engine::ContentLookup& content) const {
    RequireTemplate(errors, content, "_assetPath", _assetPath);
}

}  // namespace Corvane::Project::Configs
