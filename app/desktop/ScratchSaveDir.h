// A save folder of its own for runs that must not become the player's progress (the level
// runner, the demos): made under the temporary folder, removed with everything in it when the
// object goes.
#pragma once

#include <filesystem>
#include <string>

namespace desktop {

class ScratchSaveDir {
public:
    ScratchSaveDir();
    ~ScratchSaveDir();
    ScratchSaveDir(const ScratchSaveDir&) = delete;
    ScratchSaveDir& operator=(const ScratchSaveDir&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& path() const { return m_path; }
    // The folder with a trailing slash, as the writable path wants it.
    std::string writablePath() const { return m_path.empty() ? std::string() : m_path.string() + "/"; }

private:
    std::filesystem::path m_path;
};

} // namespace desktop
