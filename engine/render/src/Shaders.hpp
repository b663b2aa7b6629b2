#pragma once
// The renderer's GLSL sources, without version lines (ShaderPrelude adds them). They stay inside
// the common subset of GLSL 330 core and GLSL ES 300.

namespace engine::render::shaders {

// Attribute locations shared by the sources and the vertex array set-up.
inline constexpr unsigned kPosition = 0;
inline constexpr unsigned kNormal = 1;  // meshes; the UV in particle and UI vertices
inline constexpr unsigned kColor = 2;
inline constexpr unsigned kModel = 3;  // four columns: 3..6
inline constexpr unsigned kTint = 7;

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::render::shaders
