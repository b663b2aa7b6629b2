/*
 * Draws a prepared frame plan, then the UI on top, and reports counts of what was drawn. Instance
 * and particle data are uploaded once per frame, and each camera pass then selects ranges of those
 * shared buffers. Within a pass, opaque meshes come first with depth writes on, followed by the
 * transparent list in its given order with blending. The GL context must be current for
 * construction and for drawing. A frame counter stamps cached meshes and UI textures so that idle
 * ones can be evicted.
 */
#include "engine/render/Renderer.hpp"

#include "GlOffset.hpp"
#include "GpuMeshCache.hpp"
#include "Shaders.hpp"
#include "UiPass.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/gl/ShaderProgram.hpp"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace engine::render {

namespace {

constexpr std::uint64_t kEvictAfterFrames = 300;

/// Grows a streaming buffer to hold `bytes` and refills it (orphaning the old storage).
void Stream(GLenum target, std::size_t& capacity, std::size_t bytes, const void* data) {
    // The capacity never shrinks and at least doubles when exceeded, so steady growth does not
    // resize on each frame. From 1000 bytes, a request for 1200 gives 2000 and a request for 5000
    // gives 5000.
    if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
    // Passing null gives the buffer new storage while the GPU may still be reading the old one, so
    // the copy below does not have to wait for it.
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

// Holds the GL objects and per-frame state behind Renderer. The Use and Draw helpers depend on a
// call order: UploadFrameData first, then the matching Use call, then the draw.
struct Renderer::Impl {
    explicit Impl(GlApi api);
    void Draw(const FramePlan& plan, const glm::ivec2& size, const ui::DrawList* uiList);
    void UploadFrameData(const FramePlan& plan);
    void DrawPass(const FramePlan& plan, const CameraPass& pass);
    void UseMeshProgram(const FramePlan& plan, const CameraPass& pass);
    void UseParticleProgram(const CameraPass& pass);
    void DrawMesh(const MeshDraw& draw);
    void DrawParticles(const ParticleDraw& draw);

    // Either program is empty if its build failed. Draw checks both before anything else, so the
    // helpers below it dereference them without testing.
    std::optional<ShaderProgram> meshProgram;
    std::optional<ShaderProgram> particleProgram;
    // Uniform locations, filled by position in the constructor's brace list, so the order here
    // must match the order there.
    struct {
        GLint viewProjection, baseColor, shadowColor, towardsLight, threshold, softness, unlit;
    } mesh{};
    struct {
        GLint viewProjection, disc;
    } particle{};
    // The program whose camera uniforms are already set for the running pass; 0 means none yet.
    GLuint currentProgram = 0;

    GpuMeshCache meshes;
    GlBuffer instanceBuffer;
    std::size_t instanceCapacity = 0;
    GlVertexArray particleVao;
    GlBuffer particleVertices;
    GlBuffer particleIndices;
    // Counted in bytes, unlike particleQuadCapacity below, which counts quads.
    std::size_t particleVertexCapacity = 0;
    std::size_t particleQuadCapacity = 0;
    std::vector<std::uint32_t> quadPattern;
    UiPass ui;

    FrameStats stats;
    // Advances on each call to Impl::Draw, including those that return early, and serves as the
    // last-used stamp for both caches.
    std::uint64_t frame = 0;
};

Renderer::Impl::Impl(GlApi api) : ui(api) {
    meshProgram = ShaderProgram::Build(api, "mesh", shaders::kMeshVertex, shaders::kMeshFragment);
    particleProgram =
        ShaderProgram::Build(api, "particles", shaders::kParticleVertex, shaders::kParticleFragment);
    if (meshProgram) {
        mesh = {meshProgram->Uniform("uViewProjection"), meshProgram->Uniform("uBaseColor"),
                meshProgram->Uniform("uShadowColor"),    meshProgram->Uniform("uTowardsLight"),
                meshProgram->Uniform("uThreshold"),      meshProgram->Uniform("uSoftness"),
                meshProgram->Uniform("uUnlit")};
    }
    if (particleProgram)
        particle = {particleProgram->Uniform("uViewProjection"), particleProgram->Uniform("uDisc")};

    instanceBuffer = GlBuffer::Create();
    particleVao = GlVertexArray::Create();
    particleVertices = GlBuffer::Create();
    particleIndices = GlBuffer::Create();
    glBindVertexArray(particleVao.Get());
    glBindBuffer(GL_ARRAY_BUFFER, particleVertices.Get());
    // The element buffer binding is stored in the vertex array, so it has to be made while
    // particleVao is bound. UploadFrameData and DrawParticles then get the index buffer just by
    // binding the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIndices.Get());
    for (unsigned a : {shaders::kPosition, shaders::kNormal, shaders::kColor}) glEnableVertexAttribArray(a);
    glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          GlOffset(offsetof(ParticleVertex, position)));
    // Particle vertices have no normal, so that attribute location carries their two-component UV
    // instead.
    glVertexAttribPointer(shaders::kNormal, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          GlOffset(offsetof(ParticleVertex, uv)));
    glVertexAttribPointer(shaders::kColor, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          GlOffset(offsetof(ParticleVertex, color)));
    glBindVertexArray(0);
}

// Runs once per frame before any pass, so several cameras can draw the same data without uploading
// it again.
void Renderer::Impl::UploadFrameData(const FramePlan& plan) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Get());
    Stream(GL_ARRAY_BUFFER, instanceCapacity, plan.instances.size() * sizeof(InstanceData),
           plan.instances.data());

    const std::size_t quads = plan.particleVertices.size() / 4;
    if (quads == 0) return;
    // Binding the array also selects the particle index buffer, which the refill below writes to.
    // The vertex buffer is not part of that state and is bound separately.
    glBindVertexArray(particleVao.Get());
    // The capacity starts at 256 quads and at least doubles: 10 quads allocate 256, and a later
    // frame with 300 allocates 512. Frames that fit reuse the indices already on the GPU.
    if (quads > particleQuadCapacity) {
        // Quad k is vertices 4k..4k+3; the index pattern only changes when it has to grow.
        particleQuadCapacity = std::max<std::size_t>({quads, particleQuadCapacity * 2, 256});
        quadPattern.resize(particleQuadCapacity * 6);
        for (std::size_t k = 0; k < particleQuadCapacity; ++k) {
            const auto v = static_cast<std::uint32_t>(k * 4);
            // Two triangles share the diagonal from the first to the third corner. Quad 1 starts
            // at vertex 4 and gives 4, 5, 6 and 4, 6, 7.
            const std::uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
            std::copy(std::begin(quad), std::end(quad),
                      quadPattern.begin() + static_cast<std::ptrdiff_t>(k * 6));
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(quadPattern.size() * sizeof(std::uint32_t)), quadPattern.data(),
                     GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, particleVertices.Get());
    Stream(GL_ARRAY_BUFFER, particleVertexCapacity, plan.particleVertices.size() * sizeof(ParticleVertex),
           plan.particleVertices.data());
    glBindVertexArray(0);
}

// Clears the stats first, so a frame that cannot be drawn reports zeros instead of the previous
// frame's numbers. A missing mesh or particle program skips the UI as well.
void Renderer::Impl::Draw(const FramePlan& plan, const glm::ivec2& size, const ui::DrawList* uiList) {
    ++frame;
    stats = FrameStats{};
    if (!meshProgram || !particleProgram || size.x <= 0 || size.y <= 0) return;
    UploadFrameData(plan);
    glFrontFace(GL_CW);  // triangles facing the viewer run clockwise on screen (see Mesh.hpp)
    glCullFace(GL_BACK);
    if (plan.passCount == 0) {
        // Nothing looks at the world: show black rather than whatever the buffer held.
        glViewport(0, 0, size.x, size.y);
        // glClear obeys the write masks, so both are opened before clearing.
        glDepthMask(GL_TRUE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const CameraPass& pass : plan.ActivePasses()) DrawPass(plan, pass);
    stats.cameras = plan.passCount;

    // Passes leave their own viewports behind, so the full window is restored for the UI, which
    // comes last to cover the scenes of all cameras.
    glViewport(0, 0, size.x, size.y);
    if (uiList != nullptr) stats.uiDrawCalls = ui.Draw(*uiList, size, frame);
    stats.drawCalls = stats.sceneDrawCalls + stats.uiDrawCalls;

    // Puts shared state back to a neutral setting for whatever draws next in this context. A depth
    // mask left off would make a later depth clear do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
    // Sweeping every 60th frame keeps the cost low, so an idle UI texture can outlive the limit a
    // little: one last used in frame 1 survives the sweep at 300 and goes at 360.
    if (frame % 60 == 0) {
        meshes.Evict(frame, kEvictAfterFrames);
        ui.Evict(frame, kEvictAfterFrames);
    }
    stats.uploadedMeshes = meshes.Size();
}

void Renderer::Impl::DrawPass(const FramePlan& plan, const CameraPass& pass) {
    currentProgram = 0;  // each pass sets its own camera uniforms
    // Screen points and GL's viewport both count from the bottom-left.
    const glm::vec4 r = pass.view.PixelRect();
    const auto x = static_cast<GLint>(std::lround(r.x));
    const auto y = static_cast<GLint>(std::lround(r.y));
    // A very thin camera rectangle still gets one pixel: a width of 0.3 rounds to 0 and is raised
    // to 1.
    const auto w = static_cast<GLsizei>(std::max(1L, std::lround(r.z)));
    const auto h = static_cast<GLsizei>(std::max(1L, std::lround(r.w)));
    glViewport(x, y, w, h);
    // The viewport does not limit glClear, so the scissor box confines the clear to this camera's
    // rectangle and spares the others. Modes other than SolidColor and Nothing clear depth alone,
    // keeping the colours already there.
    if (pass.clear != CameraClear::Nothing) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        glDepthMask(GL_TRUE);
        GLbitfield bits = GL_DEPTH_BUFFER_BIT;
        if (pass.clear == CameraClear::SolidColor) {
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
            bits |= GL_COLOR_BUFFER_BIT;
        }
        glClear(bits);
        glDisable(GL_SCISSOR_TEST);
    }

    glEnable(GL_DEPTH_TEST);
    // Accepting equal depth lets a later draw of the same surface land on top of an earlier one.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    UseMeshProgram(plan, pass);
    for (const MeshDraw& draw : pass.opaque) DrawMesh(draw);

    // Transparent things blend over what is there and leave the depth buffer alone.
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha uses a source factor of one so that coverage adds up properly. A half-transparent
    // pixel over an empty one stores 0.5, where the colour factor would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Meshes and particles share one list and are drawn in its order, since blending depends on
    // order. That is why the program may change between neighbours.
    for (const TransparentDraw& t : pass.transparent) {
        if (t.isParticles) {
            UseParticleProgram(pass);
            DrawParticles(t.particles);
        } else {
            UseMeshProgram(plan, pass);
            DrawMesh(t.mesh);
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Uploads the camera and light once per run of mesh draws: three transparent meshes in a row set
// them once, while a particle draw in between forces a second upload.
void Renderer::Impl::UseMeshProgram(const FramePlan& plan, const CameraPass& pass) {
    if (currentProgram == meshProgram->Id()) return;
    meshProgram->Use();
    currentProgram = meshProgram->Id();
    glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, glm::value_ptr(pass.view.ViewProjection()));
    glUniform3fv(mesh.towardsLight, 1, glm::value_ptr(plan.towardsLight));
}

void Renderer::Impl::UseParticleProgram(const CameraPass& pass) {
    if (currentProgram == particleProgram->Id()) return;
    particleProgram->Use();
    currentProgram = particleProgram->Id();
    glUniformMatrix4fv(particle.viewProjection, 1, GL_FALSE, glm::value_ptr(pass.view.ViewProjection()));
}

// Expects the mesh program to be in use. Material uniforms and the culling state are set for each
// draw, because they would otherwise carry over from the previous material.
void Renderer::Impl::DrawMesh(const MeshDraw& draw) {
    if (draw.mesh == nullptr || draw.material == nullptr || draw.instanceCount == 0) return;
    GpuMesh& gpu = meshes.Prepare(*draw.mesh, frame);
    if (gpu.indexCount == 0) return;
    const Material& m = *draw.material;
    // A material without a shadow colour uses its base colour for both tones, which makes the
    // shading step disappear.
    const Color base = m.HasColor(Material::BaseColorId()) ? m.GetColor(Material::BaseColorId()) : Color{};
    const Color shadow = m.HasColor(Material::ShadowColorId()) ? m.GetColor(Material::ShadowColorId()) : base;
    glUniform4f(mesh.baseColor, base.r, base.g, base.b, base.a);
    glUniform4f(mesh.shadowColor, shadow.r, shadow.g, shadow.b, shadow.a);
    glUniform1f(mesh.threshold, m.ShadeThreshold());
    glUniform1f(mesh.softness, std::max(1e-4f, m.ShadeSoftness()));  // smoothstep needs distinct edges
    glUniform1f(mesh.unlit, m.Shading() == ShadingModel::Unlit ? 1.0f : 0.0f);
    if (m.DoubleSided())
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);

    // The vertex array must be bound before the instance attributes, since attribute pointers are
    // recorded in it together with the current array buffer. The first instance is passed there
    // because this draw call has no parameter for it.
    glBindVertexArray(gpu.vao.Get());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Get());
    BindInstanceAttributes(draw.firstInstance);
    // A disabled attribute array reads a constant that belongs to the context, not to the vertex
    // array, so it is set again for each mesh lacking that data: an upward normal and white.
    if (!gpu.hasNormals) glVertexAttrib3f(shaders::kNormal, 0.0f, 1.0f, 0.0f);
    if (!gpu.hasColors) glVertexAttrib4f(shaders::kColor, 1.0f, 1.0f, 1.0f, 1.0f);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(draw.instanceCount));
    ++stats.sceneDrawCalls;
    stats.triangles += static_cast<std::size_t>(gpu.indexCount / 3) * draw.instanceCount;
}

void Renderer::Impl::DrawParticles(const ParticleDraw& draw) {
    if (draw.quadCount == 0) return;
    glDisable(GL_CULL_FACE);
    glUniform1f(particle.disc, draw.shape == ParticleShape::Disc ? 1.0f : 0.0f);
    glBindVertexArray(particleVao.Get());
    // The offset is in bytes: quad 3 starts at index 18, which is byte 72. The index pattern
    // covers the whole vertex buffer, so no base vertex is needed.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.quadCount * 6), GL_UNSIGNED_INT,
                   GlOffset(static_cast<std::size_t>(draw.firstQuad) * 6 * sizeof(std::uint32_t)));
    ++stats.sceneDrawCalls;
    stats.triangles += static_cast<std::size_t>(draw.quadCount) * 2;
}

Renderer::Renderer(GlApi api) : impl_(std::make_unique<Impl>(api)) {
    if (!IsReady()) log::Error("Renderer", "Renderer", "shaders failed to build; frames will not be drawn");
}

Renderer::~Renderer() = default;

// Also requires the UI program, which is stricter than the check Impl::Draw makes before drawing
// the scene.
bool Renderer::IsReady() const {
    return impl_->meshProgram && impl_->particleProgram && impl_->ui.IsReady();
}

// Plans the scene for this framebuffer size and draws it. A minimised window skips planning and
// does not advance the frame counter. The returned reference points at stats that the next frame
// overwrites.
const FrameStats& Renderer::RenderFrame(RenderScene& scene, const glm::ivec2& framebufferSize,
                                        const ui::DrawList* ui) {
    if (framebufferSize.x <= 0 || framebufferSize.y <= 0) {  // a minimised window: nothing to draw
        impl_->stats = FrameStats{};
        return impl_->stats;
    }
    const FramePlan& plan = planner_.Prepare(scene, glm::vec2(framebufferSize));
    return Draw(plan, framebufferSize, ui);
}

const FrameStats& Renderer::Draw(const FramePlan& plan, const glm::ivec2& framebufferSize,
                                 const ui::DrawList* ui) {
    impl_->Draw(plan, framebufferSize, ui);
    return impl_->stats;
}

const FrameStats& Renderer::LastFrame() const {
    return impl_->stats;
}

}  // namespace engine::render
