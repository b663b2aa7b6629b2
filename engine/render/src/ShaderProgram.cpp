/*
 * Compiles a vertex and a fragment shader, links them and hands back the finished program, or
 * nothing if any stage fails. All failures go through one exit that logs the message and copies it
 * to the caller's string when one is given; success leaves that string alone.
 */
#include "engine/render/gl/ShaderProgram.hpp"

#include "engine/log/Log.hpp"

#include <string>
#include <vector>

namespace engine::render {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null, and 0 means there is no log. One character
    // is kept even then so the buffer is valid, and the loop below strips the nulls and trailing
    // newlines.
    std::string text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

GlShader Compile(GLenum type, GlApi api, std::string_view source, std::string& error) {
    GlShader shader(glCreateShader(type));
    // The prelude goes first because GLSL requires the version line ahead of other code. Both
    // parts are passed with explicit lengths, since a string_view need not end in a null.
    const std::string_view prelude = ShaderPrelude(api);
    const GLchar* parts[2] = {prelude.data(), source.data()};
    const GLint lengths[2] = {static_cast<GLint>(prelude.size()), static_cast<GLint>(source.size())};
    glShaderSource(shader.Get(), 2, parts, lengths);
    glCompileShader(shader.Get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // An empty handle tells Build about the failure, and the prefix says which stage the
        // driver's message belongs to.
        error = (type == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + InfoLog(shader.Get(), false);
        return GlShader{};
    }
    return shader;
}

}  // namespace

std::optional<ShaderProgram> ShaderProgram::Build(GlApi api, std::string_view name,
                                                  std::string_view vertexSource,
                                                  std::string_view fragmentSource, std::string* errorLog) {
    std::string error;
    auto fail = [&]() -> std::optional<ShaderProgram> {
        log::Error("ShaderProgram", "Build", "'{}' ({}): {}", name,
                   api == GlApi::Es30 ? "GLSL ES 300" : "GLSL 330", error);
        if (errorLog != nullptr) *errorLog = error;
        return std::nullopt;
    };
    GlShader vertex = Compile(GL_VERTEX_SHADER, api, vertexSource, error);
    if (!vertex) return fail();
    GlShader fragment = Compile(GL_FRAGMENT_SHADER, api, fragmentSource, error);
    if (!fragment) return fail();

    GlProgram program = GlProgram::Create();
    glAttachShader(program.Get(), vertex.Get());
    glAttachShader(program.Get(), fragment.Get());
    glLinkProgram(program.Get());
    GLint ok = GL_FALSE;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &ok);
    // A linked program no longer needs its shaders, and attached ones would stay alive as long as
    // the program does. Detaching before the status check covers the failure path too.
    glDetachShader(program.Get(), vertex.Get());
    glDetachShader(program.Get(), fragment.Get());
    if (ok != GL_TRUE) {
        error = "link: " + InfoLog(program.Get(), true);
        return fail();
    }
    return ShaderProgram(std::move(program));
}

}  // namespace engine::render
