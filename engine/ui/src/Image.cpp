/*
 * Turns a sprite, a tint and fill settings into mesh geometry. A sprite is either handed over
 * whole or asked for by name; Resolve looks a name up, at once if a UiSystem is present and
 * otherwise at the next PopulateMesh. Changes to the sprite or fill amount mark the vertices
 * dirty, and PopulateMesh then picks the geometry that fits the image type.
 */
#include "engine/ui/Image.hpp"

#include "ImageMesh.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/MeshWriter.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiResources.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>

namespace engine::ui {

void Image::SetSprite(const Sprite& sprite) {
    sprite_ = sprite;
    spriteName_ = sprite.name;
    // With both names equal Resolve returns early, so a sprite handed over directly is not
    // replaced by a lookup under its name.
    resolvedName_ = sprite.name;
    SetVerticesDirty();
}

void Image::SetSprite(std::string_view name) {
    if (name == spriteName_) return;
    spriteName_ = name;
    SetVerticesDirty();
    if (UiSystem* system = GetWorld().GetSystem<UiSystem>()) Resolve(system->Resources());
}

void Image::ClearSprite() {
    sprite_ = Sprite{};
    spriteName_.clear();
    resolvedName_.clear();
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    const float clamped = std::clamp(amount, 0.0f, 1.0f);
    if (clamped == fillAmount_) return;
    fillAmount_ = clamped;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    // A sprite without a positive width and height, such as the empty one, leaves the rectangle's
    // size as it was.
    if (RectTransform* rect = GetRectTransform();
        rect != nullptr && sprite_.size.x > 0.0f && sprite_.size.y > 0.0f)
        rect->SetSizeDelta(sprite_.size);
}

void Image::Resolve(UiResources& resources) {
    if (spriteName_ == resolvedName_) return;
    // Noted before the lookup, so a missing name is warned about once and not on each mesh build.
    resolvedName_ = spriteName_;
    sprite_ = Sprite{};
    if (spriteName_.empty()) return;
    if (const Sprite* found = resources.Sprites().Find(spriteName_)) {
        sprite_ = *found;
    } else {
        log::Warning("Image", "Resolve", "{}: no sprite named '{}'; drawn white", GetGameObject().Name(),
                     spriteName_);
    }
}

void Image::PopulateMesh(MeshWriter& writer) {
    Resolve(writer.Resources());
    writer.SetTexture(sprite_.texture);
    const Rect& rect = writer.LocalRect();
    const glm::vec4 color = color_.ToVec4();
    switch (type_) {
        case ImageType::Simple:
            image_mesh::Simple(writer, rect, sprite_.uv, color);
            break;
        case ImageType::Sliced:
            // Without a border there is nothing to slice, so the sprite is stretched whole.
            if (sprite_.HasBorder())
                image_mesh::Sliced(writer, rect, sprite_, color);
            else
                image_mesh::Simple(writer, rect, sprite_.uv, color);
            break;
        case ImageType::Filled: {
            const float amount = std::clamp(fillAmount_, 0.0f, 1.0f);
            if (fillMethod_ == FillMethod::Radial360)
                image_mesh::Radial(writer, rect, sprite_.uv, color, amount, fillOrigin_, fillClockwise_);
            else
                image_mesh::Linear(writer, rect, sprite_.uv, color, amount, fillMethod_, fillOrigin_);
            break;
        }
    }
}

}  // namespace engine::ui
