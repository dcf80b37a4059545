#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/platform/window.h"
#include "engine/scene/runtime.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Testing {

/// A hidden window with its GLES context, a frame loop and a renderer of the given size.
struct GlScene {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::string error;

    explicit GlScene(glm::ivec2 size = {540, 960}) {
        window = SharedWindow(error);
        if (window) renderer = std::make_unique<Renderer>(*runtime, *window, size);
    }
    /// One window for the whole program: the GL driver is loaded once and stays loaded until the end.
    static Window* SharedWindow(std::string& error) {
        static std::string failure;
        static Window* window = Window::Create({.width = 270, .height = 480, .hidden = true}, failure).release();
        error = failure;
        return window;
    }
    ~GlScene() {
        runtime->Shutdown();
        renderer.reset();
        runtime.reset();
    }
    Scene& MainScene() {
        if (!runtime->Scenes().IsRegistered("main")) runtime->Scenes().Register("main", [](Scene&) {});
        if (!runtime->Scenes().GetScene("main")) {
            runtime->Scenes().LoadSceneAsync("main");
            for (int i = 0; i < 10 && !runtime->Scenes().GetScene("main"); ++i) runtime->RunFrame(1.0 / 60);
        }
        return *runtime->Scenes().GetScene("main");
    }
    /// What the GL holds of a texture (uploaded first if it must be), rows from the top as the texture takes them.
    static std::vector<std::uint8_t> OnGl(const Texture& texture) {
        const unsigned id = texture.Bind();
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(texture.Width()) * texture.Height() * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        glDeleteFramebuffers(1, &framebuffer);
        return pixels;
    }
    static glm::u8vec4 Pixel(const std::vector<std::uint8_t>& p, int width, int x, int yFromTop) {
        const std::size_t i = (static_cast<std::size_t>(yFromTop) * width + x) * 4;
        return {p[i], p[i + 1], p[i + 2], p[i + 3]};
    }
};

}  // namespace Engine::Testing
