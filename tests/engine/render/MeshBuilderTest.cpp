// Mesh building: every solid faces outwards, also under a mirroring transform.
#include "engine/core/Transform.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/procedural/MeshBuilder.hpp"

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine::render {
namespace {

// Builds each solid twice, once plainly and once mirrored in X, and checks that every triangle
// faces away from a point inside the solid. Each case pairs a function that adds the shape to a
// builder with that inner point, which is mirrored along with the shape. The point need not be the
// exact centroid, since the solids are convex and any interior point gives the same sign.
struct SolidCase {
    std::string name;
    std::function<void(MeshBuilder&)> add;
    glm::vec3 centre;
};

TEST(MeshBuilder, SolidsFaceOutwardsEvenWhenMirrored) {
    const std::vector<SolidCase> solids = {
        {"Box",
         [](MeshBuilder& b) {
             b.AddBox({1, 2, 3}, {2, 1, 0.5f}, Color{}, EulerDegrees({30, 10, 0}));
         },
         {1, 2, 3}},
        {"Prism",
         [](MeshBuilder& b) {
             b.AddPrism({0, 1, 0}, 0.5f, 2.0f, 7, Color{});
         },
         {0, 1, 0}},
        {"Cone",
         [](MeshBuilder& b) {
             b.AddFrustum({0, 0, 0}, 1.0f, 0.0f, 1.0f, 6, Color{});
         },
         {0, 0.3f, 0}},
        {"Frustum",
         [](MeshBuilder& b) {
             b.AddFrustum({0, 0, 0}, 1.0f, 0.5f, 1.0f, 5, Color{});
         },
         {0, 0.5f, 0}},
        {"Bipyramid",
         [](MeshBuilder& b) {
             b.AddBipyramid({0, 0, 0}, 1.0f, 1.0f, 6, Color{});
         },
         {0, 0, 0}},
        {"Sphere",
         [](MeshBuilder& b) {
             b.AddSphere({0, 0, 0}, {1, 0.5f, 1}, 4, 6, Color{});
         },
         {0, 0, 0}},
    };
    for (const bool mirrored : {false, true}) {
        for (const SolidCase& solid : solids) {
            MeshBuilder builder;
            // A scale of -1 on one axis reverses the winding of every triangle, so the builder has
            // to swap corners to keep the faces outwards.
            const glm::mat4 mirror =
                glm::scale(glm::mat4(1.0f), glm::vec3(mirrored ? -1.0f : 1.0f, 1.0f, 1.0f));
            // The transform is set before the shape is added, so that it applies to the shape's
            // vertices.
            builder.SetTransform(mirror);
            solid.add(builder);
            const auto mesh = builder.Build(solid.name);
            const glm::vec3 centre = glm::vec3(mirror * glm::vec4(solid.centre, 1.0f));
            const auto p = mesh->Positions();
            const auto idx = mesh->Indices();
            // Without this an empty mesh would pass, because the loop below would check nothing.
            ASSERT_GT(idx.size(), 0u) << solid.name;
            for (std::size_t t = 0; t < idx.size(); t += 3) {
                const glm::vec3 a = p[idx[t]], b = p[idx[t + 1]], c = p[idx[t + 2]];
                const glm::vec3 outward = (a + b + c) / 3.0f - centre;
                // The cross product gives the face normal for this winding. The strict comparison
                // also rejects triangles without area, whose normal is zero.
                EXPECT_GT(glm::dot(glm::cross(b - a, c - a), outward), 0.0f)
                    << solid.name << (mirrored ? " mirrored" : "") << " triangle " << t / 3;
            }
        }
    }
}

}  // namespace
}  // namespace engine::render
