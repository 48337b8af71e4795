// What every fuzz_*.cpp defines: libFuzzer calls these, and so does the suite's replay
// driver (tests/fuzz/FuzzReplay.cpp), which runs the same targets without clang.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzzing {

// A fresh folder of this process under the system's temporary folder, made once, with a
// trailing slash, and removed when the process exits.
inline const std::string& scratchFolder() {
    // A plain buffer: the exit handler runs after the string below is gone.
    static char made[4096];
    static const std::string folder = [] {
        std::string name = (std::filesystem::temp_directory_path() / "brindlecast-fuzz-XXXXXX").string();
        if (name.size() >= sizeof made || !mkdtemp(name.data())) return std::string("/tmp/");
        name.copy(made, name.size());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
        return name + "/";
    }();
    return folder;
}

// Empties `folder` (under the scratch folder) and makes it again.
inline std::string freshFolder(const std::string& name) {
    std::string folder = scratchFolder() + name + "/";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

inline void writeFile(const std::string& path, const void* data, size_t size) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        .write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace fuzzing
