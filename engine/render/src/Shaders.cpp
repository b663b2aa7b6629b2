/*
 * Holds the GLSL for three kinds of drawing: instanced toon-shaded meshes, particles and textured
 * UI. The vertex stages apply a projection and pass colours on, while the fragment stages decide
 * shading, shape and final alpha. Input locations are written as literals and have to agree with
 * the constants used to set up the vertex arrays.
 */
#include "Shaders.hpp"

namespace engine::render::shaders {

// The model matrix arrives per instance as four columns. Normals use its inverse transpose so they
// stay perpendicular under uneven scaling: stretching x by 2 halves the normal's x. The fragment
// stage normalises the result.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aTint;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vColor = aColor * aTint;
    gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
}
)";

// Two-tone toon: the shadow colour below the N·L threshold, the base colour above, blended over
// a narrow band. Unlit materials take the base colour everywhere.
const char* const kMeshFragment = R"(
in vec3 vNormal;
in vec4 vColor;
uniform vec4 uBaseColor;
uniform vec4 uShadowColor;
uniform vec3 uTowardsLight;
uniform float uThreshold;
uniform float uSoftness;
uniform float uUnlit;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float ndl = dot(n, uTowardsLight);
    float lit = max(smoothstep(uThreshold - uSoftness, uThreshold + uSoftness, ndl), uUnlit);
    fragColor = clamp(mix(uShadowColor, uBaseColor, lit) * vColor, 0.0, 1.0);
}
)";

// There is no model matrix here, so particle positions must already be in world space.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform float uDisc;
out vec4 fragColor;
void main() {
    float d = length(vUv * 2.0 - 1.0);
    float coverage = mix(1.0, 1.0 - smoothstep(0.8, 1.0, d), uDisc);
    float alpha = clamp(vColor.a, 0.0, 1.0) * coverage;
    if (alpha <= 0.0) discard;
    fragColor = vec4(clamp(vColor.rgb, 0.0, 1.0), alpha);
}
)";

const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The colour is clamped before the multiplication, so a white texel returns the vertex colour
// unchanged.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = clamp(vColor, 0.0, 1.0) * texture(uTexture, vUv);
}
)";

}  // namespace engine::render::shaders
