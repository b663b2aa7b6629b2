/*
 * Gives GL names single ownership through one template, with a small traits struct per object kind
 * supplying the calls that make and delete it. A name enters through Create() or the adopting
 * constructor, is lent out by Get(), and is deleted through Reset(), which the destructor and move
 * assignment share. Zero means "owns nothing" throughout.
 */
#pragma once
/// Move-only owners of GL object names. Destroying one deletes the GL object, so the context that
/// made it must be current then.

#include <epoxy/gl.h>

#include <utility>

namespace engine::render {

template <class Traits>
class GlObject {
  public:
    GlObject() = default;
    /// Makes a new GL object.
    static GlObject Create() {
        GlObject o;
        o.id_ = Traits::Create();
        return o;
    }
    /// Takes ownership of an existing name (0 means none).
    explicit GlObject(GLuint adopted) : id_(adopted) {}
    ~GlObject() { Reset(); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    // Zeroing the source keeps one owner per name: after moving name 7, the source holds 0 and its
    // destructor deletes nothing.
    GlObject(GlObject&& other) noexcept : id_(std::exchange(other.id_, 0u)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        // Without this check, self-assignment would delete the name and then keep 0.
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0u);
        }
        return *this;
    }

    GLuint Get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset() {
        // Empty and moved-from owners skip the GL call, so they can be destroyed with no context
        // current.
        if (id_ != 0) Traits::Destroy(id_);
        id_ = 0;
    }

  private:
    GLuint id_ = 0;
};

namespace gl_traits {
struct Buffer {
    static GLuint Create() {
        GLuint id = 0;
        glGenBuffers(1, &id);
        return id;
    }
    static void Destroy(GLuint id) { glDeleteBuffers(1, &id); }
};
struct VertexArray {
    static GLuint Create() {
        GLuint id = 0;
        glGenVertexArrays(1, &id);
        return id;
    }
    static void Destroy(GLuint id) { glDeleteVertexArrays(1, &id); }
};
struct Texture {
    static GLuint Create() {
        GLuint id = 0;
        glGenTextures(1, &id);
        return id;
    }
    static void Destroy(GLuint id) { glDeleteTextures(1, &id); }
};
struct Framebuffer {
    static GLuint Create() {
        GLuint id = 0;
        glGenFramebuffers(1, &id);
        return id;
    }
    static void Destroy(GLuint id) { glDeleteFramebuffers(1, &id); }
};
struct Renderbuffer {
    static GLuint Create() {
        GLuint id = 0;
        glGenRenderbuffers(1, &id);
        return id;
    }
    static void Destroy(GLuint id) { glDeleteRenderbuffers(1, &id); }
};
// Has no Create() because glCreateShader needs a stage. GlShader still compiles, since a
// template's member functions are instantiated only when used; calling GlShader::Create() would
// not.
struct Shader {
    // GL defers the deletion while the shader is attached to a program.
    static void Destroy(GLuint id) { glDeleteShader(id); }
};
struct Program {
    static GLuint Create() { return glCreateProgram(); }
    static void Destroy(GLuint id) { glDeleteProgram(id); }
};
}  // namespace gl_traits

using GlBuffer = GlObject<gl_traits::Buffer>;
using GlVertexArray = GlObject<gl_traits::VertexArray>;
using GlTexture = GlObject<gl_traits::Texture>;
using GlFramebuffer = GlObject<gl_traits::Framebuffer>;
using GlRenderbuffer = GlObject<gl_traits::Renderbuffer>;
using GlShader = GlObject<gl_traits::Shader>;  ///< adopt the result of glCreateShader
using GlProgram = GlObject<gl_traits::Program>;

}  // namespace engine::render
