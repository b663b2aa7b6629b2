#pragma once
/// Builds flat-shaded low-poly meshes from simple solids. Every face gets its own vertices, its
/// own normal and one colour, which reads well from a top-down camera. Shapes are placed through
/// an optional transform (for legs, handles and other sub-parts).

#include "engine/core/Color.hpp"
#include "engine/render/Mesh.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

class MeshBuilder {
  public:
    /// Applied to every shape added afterwards (world = transform × shape).
    void SetTransform(const glm::mat4& transform);
    void ResetTransform() { SetTransform(glm::mat4(1.0f)); }

    /// One triangle wound as given (it faces where cross(b − a, c − a) points).
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Color& color);
    /// A planar quad, wound so that it faces along `outward`.
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 const glm::vec3& outward, const Color& color);
    /// A box of `size` centred on `center`.
    void AddBox(const glm::vec3& center, const glm::vec3& size, const Color& color,
                const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    /// A `sides`-gon frustum standing on `baseCenter` along +Y (topRadius 0 makes a cone).
    /// [Limit: sides >= 3]
    void AddFrustum(const glm::vec3& baseCenter, float bottomRadius, float topRadius, float height, int sides,
                    const Color& color, const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    /// A `sides`-gon prism (cylinder) centred on `center` along +Y.
    void AddPrism(const glm::vec3& center, float radius, float height, int sides, const Color& color,
                  const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    /// Two pyramids sharing a `sides`-gon ring at `center`, tips `halfHeight` above and below.
    void AddBipyramid(const glm::vec3& center, float radius, float halfHeight, int sides, const Color& color);
    /// A faceted sphere. [Limit: rings >= 2, segments >= 3]
    void AddSphere(const glm::vec3& center, const glm::vec3& radii, int rings, int segments,
                   const Color& color);

    std::size_t VertexCount() const { return positions_.size(); }
    /// Writes the shapes into `mesh` (replacing its data).
    void WriteTo(Mesh& mesh) const;
    std::shared_ptr<Mesh> Build(std::string name) const;
    void Clear();

  private:
    glm::vec3 Place(const glm::vec3& p) const { return glm::vec3(transform_ * glm::vec4(p, 1.0f)); }
    void AddPlacedTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Color& color);

    glm::mat4 transform_{1.0f};
    bool mirrored_ = false;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine::render
