// Mesh data rules and the shared-material colour properties.
#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace engine::render {
namespace {

// Exercises the rules a Mesh keeps between its arrays, then the colour properties of shared
// materials. Most mesh tests start from this quad of four corners, feed in data that does or does
// not fit, and read back the counts, bounds, version and captured log errors. Vertices go in
// before triangles, because indices are checked against the vertices present at that moment.
const std::array<glm::vec3, 4> kQuad = {glm::vec3(0, 0, 0), glm::vec3(0, 0, 1), glm::vec3(1, 0, 1),
                                        glm::vec3(1, 0, 0)};

TEST(Mesh, RefusesTrianglesThatDoNotFitTheVertices) {
    Mesh mesh("Quad");
    mesh.SetVertices(kQuad);
    log::ScopedLogCapture capture;

    // With four vertices the highest valid index is 3. One bad index refuses the whole list,
    // including the good first triangle.
    const std::array<std::uint32_t, 6> outOfRange = {0, 1, 2, 0, 2, 4};
    mesh.SetTriangles(outOfRange);
    EXPECT_EQ(mesh.IndexCount(), 0u);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "mesh 'Quad': index 4 out of range"));

    // All of these indices are in range, but four is not a multiple of three.
    const std::array<std::uint32_t, 4> notTriangles = {0, 1, 2, 3};
    mesh.SetTriangles(notTriangles);
    EXPECT_EQ(mesh.IndexCount(), 0u);

    const std::array<std::uint32_t, 6> good = {0, 1, 2, 0, 2, 3};
    mesh.SetTriangles(good);
    EXPECT_EQ(mesh.IndexCount(), 6u);
    // Fewer vertices than the triangles need: the triangles go, the mesh stays usable.
    mesh.SetVertices(std::span(kQuad).first(3));
    EXPECT_EQ(mesh.IndexCount(), 0u);
    // Two errors come from the refused lists and the third from the triangles dropped with the
    // shorter vertex array.
    EXPECT_EQ(capture.Count(log::Level::Error), 3u);
}

TEST(Mesh, RefusesPerVertexArraysOfTheWrongLength) {
    Mesh mesh("Quad");
    mesh.SetVertices(kQuad);
    log::ScopedLogCapture capture;
    // Three is one short of the four vertices and the five normals below are one too many, so both
    // directions of mismatch are covered.
    const std::vector<Color> colors(3);
    mesh.SetColors(colors);
    const std::vector<glm::vec3> normals(5);
    mesh.SetNormals(normals);
    EXPECT_FALSE(mesh.HasColors());
    EXPECT_FALSE(mesh.HasNormals());
    EXPECT_EQ(capture.Count(log::Level::Error), 2u);
}

TEST(Mesh, NormalsFollowTheWindingAndBoundsFollowEdits) {
    // Corners run clockwise seen from above, so the quad faces up.
    Mesh mesh;
    mesh.SetVertices(kQuad);
    const std::array<std::uint32_t, 6> indices = {0, 1, 2, 0, 2, 3};
    mesh.SetTriangles(indices);
    // For the first triangle the edges are (0, 0, 1) and (1, 0, 1), and their cross product is (0,
    // 1, 0), which points up.
    mesh.RecalculateNormals();
    for (const glm::vec3& n : mesh.Normals()) {
        EXPECT_NEAR(n.y, 1.0f, 1e-6f);
    }
    EXPECT_EQ(mesh.Bounds().max, glm::vec3(1, 0, 1));
    const std::uint64_t before = mesh.Version();
    const std::array<glm::vec3, 4> moved = {glm::vec3(0, 2, 0), glm::vec3(0, 2, 3), glm::vec3(3, 2, 3),
                                            glm::vec3(3, 2, 0)};
    mesh.SetVertices(moved);
    // Version must rise with an edit, so that a change can be noticed by comparing numbers.
    EXPECT_GT(mesh.Version(), before);
    EXPECT_EQ(mesh.Bounds().max, glm::vec3(3, 2, 3));
}

TEST(Mesh, ARebuildWritesInPlaceReusesItsArraysAndStillChecksTheTriangles) {
    Mesh mesh("Fan");
    mesh.SetVertices(kQuad);
    mesh.RecalculateNormals();
    // The edit object ends with each call, so the checks after a call see the finished mesh. A
    // badIndex of 0 means none; any other value replaces the second corner of the first triangle.
    auto writeFan = [&](std::size_t points, std::uint32_t badIndex) {
        // A fan of 10 points has 11 vertices and 9 triangles, hence 27 indices. The last argument
        // asks for a colour per vertex.
        Mesh::Edit edit = mesh.Rebuild(points + 1, (points - 1) * 3, true);
        EXPECT_EQ(edit.Positions().size(), points + 1);
        EXPECT_EQ(edit.Colors().size(), points + 1);
        for (std::size_t k = 0; k <= points; ++k) {
            edit.Positions()[k] = glm::vec3(static_cast<float>(k), 0, 1);
            edit.Colors()[k] = Color{1, 0, 0, 0.5f};
        }
        // Each triangle joins vertex 0 to two neighbours. For 10 points the last one is (0, 9,
        // 10), which just reaches the last vertex.
        for (std::size_t t = 0; t + 1 < points; ++t) {
            edit.Indices()[t * 3] = 0;
            edit.Indices()[t * 3 + 1] = static_cast<std::uint32_t>(t + 1);
            edit.Indices()[t * 3 + 2] = static_cast<std::uint32_t>(t + 2);
        }
        if (badIndex != 0) edit.Indices()[1] = badIndex;
    };
    const std::uint64_t before = mesh.Version();
    writeFan(10, 0);
    EXPECT_GT(mesh.Version(), before);
    EXPECT_EQ(mesh.VertexCount(), 11u);
    EXPECT_EQ(mesh.IndexCount(), 27u);
    EXPECT_FALSE(mesh.HasNormals()) << "old normals would not fit the new vertices";
    EXPECT_EQ(mesh.Bounds().max, glm::vec3(10, 0, 1));
    // The addresses are kept to show that the smaller rebuild allocates no new arrays.
    const glm::vec3* positions = mesh.Positions().data();
    const std::uint32_t* indices = mesh.Indices().data();

    writeFan(6, 0);  // smaller: the same arrays
    EXPECT_EQ(mesh.Positions().data(), positions);
    EXPECT_EQ(mesh.Indices().data(), indices);
    EXPECT_EQ(mesh.VertexCount(), 7u);
    EXPECT_EQ(mesh.Colors()[6], (Color{1, 0, 0, 0.5f}));

    log::ScopedLogCapture capture;
    // The index is written straight into the array, so it can only be caught when the edit ends.
    // The triangles are then refused as in SetTriangles.
    writeFan(6, 99);
    EXPECT_EQ(mesh.IndexCount(), 0u);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "Mesh -> Rebuild -> mesh 'Fan': index 99 out of range"));
    EXPECT_EQ(mesh.VertexCount(), 7u) << "the vertices stay";
}

TEST(Mesh, CopiesAreNewMeshes) {
    Mesh a("A");
    a.SetVertices(kQuad);
    const Mesh b(a);
    // The copy takes the data but not the identity, so the two can be told apart by id.
    EXPECT_NE(a.Id(), b.Id());
    EXPECT_EQ(b.VertexCount(), 4u);
}

TEST(Material, PropertyIdsAreStableAndSharedColoursChangeForEveryUser) {
    EXPECT_EQ(Material::PropertyId("_BaseColor"), Material::BaseColorId());
    EXPECT_EQ(Material::PropertyId("_SColor"), Material::ShadowColorId());
    EXPECT_NE(Material::BaseColorId(), Material::ShadowColorId());

    World world;
    auto shared = std::make_shared<Material>("House");
    auto& a = world.CreateGameObject("A").AddComponent<MeshRenderer>(nullptr, shared);
    auto& b = world.CreateGameObject("B").AddComponent<MeshRenderer>(nullptr, shared);
    // Both renderers hold the same material, so a change made through one is seen through the
    // other.
    a.SharedMaterial()->SetColor(Material::BaseColorId(), Color{1, 0, 0, 1});
    EXPECT_EQ(b.SharedMaterial()->GetColor("_BaseColor"), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(b.SharedMaterial()->HasColor(Material::ShadowColorId()))
        << "toon materials carry both colours";
}

TEST(Material, UnknownPropertyReadsWhiteWithAWarning) {
    Material material("Plain");
    log::ScopedLogCapture capture;
    // A default Color is white. Reading an unknown property only warns, while setting it below by
    // the same name creates it.
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color{});
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "material 'Plain' has no colour property"));
    material.SetColor("_EmissionColor", Color{0, 1, 0, 1});
    EXPECT_EQ(material.GetColor("_EmissionColor"), (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace engine::render
