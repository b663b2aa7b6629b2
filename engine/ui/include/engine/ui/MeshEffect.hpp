#pragma once
/// A component that changes the vertex colours of the graphic on its element (gradients). Effects
/// run in the order they were created, before the tint and group opacity are applied.

#include "engine/ui/UiBehaviour.hpp"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace engine::ui {

class MeshEffect : public UiBehaviour {
  public:
    /// `normalized` is the vertex position in the element's rectangle, (0, 0) lower-left to
    /// (1, 1) upper-right (outside for vertices beyond the rectangle).
    virtual void ModifyColor(glm::vec2 normalized, glm::vec4& color) const = 0;
    /// Goes up whenever the colours it gives change (the graphic's mesh is rebuilt then).
    std::uint64_t Version() const { return version_; }

  protected:
    MeshEffect() = default;
    void Changed() { ++version_; }

  private:
    std::uint64_t version_ = 1;
};

}  // namespace engine::ui
