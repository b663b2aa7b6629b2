#pragma once
/// A sprite (or plain white without one) stretched over the element's rectangle, tinted by its
/// colour. Sliced images keep the sprite's borders at their pixel size; filled images show a part of
/// the sprite: a horizontal or vertical share from one edge, or a radial share of a full turn.

#include "engine/core/Enum.hpp"
#include "engine/core/Fields.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Sprite.hpp"

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine::ui {

class UiResources;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Horizontal fills grow from Left or Right, vertical ones from Bottom or Top; a radial fill starts
/// at the middle of the named edge.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image final : public Graphic {
  public:
    static constexpr auto Fields() {
        return std::tuple_cat(Graphic::Fields(),
                              std::make_tuple(engine::Field("_sprite", &Image::spriteName_),
                                              engine::Field("_type", &Image::type_),
                                              engine::Field("_fillMethod", &Image::fillMethod_),
                                              engine::Field("_fillOrigin", &Image::fillOrigin_),
                                              engine::Field("_fillClockwise", &Image::fillClockwise_),
                                              engine::Field("_fillAmount", &Image::fillAmount_)));
    }

    /// Uses this sprite as given (its name is kept for reference only).
    void SetSprite(const Sprite& sprite);
    /// Looks the sprite up by name in the UI's sprite library (now when the UI system exists,
    /// otherwise at the next canvas pass). An unknown name is logged once and draws white.
    void SetSprite(std::string_view name);
    void ClearSprite();
    /// The sprite in use (an empty one when none).
    const Sprite& GetSprite() const { return sprite_; }
    const std::string& SpriteName() const { return spriteName_; }

    ImageType Type() const { return type_; }
    void SetType(ImageType type) {
        if (type != type_) SetVerticesDirty();
        type_ = type;
    }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) {
        if (method != fillMethod_) SetVerticesDirty();
        fillMethod_ = method;
    }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) {
        if (origin != fillOrigin_) SetVerticesDirty();
        fillOrigin_ = origin;
    }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) {
        if (clockwise != fillClockwise_) SetVerticesDirty();
        fillClockwise_ = clockwise;
    }
    /// [0..1] clamped.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    /// Sizes the rectangle (its size delta) to the sprite's pixel size; nothing without a sprite.
    void SetNativeSize();

    void PopulateMesh(MeshWriter& writer) override;

  private:
    void Resolve(UiResources& resources);

    std::string spriteName_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = FillOrigin::Top;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;

    Sprite sprite_;
    std::string resolvedName_;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::ImageType> {
    static constexpr std::array<std::pair<engine::ui::ImageType, std::string_view>, 3> values{
        {{engine::ui::ImageType::Simple, "Simple"},
         {engine::ui::ImageType::Sliced, "Sliced"},
         {engine::ui::ImageType::Filled, "Filled"}}};
};
template <>
struct engine::EnumNames<engine::ui::FillMethod> {
    static constexpr std::array<std::pair<engine::ui::FillMethod, std::string_view>, 3> values{
        {{engine::ui::FillMethod::Horizontal, "Horizontal"},
         {engine::ui::FillMethod::Vertical, "Vertical"},
         {engine::ui::FillMethod::Radial360, "Radial360"}}};
};
template <>
struct engine::EnumNames<engine::ui::FillOrigin> {
    static constexpr std::array<std::pair<engine::ui::FillOrigin, std::string_view>, 4> values{
        {{engine::ui::FillOrigin::Left, "Left"},
         {engine::ui::FillOrigin::Right, "Right"},
         {engine::ui::FillOrigin::Bottom, "Bottom"},
         {engine::ui::FillOrigin::Top, "Top"}}};
};
