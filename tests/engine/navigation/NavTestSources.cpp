/*
 * Appends triangles in world space for a navigation mesh build and sets up small scenes that
 * supply them. Each source works out its corners from its size, passes them through its object's
 * transform and adds index triples. The indices count from 0, so they fit only a vertex list that
 * arrives empty.
 */
#include "NavTestSources.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace engine::test {

void BoxSource::CollectTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) {
    const glm::vec3 h = size_ * 0.5f;
    const Transform& t = GetTransform();
    for (int i = 0; i < 8; ++i) {
        // Bit 0 of i picks the x side, bit 1 y and bit 2 z, so corner 5 is (+h.x, -h.y, +h.z). The
        // face table depends on this numbering.
        const glm::vec3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        vertices.push_back(t.TransformPoint(corner));
    }
    // Two triangles per face, wound so that they face outwards (counter-clockwise seen from outside).
    static constexpr int kFaces[12][3] = {{0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5},   // -x, +x
                                          {0, 1, 5}, {0, 5, 4}, {2, 6, 7}, {2, 7, 3},   // -y, +y
                                          {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};  // -z, +z
    for (const auto& f : kFaces) indices.insert(indices.end(), {f[0], f[1], f[2]});
}

void PlaneSource::CollectTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) {
    const glm::vec2 h = size_ * 0.5f;
    const Transform& t = GetTransform();
    vertices.push_back(t.TransformPoint({-h.x, 0.0f, -h.y}));
    vertices.push_back(t.TransformPoint({h.x, 0.0f, -h.y}));
    vertices.push_back(t.TransformPoint({h.x, 0.0f, h.y}));
    vertices.push_back(t.TransformPoint({-h.x, 0.0f, h.y}));
    // The order 0, 2, 1 makes the normal point along local +Y; swapping two indices would turn the
    // rectangle face down.
    indices.insert(indices.end(), {0, 2, 1, 0, 3, 2});
}

GameObject& MakeBox(World& world, const char* name, glm::vec3 centre, glm::vec3 size, Transform* parent) {
    GameObject& go = world.CreateGameObject(name, parent);
    go.GetTransform().SetPosition(centre);
    go.AddComponent<BoxSource>(size);
    return go;
}

GameObject& MakeRoomWithWall(World& world) {
    GameObject& room = world.CreateGameObject("Room");
    // Half the 0.2 thickness below zero puts the floor's top at y = 0, where the wall's base also
    // lies (1 - 2 / 2).
    MakeBox(world, "Floor", {0.0f, -0.1f, 0.0f}, {10.0f, 0.2f, 10.0f}, &room.GetTransform());
    MakeBox(world, "Wall", {-1.0f, 1.0f, 0.0f}, {8.0f, 2.0f, 0.2f}, &room.GetTransform());
    return room;
}

}  // namespace engine::test
