#pragma once
/// What the last frame cost.

#include <cstddef>

namespace engine::render {

struct FrameStats {
    std::size_t drawCalls = 0;       ///< every draw call of the frame (scene + UI)
    std::size_t sceneDrawCalls = 0;  ///< meshes, static batches and particle systems
    std::size_t uiDrawCalls = 0;
    std::size_t triangles = 0;  ///< scene triangles, instances counted
    std::size_t cameras = 0;
    std::size_t uploadedMeshes = 0;  ///< GPU meshes alive after the frame
};

}  // namespace engine::render
