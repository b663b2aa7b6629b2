#pragma once
/// Settings of a walkable-surface build: the agent the surface is made for and the voxel grid.

#include "engine/core/Fields.hpp"

#include <string>

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.4f;            ///< [m] > 0; clearance kept from walls and ledges
    float agentHeight = 1.8f;            ///< [m] > 0; floors with less room above are not walkable
    float agentMaxClimb = 0.3f;          ///< [m] >= 0; steps up to this height are walked over
    float agentMaxSlope = 45.0f;         ///< [deg] 0..89; steeper triangles are not walkable
    float cellSize = 0.1f;               ///< [m] > 0; horizontal voxel size (smaller = finer, slower)
    float cellHeight = 0.05f;            ///< [m] > 0; vertical voxel size
    float minRegionArea = 1.0f;          ///< [m^2] >= 0; isolated patches smaller than this are dropped
    float mergeRegionArea = 8.0f;        ///< [m^2] >= 0; patches smaller than this merge with neighbours
    float maxEdgeLength = 12.0f;         ///< [m] >= 0; longer border edges are split (0 = no limit)
    float maxEdgeError = 0.13f;          ///< [m] >= 0; how far simplified borders may stray from the voxels
    float detailSampleDistance = 0.6f;   ///< [m] 0 or >= 0.9 cell; height detail sampling step (0 = none)
    float detailSampleMaxError = 0.05f;  ///< [m] >= 0; allowed height error of the detail mesh

    static constexpr auto Fields() {
        using S = NavMeshBuildSettings;
        return std::make_tuple(
            Field("agentRadius", &S::agentRadius), Field("agentHeight", &S::agentHeight),
            Field("agentMaxClimb", &S::agentMaxClimb), Field("agentMaxSlope", &S::agentMaxSlope),
            Field("cellSize", &S::cellSize), Field("cellHeight", &S::cellHeight),
            Field("minRegionArea", &S::minRegionArea), Field("mergeRegionArea", &S::mergeRegionArea),
            Field("maxEdgeLength", &S::maxEdgeLength), Field("maxEdgeError", &S::maxEdgeError),
            Field("detailSampleDistance", &S::detailSampleDistance),
            Field("detailSampleMaxError", &S::detailSampleMaxError));
    }

    /// False, with the offending field named in `error`, when a value is outside its limits.
    bool Validate(std::string& error) const;
};

}  // namespace engine
