#pragma once
/// The triangles a graphic wrote at its last rebuild, kept in the element's own units with the
/// effects' colours applied but before the canvas pass maps them onto the screen and multiplies in
/// the tint and the groups' opacity. The canvas pass writes them again, without asking the graphic,
/// while what they were built from is unchanged: the graphic's content, the element's rectangle,
/// the pixel scale, the effects and the UI's fonts and sprites. Moves, tweens of the Transform,
/// fades and tints therefore cost no rebuild.

#include "engine/ui/DrawList.hpp"
#include "engine/ui/Geometry.hpp"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::ui {

class MeshEffect;

struct GraphicMesh {
    struct Vertex {
        glm::vec2 local;  ///< [element units] around the pivot
        glm::vec2 uv;
        glm::vec4 color;  ///< after the effects, before tint and opacity
    };
    /// Consecutive triangles drawn with one texture.
    struct Run {
        std::shared_ptr<const TextureSource> texture;
        std::uint32_t indexCount = 0;
    };
    /// What the mesh was built from.
    struct Key {
        std::uint64_t content = 0;    ///< the graphic's own version
        std::uint64_t resources = 0;  ///< the UI's fonts and sprites
        std::uint64_t sources = 0;    ///< the graphic's own further sources
        Rect rect;
        float pixelScale = 0.0f;
        std::array<const MeshEffect*, 4> effects{};
        std::array<std::uint64_t, 4> effectVersions{};
        std::size_t effectCount = 0;
        bool operator==(const Key&) const = default;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< into `vertices`
    std::vector<Run> runs;
    Key key;
    bool built = false;

    /// Keeps the capacity, so a rebuild of the same size allocates nothing.
    void Clear() {
        vertices.clear();
        indices.clear();
        runs.clear();
    }
};

}  // namespace engine::ui
