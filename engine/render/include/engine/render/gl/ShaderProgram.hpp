#pragma once
/// A linked GL program built from version-less GLSL sources (see GlApi.hpp).

#include "engine/render/gl/GlApi.hpp"
#include "engine/render/gl/GlObject.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine::render {

class ShaderProgram {
  public:
    /// Compiles and links; on failure logs the GL info log (naming `name`), fills `errorLog` when
    /// given, and returns none.
    static std::optional<ShaderProgram> Build(GlApi api, std::string_view name, std::string_view vertexSource,
                                              std::string_view fragmentSource,
                                              std::string* errorLog = nullptr);

    GLuint Id() const { return program_.Get(); }
    void Use() const { glUseProgram(program_.Get()); }
    /// -1 when the program has no such active uniform.
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_.Get(), name); }

  private:
    explicit ShaderProgram(GlProgram program) : program_(std::move(program)) {}
    GlProgram program_;
};

}  // namespace engine::render
