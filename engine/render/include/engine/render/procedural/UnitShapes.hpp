#pragma once
/// Shared unit solids (white, flat shaded) for figures built from scaled pieces: many renderers
/// share each mesh, so the renderer draws them instanced.

#include <memory>

namespace engine::render {

class Mesh;

/// A 1 × 1 × 1 box centred on the origin.
std::shared_ptr<Mesh> UnitBox();
/// A faceted capsule of diameter 1 from y = −0.5 to 0.5.
std::shared_ptr<Mesh> UnitCapsule();
/// A faceted sphere of diameter 1 centred on the origin.
std::shared_ptr<Mesh> UnitSphere();

}  // namespace engine::render
