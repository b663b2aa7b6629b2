// The build pipeline: rasterise the triangles into voxels, keep the spans an agent can stand on,
// split them into regions, trace their outlines into polygons and hand those to the runtime mesh.
#include "engine/navigation/NavMeshBuilder.hpp"

#include "RecastHandles.hpp"
#include "engine/log/Log.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr const char* kClass = "NavMeshBuilder";
// A polygon with flag 0 shares no bit with a filter's include flags, so queries pass it over.
constexpr unsigned short kWalkableFlag = 1;  // every walkable polygon; the query filters include it

/// Forwards the library's own error reports to the engine log.
class BuildContext final : public rcContext {
  public:
    BuildContext() : rcContext(true) {}

  protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        // The length is used instead of a terminator, and a negative one becomes an empty text.
        // Progress messages match neither branch below and are dropped.
        const std::string_view text(message, static_cast<std::size_t>(length > 0 ? length : 0));
        if (category == RC_LOG_ERROR)
            log::Error(kClass, "Build", "{}", text);
        else if (category == RC_LOG_WARNING)
            log::Warning(kClass, "Build", "{}", text);
    }
};

// Converts metres to voxel counts, rounding so that the agent is never taken for smaller or more
// agile than it is. The vertex list must not be empty, as its first element is read for the
// bounds.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const std::vector<glm::vec3>& vertices) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Rounded up so that low ceilings are not accepted: 1.8 m at 0.25 m cells is 7.2, so 8 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    // Rounded down so that steps too high for the agent are not accepted: 0.4 m at 0.25 m cells is
    // 1.6, so 1 cell.
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    // Rounded up to keep the full distance from walls: 0.5 m at 0.2 m cells is 2.5, so 3 cells.
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // A result of 0 turns off the splitting of long border edges.
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = s.maxEdgeError;
    // Areas are divided by the area of one cell: 2 m² at 0.25 m cells is 2 / 0.0625 = 32 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (s.cellSize * s.cellSize));
    // Detour's polygons have a fixed number of vertex slots, so Recast must not make larger ones.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // Sampling finer than the voxels gains nothing and costs time, so it is switched off: with 0.5
    // m cells, anything below 0.45 m becomes 0.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f * s.cellSize ? 0.0f : s.detailSampleDistance;
    cfg.detailSampleMaxError = s.detailSampleMaxError;
    rcCalcBounds(&vertices[0].x, static_cast<int>(vertices.size()), cfg.bmin, cfg.bmax);
    // The size is rounded to the nearest cell, so geometry thinner than half a cell gives 0, which
    // Build rejects.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

/// Area id per triangle: walkable where the slope allows and the source says so, else none.
std::vector<unsigned char> TriangleAreas(rcContext& ctx, const NavMeshGeometry& g, float maxSlope) {
    const int triangles = static_cast<int>(g.TriangleCount());
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangles), RC_NULL_AREA);
    // Recast sets the area of triangles that are flat enough and leaves the rest alone, hence the
    // null fill above. The slope comes from the winding, so a floor facing down is not walkable.
    rcMarkWalkableTriangles(&ctx, maxSlope, &g.vertices[0].x, static_cast<int>(g.vertices.size()),
                            g.indices.data(), triangles, areas.data());
    // This has to follow the slope marking, which would overwrite it. The triangles are still
    // rasterised, so they act as obstacles instead of leaving a hole.
    for (int i = 0; i < triangles; ++i)
        if (g.areas[static_cast<std::size_t>(i)] == NavArea::NotWalkable)
            areas[static_cast<std::size_t>(i)] = RC_NULL_AREA;
    return areas;
}

/// Voxels to polygons. Null (reason logged by the caller or the library) on failure.
struct PolygonMeshes {
    recast::PolyMesh mesh;
    recast::PolyMeshDetail detail;
};

// Runs the Recast steps in their required order, each reading the result of the one before. On
// failure failedStep names the step and out may be partly filled, so the caller must discard it.
bool BuildPolygons(rcContext& ctx, const NavMeshGeometry& g, const rcConfig& cfg, float maxSlope,
                   PolygonMeshes& out, std::string& failedStep) {
    const auto fail = [&failedStep](const char* step) {
        failedStep = step;
        return false;
    };
    recast::Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("heightfield");
    const std::vector<unsigned char> areas = TriangleAreas(ctx, g, maxSlope);
    // Where spans merge with tops no further apart than walkableClimb, the higher area id wins, so
    // walkable beats none.
    if (!rcRasterizeTriangles(&ctx, &g.vertices[0].x, static_cast<int>(g.vertices.size()), g.indices.data(),
                              areas.data(), static_cast<int>(g.TriangleCount()), *solid, cfg.walkableClimb))
        return fail("rasterisation");
    // Makes low obstacles such as kerbs walkable when they can be stepped onto from a walkable
    // span below. It runs before the ledge filter, which judges the restored spans too.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    // Removes spans beside a drop deeper than the agent can climb.
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    // Removes spans with too little headroom for the agent.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    recast::CompactHeightfield open(rcAllocCompactHeightfield());
    if (!open || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *open))
        return fail("compact heightfield");
    // The compact field holds all that the later steps need, so the voxels are freed early to
    // lower peak memory.
    solid.reset();
    // Shrinks the area by the agent's radius, so that path searches can treat the agent as a
    // point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *open)) return fail("erosion");
    // The region step grows its regions from these distances, so it cannot run without them.
    if (!rcBuildDistanceField(&ctx, *open)) return fail("distance field");
    // The border size is 0 because the whole surface is a single tile with no neighbours to join.
    if (!rcBuildRegions(&ctx, *open, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");

    recast::ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *open, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return fail("contours");
    out.mesh.reset(rcAllocPolyMesh());
    if (!out.mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *out.mesh))
        return fail("polygon mesh");
    out.detail.reset(rcAllocPolyMeshDetail());
    // Heights are sampled from the compact field, which therefore has to live until this step.
    if (!out.detail || !rcBuildPolyMeshDetail(&ctx, *out.mesh, *open, cfg.detailSampleDist,
                                              cfg.detailSampleMaxError, *out.detail))
        return fail("detail mesh");
    return true;
}

struct RuntimeMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
using RuntimeMesh = std::unique_ptr<dtNavMesh, RuntimeMeshDeleter>;

RuntimeMesh CreateRuntimeMesh(const PolygonMeshes& p, const NavMeshBuildSettings& s, const rcConfig& cfg,
                              std::string& failedStep);

}  // namespace

std::optional<NavMesh> NavMeshBuilder::Build(const NavMeshGeometry& geometry,
                                             const NavMeshBuildSettings& settings,
                                             std::string_view sourceName) {
    std::string error;
    // One string serves twice: here it receives the validation message, later the name of a failed
    // step.
    if (!settings.Validate(error)) {
        log::Error(kClass, "Build", "{}: settings: {}", sourceName, error);
        return std::nullopt;
    }
    if (!geometry.Validate(error)) {
        log::Error(kClass, "Build", "{}: {}", sourceName, error);
        return std::nullopt;
    }
    // Empty geometry passes validation but has no first vertex to take bounds from, so it must
    // stop here.
    if (geometry.Empty()) {
        log::Error(kClass, "Build", "{}: no triangles to build from", sourceName);
        return std::nullopt;
    }
    const rcConfig cfg = MakeConfig(settings, geometry.vertices);
    // Widened before multiplying: 50000 x 50000 cells is 2.5 billion, more than an int holds.
    const long long cells = static_cast<long long>(cfg.width) * cfg.height;
    if (cfg.width <= 0 || cfg.height <= 0 || cells > kMaxGridCells) {
        log::Error(kClass, "Build",
                   "{}: bounds need a grid of {} x {} cells (limit {} cells); raise cellSize", sourceName,
                   cfg.width, cfg.height, kMaxGridCells);
        return std::nullopt;
    }

    BuildContext ctx;
    PolygonMeshes polygons;
    if (!BuildPolygons(ctx, geometry, cfg, settings.agentMaxSlope, polygons, error)) {
        log::Error(kClass, "Build", "{}: the {} step failed", sourceName, error);
        return std::nullopt;
    }
    // Recast counts an empty result as success, while Detour would refuse it without a useful
    // reason.
    if (polygons.mesh->npolys == 0) {
        log::Error(kClass, "Build", "{}: no walkable area (check the agent size and the floor)", sourceName);
        return std::nullopt;
    }
    RuntimeMesh runtime = CreateRuntimeMesh(polygons, settings, cfg, error);
    if (!runtime) {
        log::Error(kClass, "Build", "{}: the {} step failed", sourceName, error);
        return std::nullopt;
    }
    NavMesh mesh;
    // Ownership passes from the local deleter's pointer to the one inside NavMesh, so exactly one
    // of them frees the mesh.
    mesh.mesh_.reset(runtime.release());
    mesh.polygonCount_ = polygons.mesh->npolys;
    mesh.boundsMin_ = {cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]};
    mesh.boundsMax_ = {cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]};
    return mesh;
}

namespace {

// Packs the polygons into a single Detour tile and starts a mesh on it. It rewrites the flags and
// areas of the polygon mesh in place, so it can run just once per mesh.
RuntimeMesh CreateRuntimeMesh(const PolygonMeshes& p, const NavMeshBuildSettings& s, const rcConfig& cfg,
                              std::string& failedStep) {
    const auto fail = [&failedStep](const char* step) {
        failedStep = step;
        return RuntimeMesh();
    };
    rcPolyMesh& mesh = *p.mesh;
    for (int i = 0; i < mesh.npolys; ++i) {
        // The area is read before it is reset below; afterwards walkability lives in the flags
        // alone.
        const bool walkable = mesh.areas[i] == RC_WALKABLE_AREA;
        mesh.flags[i] = walkable ? kWalkableFlag : 0;
        // One shared area id gives every polygon the same travel cost in a query filter.
        mesh.areas[i] = 0;
    }
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = p.detail->meshes;
    params.detailVerts = p.detail->verts;
    params.detailVertsCount = p.detail->nverts;
    params.detailTris = p.detail->tris;
    params.detailTriCount = p.detail->ntris;
    // Detour takes the agent's size in metres, not in the voxel counts of cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree lets box searches, such as finding the nearest polygon, skip most of the tile.
    params.buildBvTree = true;

    unsigned char* rawData = nullptr;
    int dataSize = 0;
    // The input is copied into one new block, so the Recast meshes may be freed afterwards. It
    // fails when the vertices exceed what 16-bit indices can address.
    if (!dtCreateNavMeshData(&params, &rawData, &dataSize)) return fail("runtime data");
    // Owns the block until the mesh accepts it, so the failure returns below do not leak it.
    recast::TileData data(rawData);

    RuntimeMesh runtime(dtAllocNavMesh());
    if (!runtime) return fail("runtime mesh allocation");
    if (dtStatusFailed(runtime->init(data.get(), dataSize, DT_TILE_FREE_DATA))) return fail("runtime mesh");
    (void)data.release();  // the mesh frees the tile data from now on
    return runtime;
}

}  // namespace

}  // namespace engine
