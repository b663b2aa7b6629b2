/*
 * Walks a canvas's object tree depth first and turns each active element into screen geometry and
 * pointer targets, appended to buffers the caller owns. Build first fixes the root's size, scale
 * and matrices, which the rest of the walk reads from members. Opacity, raycast blocking and clip
 * travel down in a Context copied per element, so siblings do not affect each other. A parent is
 * written before its children, which puts children later in draw order.
 */
#include "CanvasBuilder.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/MeshEffect.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace engine::ui {

namespace {
// The draw list's "no clipping" rectangle.
const Rect kNoClip{{0.0f, 0.0f}, {1e9f, 1e9f}};
}  // namespace

void CanvasBuilder::Build(Canvas& canvas, glm::vec2 screenSize) {
    RectTransform* root = canvas.GetRectTransform();
    if (root == nullptr) return;
    const CanvasScaler* scaler = canvas.GetComponent<CanvasScaler>();
    float scale =
        (scaler != nullptr && scaler->IsActiveAndEnabled()) ? scaler->ScaleFactorFor(screenSize) : 1.0f;
    // Negated so that a NaN scale falls back to 1 as well as zero and negative ones; the size is
    // divided by it next.
    if (!(scale > 0.0f)) scale = 1.0f;

    // Layout runs in canvas units: a 1920 x 1080 screen at scale 2 gives a 960 x 540 root. It
    // comes first because the root rectangle's minimum is read from the result.
    root->LayoutAsCanvasRoot(screenSize / scale);
    canvas.scaleFactor_ = scale;
    canvas.screenSize_ = screenSize;
    canvas.rootMin_ = root->LocalRect().min;
    canvas.worldFromRoot_ = canvas.GetTransform().LocalToWorld();
    canvas.rootFromWorld_ = glm::inverse(canvas.worldFromRoot_);

    canvas_ = &canvas;
    root_ = root;
    rootFromWorld_ = canvas.rootFromWorld_;
    rootMin_ = canvas.rootMin_;
    scale_ = scale;
    screenHeight_ = screenSize.y;

    Context context;
    context.clip = kNoClip;
    Visit(canvas.GetTransform(), context, true);
}

void CanvasBuilder::Place(RectTransform& rect, Transform& node, Affine2& screenFromLocal) {
    // The element's space mapped into the root's local space, then onto the canvas and the screen.
    const glm::mat4 m = rootFromWorld_ * node.LocalToWorld();
    // Keeps only the x and y parts of the two axes and the translation, so an element turned out
    // of the canvas plane is flattened onto it.
    const Affine2 rootFromLocal{{m[0].x, m[0].y}, {m[1].x, m[1].y}, {m[3].x, m[3].y}};
    Affine2 canvasFromLocal = rootFromLocal;
    canvasFromLocal.origin -= rootMin_;
    // Screen y runs down, hence the changed signs. With scale 2 and a screen height of 1080, a
    // canvas origin of (100, 50) lands at (200, 980).
    screenFromLocal.x = {rootFromLocal.x.x * scale_, -rootFromLocal.x.y * scale_};
    screenFromLocal.y = {rootFromLocal.y.x * scale_, -rootFromLocal.y.y * scale_};
    screenFromLocal.origin = {canvasFromLocal.origin.x * scale_,
                              screenHeight_ - canvasFromLocal.origin.y * scale_};
    rect.SetPlacement(screenFromLocal, canvasFromLocal, *canvas_);
    if (rect.canvasPart_ != nullptr && rect.canvasPart_ != canvas_) {
        // A canvas inside this one shares its scale and space.
        Canvas& inner = *rect.canvasPart_;
        inner.scaleFactor_ = canvas_->scaleFactor_;
        inner.screenSize_ = canvas_->screenSize_;
        inner.rootMin_ = canvas_->rootMin_;
        inner.worldFromRoot_ = canvas_->worldFromRoot_;
        inner.rootFromWorld_ = canvas_->rootFromWorld_;
    }
}

void CanvasBuilder::Visit(Transform& node, const Context& parent, bool isRoot) {
    GameObject& object = node.GetGameObject();
    // Returning here skips the whole subtree, not just this object.
    if (!object.ActiveInHierarchy()) return;

    RectTransform* rect = isRoot ? root_ : object.GetComponent<RectTransform>();
    Context here = parent;
    if (rect == nullptr) {
        // An object without a rectangle gives its children an empty one to lay out in, while
        // opacity, raycast blocking and clip pass through unchanged.
        here.parentRect = Rect{};
    } else {
        if (!isRoot) rect->LayoutIn(parent.parentRect);
        Affine2 screenFromLocal;
        Place(*rect, node, screenFromLocal);

        if (CanvasGroup* group = rect->GetCanvasGroup(); group != nullptr && group->IsActiveAndEnabled()) {
            // Under a parent opacity of 0.5, a group with alpha 0.8 yields 0.4, or 0.8 when it
            // ignores parent groups. The clip is not reset, so masks further up still apply.
            if (group->IgnoreParentGroups()) {
                here.alpha = 1.0f;
                here.blocksRaycasts = true;
            }
            here.alpha *= std::clamp(group->Alpha(), 0.0f, 1.0f);
            here.blocksRaycasts = here.blocksRaycasts && group->BlocksRaycasts();
        }
        // Controls and layout groups settle their children (and the tint of the graphic) first.
        const std::vector<UiBehaviour*>& parts = rect->Behaviours();
        // Goes by index and reads the size each time, so the loop stays valid if a layout call
        // appends to the list.
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i]->IsActiveAndEnabled()) parts[i]->OnCanvasLayout(*rect);

        // Narrowed before the graphic is emitted, so a mask clips its own element's graphic as
        // well as its descendants.
        if (RectMask* mask = rect->GetMask(); mask != nullptr && mask->IsActiveAndEnabled())
            here.clip = Rect::Intersect(here.clip, rect->ScreenRect());

        if (Graphic* graphic = rect->GetGraphic(); graphic != nullptr && graphic->IsActiveAndEnabled()) {
            const glm::vec4 multiplier = graphic->Tint() * glm::vec4(1.0f, 1.0f, 1.0f, here.alpha);
            ++stats_.graphics;
            if (multiplier.a > 0.0f) {  // fully transparent graphics still take pointers below
                Refresh(*graphic, *rect);
                Emit(graphic->mesh_, screenFromLocal, multiplier, ToClip(here.clip));
            }
            if (graphic->RaycastTarget() && here.blocksRaycasts)
                AddHit(*graphic, screenFromLocal, rect->LocalRect(), here.clip);
        }
        here.parentRect = rect->LocalRect();
    }

    const std::vector<Transform*>& children = node.Children();
    for (std::size_t i = 0; i < children.size(); ++i) Visit(*children[i], here, false);
}

void CanvasBuilder::Refresh(Graphic& graphic, const RectTransform& rect) {
    // The key gathers what the mesh was built from. Tint, group opacity and screen position are
    // left out because Emit applies them, so a fade or a move reuses the kept mesh.
    GraphicMesh::Key key;
    key.content = graphic.contentVersion_;
    key.resources = resources_.Version();
    key.sources = graphic.SourcesVersion();
    key.rect = rect.LocalRect();
    key.pixelScale = scale_;
    for (const MeshEffect* effect : rect.Effects()) {
        if (key.effectCount == key.effects.size()) break;
        // Inactive effects stay out of the key, so switching one on or off changes the key and
        // forces a rebuild.
        if (!effect->IsActiveAndEnabled()) continue;
        key.effects[key.effectCount] = effect;
        key.effectVersions[key.effectCount] = effect->Version();
        ++key.effectCount;
    }
    GraphicMesh& mesh = graphic.mesh_;
    if (mesh.built && mesh.key == key) return;
    writer_.Begin(mesh, rect.LocalRect(), rect.Effects(), scale_);
    graphic.PopulateMesh(writer_);
    mesh.key = key;
    mesh.built = true;
    ++graphic.meshRebuilds_;
    ++stats_.meshRebuilds;
}

void CanvasBuilder::Emit(const GraphicMesh& mesh, const Affine2& screenFromLocal, const glm::vec4& multiplier,
                         const glm::vec4& clip) {
    // Mesh indices start at 0 for each graphic, so they are shifted by the vertices already in the
    // list: with 8 present, index 2 becomes 10. Must be read before the vertices are appended.
    const auto base = static_cast<std::uint32_t>(list_.vertices.size());
    for (const GraphicMesh::Vertex& v : mesh.vertices)
        list_.vertices.push_back({screenFromLocal.Apply(v.local), v.uv, v.color * multiplier});
    std::size_t next = 0;
    for (const GraphicMesh::Run& run : mesh.runs) {
        // Extends the previous command while texture and clip stay the same.
        const auto indexCount = static_cast<std::uint32_t>(list_.indices.size());
        // The last test makes sure the previous command ends exactly where the new indices begin,
        // since a command covers one unbroken range. A command of 12 indices followed by a
        // matching run of 6 grows to 18.
        if (list_.commands.empty() || list_.commands.back().texture != run.texture.get() ||
            list_.commands.back().clipRect != clip ||
            list_.commands.back().firstIndex + list_.commands.back().indexCount != indexCount) {
            list_.commands.push_back({run.texture.get(), indexCount, 0, clip});
            // The command holds a raw texture pointer; this shared one keeps the texture alive for
            // as long as the draw list is used.
            keepAlive_.push_back(run.texture);
        }
        // The counter carries on from run to run, as runs lie back to back in the mesh's indices.
        for (std::uint32_t k = 0; k < run.indexCount; ++k)
            list_.indices.push_back(base + mesh.indices[next++]);
        list_.commands.back().indexCount += run.indexCount;
    }
}

void CanvasBuilder::AddHit(Graphic& graphic, const Affine2& screenFromLocal, const Rect& localRect,
                           const Rect& clip) {
    Affine2 localFromScreen;
    // Nothing can be hit through an empty clip, and a map without an inverse, such as that of an
    // element scaled to zero, cannot take a screen point back to local space.
    if (clip.size.x <= 0.0f || clip.size.y <= 0.0f || !screenFromLocal.Inverse(localFromScreen)) return;
    // Slots are reused between passes; entries from hitCount_ onwards are leftovers and must not
    // be read.
    if (hitCount_ == hits_.size()) hits_.emplace_back();
    UiSystem::Hit& hit = hits_[hitCount_++];
    // On a steady screen the slot already refers to this graphic, so its handle is kept.
    if (hit.graphic.Get() != &graphic) hit.graphic = Handle<Graphic>(&graphic);
    hit.localFromScreen = localFromScreen;
    hit.localRect = localRect;
    hit.clip = clip;
}

}  // namespace engine::ui
