// Scene build order, loading (now, at the end of the frame, or over frames) and unloading.
#include "engine/core/World.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>

namespace engine {

// Creates, loads and unloads scenes. LoadScene queues a request that Step carries out after
// deferred destruction, LoadSceneAsync counts down frames in StepAsyncLoads, and LoadSceneNow acts
// at once; all three end in PerformLoad. Scenes are held by pointer, so a Scene reference survives
// growth of the list and ends with UnloadScene. A new scene counts as loaded only once the caller
// sets loaded_.
Scene& World::CreateScene(int buildIndex, std::string name) {
    scenes_.push_back(std::make_unique<Scene>(buildIndex, std::move(name), nextSceneId_++));
    return *scenes_.back();
}

Scene& World::PersistentScene() {
    if (persistentScene_ == nullptr) {
        persistentScene_ = &CreateScene(-1, "DontDestroyOnLoad");
        persistentScene_->loaded_ = true;
    }
    return *persistentScene_;
}

// Leaves out the persistent scene, which is how it survives a Single load. The result is a
// separate list, so PerformLoad can unload scenes while walking it.
std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_)
        if (s.get() != persistentScene_ && s->loaded_) out.push_back(s.get());
    return out;
}

// Changes only the scene pointers; moving the root between the roots_ lists is up to the caller.
void World::SetSceneRecursive(GameObject& object, Scene& scene) {
    object.scene_ = &scene;
    for (Transform* child : object.transform_->children_) SetSceneRecursive(child->GetGameObject(), scene);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // Only roots are listed in a scene, so the whole tree moves even when a deep child is passed.
    GameObject& root = object.transform_->Root().GetGameObject();
    Scene& persistent = PersistentScene();
    if (root.scene_ == &persistent) return;
    auto& roots = root.scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), &root), roots.end());
    persistent.roots_.push_back(&root);
    SetSceneRecursive(root, persistent);
}

bool World::IsDontDestroyOnLoad(const GameObject& object) const {
    return persistentScene_ != nullptr && object.scene_ == persistentScene_;
}

void World::UnloadScene(Scene& scene) {
    // Roots go in creation order, so a scene's composition (made first) tears down while the
    // objects it bound still exist.
    while (!scene.roots_.empty()) DestroyNow(*scene.roots_.front());
    scene.loaded_ = false;
    // Handlers still get a valid Scene, but one already emptied and marked unloaded; it is freed
    // just below.
    onSceneUnloaded.Raise(scene);
    if (activeScene_ == &scene) activeScene_ = nullptr;
    scenes_.erase(
        std::remove_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == &scene; }),
        scenes_.end());
}

Scene* World::PerformLoad(int buildIndex, LoadSceneMode mode) {
    // Checked before anything is unloaded, so a bad index leaves the current scenes as they are.
    if (buildIndex < 0 || buildIndex >= SceneCountInBuildOrder()) {
        log::Error("World", "LoadScene", "build index {} is not in the build order ({} scenes)", buildIndex,
                   SceneCountInBuildOrder());
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene*> old = LoadedScenes();
        for (Scene* s : old) UnloadScene(*s);
    }
    const SceneDefinition& def = buildOrder_[static_cast<std::size_t>(buildIndex)];
    Scene& scene = CreateScene(buildIndex, def.name);
    scene.loaded_ = true;
    if (mode == LoadSceneMode::Single || activeScene_ == nullptr) activeScene_ = &scene;
    {
        // Holds back OnCreate until the scene is fully built, so hooks can find objects made later
        // in the build. buildTarget_ is cleared before the scope closes, so root objects created
        // from OnCreate go to the active scene.
        ConstructionScope scope(*this);
        buildTarget_ = &scene;
        if (def.build) def.build(scene);
        buildTarget_ = nullptr;
    }
    onSceneLoaded.Raise(scene, mode);
    return &scene;
}

Scene* World::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    return PerformLoad(buildIndex, mode);
}

void World::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= SceneCountInBuildOrder()) {
        log::Error("World", "LoadScene", "build index {} is not in the build order ({} scenes)", buildIndex,
                   SceneCountInBuildOrder());
        return;
    }
    pendingLoads_.emplace_back(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    op->mode_ = mode;
    if (buildIndex < 0 || buildIndex >= SceneCountInBuildOrder()) {
        log::Error("World", "LoadSceneAsync", "build index {} is not in the build order ({} scenes)",
                   buildIndex, SceneCountInBuildOrder());
        op->done_ = true;
        op->succeeded_ = false;
        return op;
    }
    // At least one frame, which also keeps the progress division away from zero: loadFrames 0
    // gives totalFrames_ 1.
    op->totalFrames_ = std::max(1, buildOrder_[static_cast<std::size_t>(buildIndex)].loadFrames);
    op->framesLeft_ = op->totalFrames_;
    asyncLoads_.push_back(op);
    return op;
}

// False when the remaining loads are all waiting at 0.9 for allowActivation_; the frame in which a
// load gets there still counts as advancing.
bool World::SceneLoadAdvancing() const {
    return std::any_of(asyncLoads_.begin(), asyncLoads_.end(), [](const std::shared_ptr<AsyncOperation>& op) {
        return !op->done_ && (op->framesLeft_ > 0 || op->readiedThisFrame_ || op->allowActivation_);
    });
}

void World::StepAsyncLoads() {
    // Loads started while this runs (by the scenes being built) begin next frame.
    for (std::size_t i = 0, n = asyncLoads_.size(); i < n; ++i) {
        // A copy of the pointer, because a scene built below may start another load and reallocate
        // asyncLoads_.
        const std::shared_ptr<AsyncOperation> op = asyncLoads_[i];
        op->readiedThisFrame_ = false;
        // With totalFrames_ 3, progress goes 0.3, 0.6, 0.9. If activation is allowed, the third
        // step also performs the load and ends at 1.0.
        if (op->framesLeft_ > 0) {
            --op->framesLeft_;
            op->readiedThisFrame_ = op->framesLeft_ == 0;
            // Exactly 0.9 once loaded, so callers can compare against it.
            op->progress_ = op->framesLeft_ == 0
                                ? 0.9f
                                : 0.9f * static_cast<float>(op->totalFrames_ - op->framesLeft_) /
                                      static_cast<float>(op->totalFrames_);
        }
        if (op->framesLeft_ == 0 && op->allowActivation_) {
            PerformLoad(op->buildIndex_, op->mode_);
            op->progress_ = 1.0f;
            op->done_ = true;
        }
    }
    // Erased only after the loop, which keeps its indices valid; callers holding the operation can
    // still read its result.
    asyncLoads_.erase(
        std::remove_if(asyncLoads_.begin(), asyncLoads_.end(), [](const auto& op) { return op->done_; }),
        asyncLoads_.end());
}

}  // namespace engine
