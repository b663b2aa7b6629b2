/*
 * Steps the registered animators on each update and keeps the compiled controllers by name.
 * Animators add and remove themselves through Register and Unregister, and each side holds a plain
 * pointer to the other, so whichever is destroyed first has to clear the other's. While OnUpdate
 * is stepping, removal only empties a slot, and the list is compacted after the loop.
 */
#include "engine/animation/AnimationSystem.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/log/Log.hpp"

#include <algorithm>

namespace engine {

// Without this, an animator outliving the system would call Unregister on a dead object from its
// destructor.
AnimationSystem::~AnimationSystem() {
    for (Animator* animator : animators_)
        if (animator != nullptr) animator->system_ = nullptr;
}

std::shared_ptr<const AnimatorGraph> AnimationSystem::AddController(const AnimatorController& controller,
                                                                    std::string_view source) {
    auto graph = AnimatorGraph::Build(controller, clips_, source);
    if (controller.name.empty()) {
        log::Error("AnimationSystem", "AddController",
                   "{}: name is empty; the controller cannot be found by name", source);
        return graph;
    }
    const auto same = std::find_if(controllers_.begin(), controllers_.end(),
                                   [&](const auto& c) { return c->Name() == controller.name; });
    // Animators already using the replaced graph keep it; only later lookups get the new one.
    if (same != controllers_.end())
        *same = graph;
    else
        controllers_.push_back(graph);
    return graph;
}

std::shared_ptr<const AnimatorGraph> AnimationSystem::FindController(std::string_view name) const {
    for (const auto& c : controllers_)
        if (c->Name() == name) return c;
    return nullptr;
}

std::size_t AnimationSystem::AnimatorCount() const {
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](const Animator* a) { return a != nullptr; }));
}

void AnimationSystem::OnUpdate(World& world, float deltaTime) {
    (void)world;
    stepping_ = true;
    // By index: an event receiver may enable (append) or disable (null out) animators meanwhile.
    for (std::size_t i = 0; i < animators_.size(); ++i)
        if (Animator* animator = animators_[i]) animator->Step(deltaTime);
    stepping_ = false;
    if (hasHoles_) {
        animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
        hasHoles_ = false;
    }
}

void AnimationSystem::Register(Animator& animator) {
    // Duplicates are not looked for here; Animator::Join registers only while system_ is null.
    animators_.push_back(&animator);
    animator.system_ = this;
}

void AnimationSystem::Unregister(Animator& animator) {
    const auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it != animators_.end()) {
        // Erasing now would shift later animators down one slot, and the running loop would skip
        // one.
        if (stepping_) {
            *it = nullptr;
            hasHoles_ = true;
        } else {
            animators_.erase(it);
        }
    }
    animator.system_ = nullptr;
}

}  // namespace engine
