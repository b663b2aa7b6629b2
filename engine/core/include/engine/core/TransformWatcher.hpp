#pragma once
/// Something that mirrors transforms' world poses elsewhere (the physics scene) and wants to hear
/// of each move instead of scanning everything it mirrors.

#include <cstdint>

namespace engine {

class TransformWatcher {
  public:
    /// The watched transform with this slot (given when it was watched) may have moved in the
    /// world: it, or one of its ancestors, was written. Called for every write, so keep it cheap.
    virtual void OnTransformMoved(std::uint32_t slot) = 0;

  protected:
    ~TransformWatcher() = default;
};

}  // namespace engine
