#pragma once
/// Which GL the context speaks. Shaders are written once in the common subset of GLSL 330 core and
/// GLSL ES 300; the version line (and the ES precision line) is put in front when they are built.

#include <string_view>

namespace engine::render {

enum class GlApi {
    DesktopCore33,  ///< OpenGL 3.3 core profile
    Es30,           ///< OpenGL ES 3.0
};

/// The first lines of every shader of `api`.
constexpr std::string_view ShaderPrelude(GlApi api) {
    return api == GlApi::Es30 ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                              : "#version 330 core\n";
}

/// The version line the debug GUI's GL backend wants.
constexpr const char* GlslVersionLine(GlApi api) {
    return api == GlApi::Es30 ? "#version 300 es" : "#version 330 core";
}

}  // namespace engine::render
