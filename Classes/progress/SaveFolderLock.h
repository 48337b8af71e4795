// One running game per save folder: two instances saving into one folder would each replace
// the other's progress with their own. The lock is a file in the folder held with flock(), so
// it goes with the process, however that ends (a kill included), and never needs cleaning up.
#pragma once

#include <string>

class SaveFolderLock {
public:
    SaveFolderLock() = default;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock() { release(); }

    enum class Result {
        Owned,  // this instance owns the folder
        InUse,  // another running instance owns it; `holder()` says which when it wrote its id
        Unknown // the lock file can not be made (a read-only folder): nothing to protect
    };
    // Takes the lock of `folder` ("…/brindlecast/", with or without the final slash), creating
    // the folder's lock file ".lock" when needed. The lock file is never opened through a link.
    // Owning the folder, it removes the temporary files of saves a killed game left behind.
    Result acquire(const std::string& folder);
    void release();

    // The process id the owner wrote into the lock file, or 0.
    long holder() const { return m_holder; }

private:
    int m_fd = -1;
    long m_holder = 0;
};

// The desktop start-up's one call: locks the writable directory for the life of the process.
// When another running game owns the folder this one says so on stderr and plays without
// saving (every write below the folder is refused, said once per document): better than
// exiting, and neither game can cost the other its progress. False in that case.
bool lockSaveFolderForThisProcess(const std::string& folder);
