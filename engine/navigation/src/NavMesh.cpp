/*
 * Detour allocated the mesh, so Detour's own function frees it.
 */
#include "engine/navigation/NavMesh.hpp"

#include <DetourNavMesh.h>

namespace engine {

void NavMesh::Deleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

}  // namespace engine
