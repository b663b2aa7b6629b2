#pragma once
// Recolours one shared level material ("_BaseColor" and "_SColor") with a theme's colour pair, so
// every object drawn with it changes at once. A blend starts from the material's colours of the
// moment, so a new theme during a blend continues from the half-blended colours.

#include "engine/render/Material.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "project/game/colors/BaseLevelColors.hpp"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Project::Game {

class BaseMaterialLevelColors : public BaseLevelColors {
  public:
    static constexpr float kBlendDuration = 0.5f;

    /// The shared level material to recolour, by name ("Main", "House", "HouseGround", "Outside",
    /// "OutsideGround").
    std::string _material;

    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseLevelColors::Fields(),
            std::make_tuple(engine::Field("_material", &BaseMaterialLevelColors::_material)));
    }

    /// The material in use; nullptr when `_material` names none.
    const std::shared_ptr<engine::render::Material>& GetMaterial() const { return material_; }
    /// Uses `material` instead of the named one (a material made in code).
    void SetMaterial(std::shared_ptr<engine::render::Material> material) { material_ = std::move(material); }
    const std::optional<Configs::MaterialColors>& StartColors() const { return _startColors; }
    bool IsBlending() const;

  protected:
    BaseMaterialLevelColors();

    /// The theme's colour pair for this component's material.
    virtual const Configs::MaterialColors& GetColors(
        const Configs::LevelColorsConfig& levelColorsConfig) const = 0;

    void SetLevelColorsConfig(const Configs::LevelColorsConfig& levelColorsConfig, bool animated) override;
    void SaveStartColors() override;
    void ResetColors() override;
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void SetColors(const Configs::MaterialColors& colors);
    void DoSetColors(const Configs::MaterialColors& colors, float duration);

    // The ids of "_BaseColor" (main colour) and "_SColor" (shadow colour), looked up once.
    const int baseColorId_;
    const int shadowColorId_;
    std::shared_ptr<engine::render::Material> material_;
    std::optional<Configs::MaterialColors> _startColors;
    engine::tween::TweenHandle _sequence;
};

class MainMaterialLevelColors final : public BaseMaterialLevelColors {
  protected:
    const Configs::MaterialColors& GetColors(const Configs::LevelColorsConfig& config) const override {
        return config.GetMainColors();
    }
};

class HouseEnvironmentsLevelColors final : public BaseMaterialLevelColors {
  protected:
    const Configs::MaterialColors& GetColors(const Configs::LevelColorsConfig& config) const override {
        return config.GetHouseColors();
    }
};

class HouseGroundEnvironmentsLevelColors final : public BaseMaterialLevelColors {
  protected:
    const Configs::MaterialColors& GetColors(const Configs::LevelColorsConfig& config) const override {
        return config.GetHouseGroundColors();
    }
};

class OutsideEnvironmentsLevelColors final : public BaseMaterialLevelColors {
  protected:
    const Configs::MaterialColors& GetColors(const Configs::LevelColorsConfig& config) const override {
        return config.GetOutsideColors();
    }
};

class OutsideGroundEnvironmentsLevelColors final : public BaseMaterialLevelColors {
  protected:
    const Configs::MaterialColors& GetColors(const Configs::LevelColorsConfig& config) const override {
        return config.GetOutsideGroundColors();
    }
};

}  // namespace Corvane::Project::Game
