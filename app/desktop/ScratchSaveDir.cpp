/*
 * mkdtemp fills in the pattern's X's in place; m_path is set only on success, so the destructor
 * removes nothing otherwise.
 */
#include "ScratchSaveDir.h"

#include <cstdlib>

namespace desktop {

ScratchSaveDir::ScratchSaveDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlecast-XXXXXX").string();
    if (mkdtemp(pattern.data())) m_path = pattern;
}

ScratchSaveDir::~ScratchSaveDir() {
    if (m_path.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

} // namespace desktop
