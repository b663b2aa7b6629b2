#pragma once
/// Position, rotation and scale of an object relative to its parent, and the object hierarchy.
/// Axes: +X right, +Y up, +Z forward (right-handed). Rotations are unit quaternions; Euler
/// angles, where used, are degrees applied as yaw (Y), then pitch (X), then roll (Z).

#include "engine/core/Component.hpp"
#include "engine/core/TransformWatcher.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class Transform final : public Component {
  public:
    Transform() = default;

    Transform* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Transform& Child(std::size_t index) const { return *children_.at(index); }
    const std::vector<Transform*>& Children() const { return children_; }
    /// The direct child whose object has this name, or nullptr. A '/' separated path descends.
    Transform* Find(std::string_view path) const;
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;

    /// Re-parents under `parent` (nullptr: a root of the object's scene). With `keepWorldPose` the
    /// object stays where it is in the world; otherwise its local values are kept.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    void SetSiblingIndex(std::size_t index);

    const glm::vec3& LocalPosition() const { return localPosition_; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);
    /// Both at once, telling the subtree of the move once.
    void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    /// Turns so that +Z points along `direction`, keeping the transform upright (+Y towards world
    /// up). A zero direction changes nothing; straight up or down keeps the current heading.
    void SetForward(const glm::vec3& direction);
    void LookAt(const glm::vec3& worldPoint);

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    /// Bumped whenever this transform's world pose may have changed; lets caches (bodies,
    /// renderers) notice moves cheaply.
    std::uint64_t Version() const { return version_; }

    /// One watcher at a time hears of this transform's world moves, under `slot`; nullptr stops it.
    void SetWatcher(TransformWatcher* watcher, std::uint32_t slot = 0);
    TransformWatcher* Watcher() const { return watcher_; }
    std::uint32_t WatchSlot() const { return watchSlot_; }

    /// While one lives (on this thread), a subtree already told of a move is not walked again
    /// until someone reads a world pose in it: a pose written bone by bone walks each bone's
    /// subtree once instead of once per write below it. Only for loops that write and do not read.
    class MoveBatch {
      public:
        MoveBatch();
        ~MoveBatch();
        MoveBatch(const MoveBatch&) = delete;
        MoveBatch& operator=(const MoveBatch&) = delete;

      private:
        std::uint32_t previous_;
    };

  protected:
    bool TakesFrameCalls() const override { return false; }

  private:
    friend class World;
    void MarkDirty();
    void Resolve() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable bool dirty_ = true;
    mutable std::uint32_t markedInBatch_ = 0;  // the batch that last told this subtree, until read
    std::uint64_t version_ = 0;
    TransformWatcher* watcher_ = nullptr;
    std::uint32_t watchSlot_ = 0;
};

/// Yaw-pitch-roll quaternion from degrees, in the order described above.
glm::quat EulerDegrees(const glm::vec3& degrees);
/// The rotation whose +Z is `forward` and whose +Y leans towards `up`.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0.0f, 1.0f, 0.0f});

}  // namespace engine
