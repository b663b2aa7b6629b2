/*
 * Groups the colours of one theme into a data asset. The two small structs have their own
 * Fields(), so a theme's description nests: the asset lists its groups, and each group lists its
 * colours. LevelsConfigs::GetLevelColorConfig chooses which theme a level gets.
 */
#pragma once
// One colour theme: the info screen's background gradient and the colours of the level materials.

#include "engine/assets/Asset.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Fields.hpp"

#include <string_view>

namespace Corvane::Project::Configs {

// A plain pair with its own field list, which lets it be used as a single field of the theme.
struct GradientColors {
    engine::Color Color1;
    engine::Color Color2;
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("Color1", &GradientColors::Color1),
                               engine::Field("Color2", &GradientColors::Color2));
    }
};

// One main and one shadow colour; the theme repeats this pair for five groups, from _mainColors to
// _outsideGroundColors.
struct MaterialColors {
    engine::Color MainColor;
    engine::Color ShadowColor;
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("MainColor", &MaterialColors::MainColor),
                               engine::Field("ShadowColor", &MaterialColors::ShadowColor));
    }
};

class LevelColorsConfig : public engine::DataAsset {
  public:
    static constexpr std::string_view kMenuPath = "Corvane/Configs/LevelColorsConfig";
    static constexpr int kMenuOrder = 502;

    engine::Color _backColor;
    GradientColors _gradientColors;
    MaterialColors _mainColors;
    MaterialColors _houseColors;
    MaterialColors _houseGroundColors;
    MaterialColors _outsideColors;
    MaterialColors _outsideGroundColors;

    // A colour group added to the class must be added here too, since the list is written by hand.
    static constexpr auto Fields() {
        using engine::Field;
        using C = LevelColorsConfig;
        return std::make_tuple(
            Field("_backColor", &C::_backColor), Field("_gradientColors", &C::_gradientColors),
            Field("_mainColors", &C::_mainColors), Field("_houseColors", &C::_houseColors),
            Field("_houseGroundColors", &C::_houseGroundColors), Field("_outsideColors", &C::_outsideColors),
            Field("_outsideGroundColors", &C::_outsideGroundColors));
    }

    // The getters return references into this asset, so a caller that keeps one must not outlive
    // the config.
    const engine::Color& GetBackColor() const { return _backColor; }
    const GradientColors& GetGradientColors() const { return _gradientColors; }
    const MaterialColors& GetMainColors() const { return _mainColors; }
    const MaterialColors& GetHouseColors() const { return _houseColors; }
    const MaterialColors& GetHouseGroundColors() const { return _houseGroundColors; }
    const MaterialColors& GetOutsideColors() const { return _outsideColors; }
    const MaterialColors& GetOutsideGroundColors() const { return _outsideGroundColors; }
};

}  // namespace Corvane::Project::Configs
