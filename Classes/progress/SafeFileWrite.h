// Writing a file in the writable directory so that no crash, kill, full disk, second instance
// or planted link can leave it half written or write through to another file.
#pragma once

#include <string>

namespace safeFile {

// Writes `bytes` to a new temporary file beside `path` (a name no other writer uses, created
// exclusively, so never through an existing name or link), then renames it over `path`. A
// link at `path` is replaced by the file, never written through. False, with `problem` set,
// when any step failed (a full disk included): `path` is then untouched.
bool replace(const std::string& path, const std::string& bytes, const char* suffix, std::string& problem);

// The same, but the file only appears when `path` does not exist in any form (a document, a
// directory, a dangling link): nothing is ever written over. False with `problem` set when it
// exists or a step failed.
bool create(const std::string& path, const std::string& bytes, const char* suffix, std::string& problem);

// The name `path` has no entry at all (not even a dangling link).
bool missing(const std::string& path);

// Every later write below `folder` fails with a problem saying why: a second game on a save
// folder another one owns plays on without saving ("" lifts it).
void refuseWritesUnder(const std::string& folder);

} // namespace safeFile
