/*
 * Resolves a shared material by name and writes a theme's main and shadow colours to it, either
 * directly or through a tween sequence. The colours found before the first theme are kept and
 * written back on destruction. One sequence handle holds the running blend, and it is killed
 * before any other colour write so that two writers never compete for the material.
 */
#include "project/game/colors/BaseMaterialLevelColors.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "extensions/MaterialTweenExtensions.hpp"
#include "extensions/TweenExtensions.hpp"
#include "game/LevelMaterials.hpp"

namespace Corvane::Project::Game {

using engine::render::Material;

BaseMaterialLevelColors::BaseMaterialLevelColors()
    : baseColorId_(Material::PropertyId("_BaseColor")), shadowColorId_(Material::PropertyId("_SColor")) {}

void BaseMaterialLevelColors::OnCreate() {
    // A material given through SetMaterial beforehand wins over the name. With neither, the
    // component stays without a material and the colour methods return early.
    if (material_ || _material.empty()) {
        if (!material_)
            engine::log::Error("BaseMaterialLevelColors", "OnCreate", "{}: _material is not set",
                               GetGameObject().Name());
        return;
    }
    material_ = Pilfero::Game::LevelMaterials::Find(_material);
    if (!material_)
        engine::log::Error("BaseMaterialLevelColors", "OnCreate",
                           "{}: _material '{}' is not a level material", GetGameObject().Name(), _material);
}

void BaseMaterialLevelColors::OnDestroy() {
    // The blend must end before the base class restores the start colours, or its next step could
    // write over them.
    Extensions::SafeKill(_sequence);
    BaseLevelColors::OnDestroy();
}

bool BaseMaterialLevelColors::IsBlending() const {
    return Extensions::IsSafeActive(_sequence);
}

void BaseMaterialLevelColors::SetLevelColorsConfig(const Configs::LevelColorsConfig& levelColorsConfig,
                                                   bool animated) {
    // Has to come before any colour is written, and only for the first theme; a later save would
    // capture a theme's colours instead of the original ones.
    if (!_setted) SaveStartColors();
    Extensions::SafeKill(_sequence);
    const Configs::MaterialColors& colors = GetColors(levelColorsConfig);
    if (animated)
        DoSetColors(colors, kBlendDuration);
    else
        SetColors(colors);
}

void BaseMaterialLevelColors::SetColors(const Configs::MaterialColors& colors) {
    if (!material_) return;
    material_->SetColor(baseColorId_, colors.MainColor);
    material_->SetColor(shadowColorId_, colors.ShadowColor);
}

void BaseMaterialLevelColors::DoSetColors(const Configs::MaterialColors& colors, float duration) {
    if (!material_) return;
    auto& tweens = engine::tween::TweenSystem::Of(GetWorld());
    // Join runs the shadow tween alongside the main one, so the sequence lasts one duration, 0.5,
    // and not two. The link ties it to this component.
    _sequence =
        tweens.Sequence()
            .Append(Extensions::TweenColor(tweens, material_, baseColorId_, colors.MainColor, duration))
            .Join(Extensions::TweenColor(tweens, material_, shadowColorId_, colors.ShadowColor, duration))
            .SetLink(*this);
}

void BaseMaterialLevelColors::SaveStartColors() {
    if (!material_) return;
    _startColors =
        Configs::MaterialColors{material_->GetColor(baseColorId_), material_->GetColor(shadowColorId_)};
}

void BaseMaterialLevelColors::ResetColors() {
    // Empty when there was no material at the first theme; nothing is written then.
    if (_startColors) SetColors(*_startColors);
}

}  // namespace Corvane::Project::Game
