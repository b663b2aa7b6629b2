#pragma once
/// A loaded scene: a build index, a name and its root objects in creation order.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
  public:
    Scene(int buildIndex, std::string name, std::uint64_t id)
        : buildIndex_(buildIndex), name_(std::move(name)), id_(id) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// -1 for the scene that holds objects surviving scene loads.
    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    /// Unique per load, so two loads of the same build index differ.
    std::uint64_t Id() const { return id_; }
    bool IsLoaded() const { return loaded_; }
    const std::vector<GameObject*>& RootObjects() const { return roots_; }

  private:
    friend class World;
    friend class Transform;
    int buildIndex_;
    std::string name_;
    std::uint64_t id_;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

/// One entry of the build order: how to fill a freshly made scene with its objects.
struct SceneDefinition {
    std::string name;
    std::function<void(Scene&)> build;
    /// Frames an asynchronous load of this scene spends "loading" before it can activate.
    int loadFrames = 3;
};

/// An asynchronous scene load. Progress rises to 0.9 and stops there while activation is held
/// back; once activation is allowed the scene is switched in and progress becomes 1.
class AsyncOperation {
  public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    int BuildIndex() const { return buildIndex_; }
    /// False when the build index named no scene; such an operation is done at once, with nothing loaded.
    bool Succeeded() const { return succeeded_; }

  private:
    friend class World;
    int buildIndex_ = -1;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    int framesLeft_ = 0;
    int totalFrames_ = 1;
    float progress_ = 0.0f;
    bool allowActivation_ = true;
    bool done_ = false;
    bool succeeded_ = true;
    bool readiedThisFrame_ = false;  // reached 0.9 in this frame's step: its owner has yet to look
};

}  // namespace engine
