#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace Engine::Testing {

/// A fresh folder under the system's temporary folder, removed with everything in it at the end of the test.
class TestFolder final {
public:
    TestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cadenzo-test-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& relative) const { return _path / relative; }

    /// Writes a file the plain way, making its folders.
    std::filesystem::path Write(const std::string& relative, const std::string& content) const {
        const auto file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path _path;
};

}  // namespace Engine::Testing
