#pragma once
/// Clips by name. Controllers name their states' clips; the library resolves them when a
/// controller is compiled (AnimatorGraph::Build).

#include "engine/animation/AnimationClip.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClipLibrary {
  public:
    /// Prepares and stores a clip, replacing one of the same name. A clip that cannot play is
    /// refused with an error naming `source` and the field. Graphs compiled earlier keep the clip
    /// they were compiled with.
    bool Add(AnimationClip clip, std::string_view source = "code");
    /// The clip of that name, or null.
    std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
    std::size_t Size() const { return clips_.size(); }

  private:
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace engine
