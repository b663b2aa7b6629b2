/*
 * Keeps the local position, rotation and scale as the source of truth and derives the world pose
 * on demand. A write ends in MarkDirty, which flags the subtree, moves versions on and tells
 * watchers, but computes no matrices. The next world read calls Resolve, which brings the
 * ancestors up to date before caching the result. World setters convert into the parent's space
 * and store local values. Between calls, a clean transform has no dirty ancestor, and both the
 * caching and the batch shortcut depend on that.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

void EraseValue(std::vector<Transform*>& list, const Transform* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
}  // namespace

// The product acts on a vector from right to left: roll first, then pitch, then yaw. For example,
// (0, 90, 0) turns +Z onto +X.
glm::quat EulerDegrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 z = glm::normalize(forward);
    glm::vec3 x = glm::cross(up, z);
    // With forward (0, 1, 0) and the default up, the first cross product is zero; this one gives x
    // = (-1, 0, 0), and so y = (0, 0, 1). The next fallback is for forward and up both lying along
    // Z.
    if (glm::dot(x, x) < 1e-12f) x = glm::cross(glm::vec3(0, 0, 1), z);  // forward is along up
    if (glm::dot(x, x) < 1e-12f) x = glm::vec3(1, 0, 0);
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

// "Arm/Hand" looks for "Arm" here, then "Hand" below it. The first sibling with a matching name is
// taken and there is no backtracking to a later one of the same name. An empty path returns this
// transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_)
            if (child->GetGameObject().Name() == name) {
                next = child;
                break;
            }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse parenting an object to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    if (parent != nullptr && parent->IsChildOf(*this)) {
        log::Error("Transform", "SetParent", "{} cannot become a child of its own descendant",
                   GetGameObject().Name());
        return;
    }
    // Read the world pose before unlinking: these getters resolve through parent_, which is about
    // to change.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    GameObject& self = GetGameObject();
    Scene& oldScene = self.GetScene();
    if (parent_ != nullptr)
        EraseValue(parent_->children_, this);
    else
        oldScene.roots_.erase(std::remove(oldScene.roots_.begin(), oldScene.roots_.end(), &self),
                              oldScene.roots_.end());

    parent_ = parent;
    Scene& newScene = parent != nullptr ? parent->GetGameObject().GetScene() : oldScene;
    if (parent != nullptr)
        parent->children_.push_back(this);
    else
        newScene.roots_.push_back(&self);
    if (&newScene != &oldScene) self.GetWorld().SetSceneRecursive(self, newScene);

    if (keepWorldPose) {
        // SetPosition and SetRotation already convert through the new parent_, so the links must
        // be in place by now.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent != nullptr ? parent->LossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent of scale 4 gives local 0.5. An axis where the parent's
        // scale is 0 takes the world value, which avoids a division by zero.
        localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    MarkDirty();
    self.GetWorld().UpdateActivation(self);
}

void Transform::SetSiblingIndex(std::size_t index) {
    std::vector<Transform*>* list = parent_ != nullptr ? &parent_->children_ : nullptr;
    // Roots have no children_ list to reorder, so the call does nothing for them.
    if (list == nullptr) return;
    EraseValue(*list, this);
    // The index is clamped after the removal: moving A to 5 in [A, B, C] inserts at 2 and gives
    // [B, C, A]. Order does not affect poses, so nothing is marked dirty.
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(std::min(index, list->size())), this);
}

namespace {
// The open MoveBatch of this thread (0: none); each new batch takes the next number.
thread_local std::uint32_t gBatch = 0;
thread_local std::uint32_t gLastBatch = 0;
}  // namespace

Transform::MoveBatch::MoveBatch() : previous_(gBatch) {
    if (++gLastBatch == 0) ++gLastBatch;  // 0 means "no batch"
    gBatch = gLastBatch;
}

Transform::MoveBatch::~MoveBatch() {
    // Restoring the outer number, not 0, lets batches nest.
    gBatch = previous_;
}

void Transform::SetWatcher(TransformWatcher* watcher, std::uint32_t slot) {
    watcher_ = watcher;
    watchSlot_ = slot;
}

void Transform::MarkDirty() {
    // Inside a batch a subtree told of a move and not read since needs no second walk: all of it
    // is still dirty and its versions have moved on since anyone last looked.
    if (gBatch != 0 && markedInBatch_ == gBatch) return;
    markedInBatch_ = gBatch;
    dirty_ = true;
    ++version_;
    // The children are not marked yet, so a watcher that read a descendant's pose from this call
    // could get the old cached one.
    if (watcher_ != nullptr) watcher_->OnTransformMoved(watchSlot_);
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    // Normalized because the rest of the class treats rotations as unit quaternions.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerDegrees(degrees));
}

void Transform::Resolve() const {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    if (parent_ != nullptr) {
        // This call must come first: it resolves a dirty parent, and only then are the parent's
        // worldRotation_ and worldScale_ current enough to read directly below.
        localToWorld_ = parent_->LocalToWorld() * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // Scales multiply per axis and ignore rotation, so under a rotated, unevenly scaled parent
        // this can differ from the scale held in the matrix.
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
    markedInBatch_ = 0;  // read: the next write must tell the subtree again
}

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty_) Resolve();
    return localToWorld_;
}

glm::mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorld()[3]);
}

glm::quat Transform::Rotation() const {
    if (dirty_) Resolve();
    return worldRotation_;
}

glm::vec3 Transform::LossyScale() const {
    if (dirty_) Resolve();
    return worldScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
    // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as local
    // (2, 0, 0).
    localPosition_ = parent_ != nullptr ? glm::vec3(parent_->WorldToLocal() * glm::vec4(p, 1.0f)) : p;
    MarkDirty();
}

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent * local, so the local part is inverse(parent) * q, in that order.
    localRotation_ = glm::normalize(parent_ != nullptr ? glm::inverse(parent_->Rotation()) * q : q);
    MarkDirty();
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    // Each setter marks the subtree, so outside a MoveBatch a watcher hears of two moves.
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

void Transform::SetForward(const glm::vec3& direction) {
    // One NaN or infinite component makes the sum non-finite, so a single test covers all three.
    if (glm::dot(direction, direction) < 1e-12f || !std::isfinite(direction.x + direction.y + direction.z))
        return;
    const glm::vec3 d = glm::normalize(direction);
    // The limit is a cosine: directions within about 0.8 degrees of straight up or down are
    // ignored.
    if (std::abs(glm::dot(d, kWorldUp)) > 0.9999f) return;  // no heading to take from a vertical direction
    SetRotation(LookRotation(d, kWorldUp));
}

void Transform::LookAt(const glm::vec3& worldPoint) {
    // A point at this transform's own position gives a zero direction, which leaves the rotation
    // alone.
    SetForward(worldPoint - Position());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // The inverse matrix is not cached, so each call computes it anew.
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    // Uses rotation only, so scale and position have no effect and the vector keeps its length.
    return Rotation() * local;
}

}  // namespace engine
