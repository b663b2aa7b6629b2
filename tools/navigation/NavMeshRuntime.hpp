#pragma once
// Builds the level's walkable surface at run time. Houses are loaded and switched on while the game
// runs, so the surface is built each time this object becomes active, and once more a frame later,
// when everything activated in the same frame has settled.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Routine.hpp"
#include "engine/navigation/NavMeshSurface.hpp"

namespace Corvane::Tools {

class NavMeshRuntime : public engine::Component {
  public:
    engine::Handle<engine::NavMeshSurface> _navMeshSurface;

    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_navMeshSurface", &NavMeshRuntime::_navMeshSurface));
    }

  protected:
    /// Builds now, then starts a routine that waits 0 s (until the next frame) and builds again.
    void OnEnable() override;

  private:
    engine::Routine BuildAgainNextFrame();
    void BuildNavMesh();
};

}  // namespace Corvane::Tools
