/*
 * Keeps prepared clips under unique names: Add runs Prepare on its own copy and stores the result
 * as shared and const, and Find hands that pointer out after a linear search.
 */
#include "engine/animation/AnimationClipLibrary.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>

namespace engine {

bool AnimationClipLibrary::Add(AnimationClip clip, std::string_view source) {
    std::string error;
    std::vector<std::string> warnings;
    const bool ok = clip.Prepare(error, warnings);
    for (const std::string& w : warnings)
        log::Warning("AnimationClipLibrary", "Add", "{}: clip '{}': {}", source, clip.name, w);
    if (!ok) {
        log::Error("AnimationClipLibrary", "Add", "{}: clip '{}': {}; the clip is left out", source,
                   clip.name, error);
        return false;
    }
    auto stored = std::make_shared<const AnimationClip>(std::move(clip));
    const auto same =
        std::find_if(clips_.begin(), clips_.end(), [&](const auto& c) { return c->name == stored->name; });
    // Only the pointer is replaced: an AnimatorGraph built earlier still holds the old clip and
    // goes on playing it until a new graph is built.
    if (same != clips_.end())
        *same = std::move(stored);
    else
        clips_.push_back(std::move(stored));
    return true;
}

std::shared_ptr<const AnimationClip> AnimationClipLibrary::Find(std::string_view name) const {
    for (const auto& clip : clips_)
        if (clip->name == name) return clip;
    return nullptr;
}

}  // namespace engine
