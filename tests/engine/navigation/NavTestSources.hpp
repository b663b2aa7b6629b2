#pragma once
// Simple geometry sources for the navigation tests: a box and a flat rectangle, both centred on
// their object and following its transform.

#include "engine/core/Component.hpp"
#include "engine/core/World.hpp"
#include "engine/navigation/NavMeshSource.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine::test {

class BoxSource final : public Component, public INavMeshSource {
  public:
    explicit BoxSource(glm::vec3 size, NavArea area = NavArea::Walkable) : size_(size), area_(area) {}
    void CollectTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) override;
    NavArea NavMeshArea() const override { return area_; }

  private:
    glm::vec3 size_;
    NavArea area_;
};

class PlaneSource final : public Component, public INavMeshSource {
  public:
    explicit PlaneSource(glm::vec2 size) : size_(size) {}
    void CollectTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) override;

  private:
    glm::vec2 size_;
};

/// A source that hands out a fixed (possibly broken) mesh.
class RawSource final : public Component, public INavMeshSource {
  public:
    RawSource(std::vector<glm::vec3> vertices, std::vector<int> indices)
        : vertices_(std::move(vertices)), indices_(std::move(indices)) {}
    void CollectTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) override {
        vertices = vertices_;
        indices = indices_;
    }

  private:
    std::vector<glm::vec3> vertices_;
    std::vector<int> indices_;
};

/// Makes an object at `centre` carrying a box source.
GameObject& MakeBox(World& world, const char* name, glm::vec3 centre, glm::vec3 size,
                    Transform* parent = nullptr);

/// A 10 x 10 m floor centred on the origin (top at y = 0) and a wall along z = 0 from x = -5 to
/// x = 3, which leaves a 2 m gap at the +x end.
GameObject& MakeRoomWithWall(World& world);

}  // namespace engine::test
