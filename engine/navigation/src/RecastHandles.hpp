/*
 * Pairs each Recast build object, and Detour's raw tile buffer, with the library's own free
 * function through unique_ptr, because their memory comes from the library's allocators and must
 * not go through delete. An early return from a build thus frees whatever was made so far.
 */
#pragma once
// Move-only owners of the navigation library's build and runtime objects.

#include <DetourAlloc.h>
#include <Recast.h>

#include <memory>

namespace engine::recast {

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactHeightfieldDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourSetDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct PolyMeshDetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
/// Tile data made by dtCreateNavMeshData, until a mesh takes it over.
struct TileDataDeleter {
    // When a mesh is given the buffer with DT_TILE_FREE_DATA, release() the handle after success,
    // or it is freed twice.
    void operator()(unsigned char* p) const { dtFree(p); }
};

using Heightfield = std::unique_ptr<rcHeightfield, HeightfieldDeleter>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, CompactHeightfieldDeleter>;
using ContourSet = std::unique_ptr<rcContourSet, ContourSetDeleter>;
using PolyMesh = std::unique_ptr<rcPolyMesh, PolyMeshDeleter>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, PolyMeshDetailDeleter>;
using TileData = std::unique_ptr<unsigned char, TileDataDeleter>;

}  // namespace engine::recast
