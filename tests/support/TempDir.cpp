/*
 * Creates a uniquely named folder, reads and writes test files below it, and deletes it with the
 * object.
 */
#include "support/TempDir.h"

#include <atomic>
#include <sstream>
#include <unistd.h>

namespace testing_support {
namespace fs = std::filesystem;

TempDir::TempDir() {
    // Process id and counter keep parallel runs and several folders in one test apart, as in
    // brindlecast-test-812-0 and brindlecast-test-812-1.
    static std::atomic<int> counter{0};
    fs::path dir = fs::temp_directory_path() /
                   ("brindlecast-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so leftovers under the same name go first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    m_path = dir.string() + "/";
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

std::string TempDir::write(const std::string& relative, const std::string& content) const {
    fs::path file = fs::path(m_path) / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the content is flushed before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
}

std::string TempDir::read(const std::string& relative) const {
    // A file that can not be opened reads as an empty string.
    std::ifstream in(fs::path(m_path) / relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace testing_support
