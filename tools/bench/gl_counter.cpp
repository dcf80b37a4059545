/*
 * Defines GL entry points under the driver's own names, so calls that bind to this executable are
 * counted here and then passed on unchanged. The totals only grow; a caller measures a stretch by
 * subtracting two snapshots, as PlaySong does.
 */
#include "gl_counter.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {
Cadenzo::Bench::GlCounts g_counts;

// The driver's own function of that name, found past this executable's definition.
template <class F>
F Next(const char* name) {
    // RTLD_DEFAULT could find the wrapper itself, which would then call itself without end.
    void* symbol = dlsym(RTLD_NEXT, name);
    if (!symbol) {
        std::fprintf(stderr, "cadenzo-bench: the GL driver has no %s\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(symbol);
}
}  // namespace

extern "C" {

GL_APICALL void GL_APIENTRY glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width,
                                         GLsizei height, GLint border, GLenum format, GLenum type, const void* pixels) {
    // Looked up once, on the first call; later calls reuse the pointer.
    static const auto next = Next<decltype(&glTexImage2D)>("glTexImage2D");
    // Counts calls, not bytes: an upload with null pixels, which only reserves storage, adds one
    // too.
    ++g_counts.textureUploads;
    next(target, level, internalformat, width, height, border, format, type, pixels);
}

GL_APICALL void GL_APIENTRY glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width,
                                            GLsizei height, GLenum format, GLenum type, const void* pixels) {
    static const auto next = Next<decltype(&glTexSubImage2D)>("glTexSubImage2D");
    ++g_counts.textureUploads;
    next(target, level, xoffset, yoffset, width, height, format, type, pixels);
}

GL_APICALL void GL_APIENTRY glCompileShader(GLuint shader) {
    static const auto next = Next<decltype(&glCompileShader)>("glCompileShader");
    ++g_counts.shaderCompiles;
    next(shader);
}

GL_APICALL void GL_APIENTRY glLinkProgram(GLuint program) {
    static const auto next = Next<decltype(&glLinkProgram)>("glLinkProgram");
    ++g_counts.programLinks;
    next(program);
}
}

namespace Cadenzo::Bench {

// Returns a copy, so an earlier snapshot stays fixed while counting goes on.
GlCounts CurrentGlCounts() { return g_counts; }

// RunLaunch calls this before reading the clock, so the first picture's time includes the drawing
// itself.
void FinishDrawing() { glFinish(); }

}  // namespace Cadenzo::Bench
