#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace GameKit {

/// A mock-up picture behind a UI area while screens are laid out. While the game runs it removes its picture as
/// soon as it is enabled and again when it starts.
class UI_FakeScreen final : public Engine::Component {
public:
    /// Path of the reference picture file (edit-time data).
    std::string imagePath;

    /// Does nothing while the game runs: showing the picture is left to edit-time tooling.
    void LoadImage() {}
    /// Reads a picture file into a new texture; nullptr when the file is missing or cannot be decoded.
    static std::shared_ptr<Engine::Texture> LoadTextureFromFile(const std::string& path);
    /// Hands the picture to the image on this object (the edit-time tooling does).
    void SetPicture(std::shared_ptr<Engine::Texture> texture);

protected:
    void OnEnable() override { RemovePicture(); }
    void Start() override { RemovePicture(); }

private:
    void RemovePicture();
    std::shared_ptr<Engine::Texture> _texture;
};

}  // namespace GameKit
