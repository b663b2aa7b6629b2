#pragma once
/// A shared look: shading model, blending and named colour properties. Renderers hold materials by
/// `std::shared_ptr`, so changing a colour of one material recolours every renderer that uses it
/// in the next frame.
///
/// Colour properties are found by id (`Material::PropertyId("_BaseColor")`, stable for the run).
/// The toon shading reads two of them: "_BaseColor" on the lit side and "_SColor" on the shadow
/// side; the side is chosen by N·L against `ShadeThreshold()`, blended over `ShadeSoftness()`.
/// Vertex colours and the renderer's tint multiply the result.

#include "engine/core/Color.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::render {

enum class ShadingModel {
    Toon,   ///< two-tone: "_BaseColor" where lit, "_SColor" in shadow
    Unlit,  ///< "_BaseColor" everywhere
};

enum class BlendMode {
    Opaque,       ///< depth-written, drawn first
    Transparent,  ///< alpha blended after the opaque pass, back to front, without depth writes
};

class Material {
  public:
    explicit Material(std::string name, ShadingModel shading = ShadingModel::Toon,
                      BlendMode blend = BlendMode::Opaque);

    /// The id of a colour property name; the same name always gives the same id.
    static int PropertyId(std::string_view name);
    static int BaseColorId();    ///< "_BaseColor"
    static int ShadowColorId();  ///< "_SColor"

    const std::string& Name() const { return name_; }

    bool HasColor(int propertyId) const;
    /// The colour of a property; a property never set reads as white, with a warning.
    Color GetColor(int propertyId) const;
    Color GetColor(std::string_view name) const { return GetColor(PropertyId(name)); }
    /// Sets (or adds) a colour property.
    void SetColor(int propertyId, const Color& color);
    void SetColor(std::string_view name, const Color& color) { SetColor(PropertyId(name), color); }

    ShadingModel Shading() const { return shading_; }
    void SetShading(ShadingModel shading);
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend);
    bool IsTransparent() const { return blend_ == BlendMode::Transparent; }
    /// Drawn from both sides (no back-face culling).
    bool DoubleSided() const { return doubleSided_; }
    void SetDoubleSided(bool doubleSided);

    /// [Limit: -1..1] N·L where the lit side begins.
    float ShadeThreshold() const { return shadeThreshold_; }
    /// [Limit: >= 0] half-width of the soft band around the threshold, in N·L units.
    float ShadeSoftness() const { return shadeSoftness_; }
    void SetShade(float threshold, float softness);

    /// Bumped by every change; lets caches notice edits.
    std::uint64_t Version() const { return version_; }

  private:
    std::string name_;
    std::vector<std::pair<int, Color>> colors_;
    ShadingModel shading_;
    BlendMode blend_;
    bool doubleSided_ = false;
    float shadeThreshold_ = 0.1f;
    float shadeSoftness_ = 0.05f;
    std::uint64_t version_ = 1;
};

}  // namespace engine::render
