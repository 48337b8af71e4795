// A small tmpfs of its own, mounted over a temporary folder for one test: the only honest way
// to see a save meet a full or a read-only disk. Needs root (and a kernel that lets this
// process mount); otherwise `reason()` says why and the test skips.
#pragma once

#include "support/TempDir.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace testing_support {

class SmallFileSystem {
public:
    explicit SmallFileSystem(size_t bytes) {
        if (geteuid() != 0) {
            m_reason = "mounting a small file system needs root";
            return;
        }
        std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", m_dir.path().c_str(), "tmpfs", 0, options.c_str()) != 0) {
            m_reason = std::string("can not mount a tmpfs here: ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
    }
    ~SmallFileSystem() {
        if (m_mounted) ::umount2(m_dir.path().c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& reason() const { return m_reason; }
    // The mount point, ending with "/".
    const std::string& path() const { return m_dir.path(); }
    // Makes the whole file system read-only (as a disk mounted read-only after an error).
    bool makeReadOnly() {
        return ::mount("tmpfs", m_dir.path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    TempDir m_dir;
    bool m_mounted = false;
    std::string m_reason;
};

} // namespace testing_support
