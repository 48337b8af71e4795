// Writing a file in the writable directory so that no crash, kill, power cut, full disk,
// second instance or planted link can leave it half written or write through to another file.
#pragma once

#include <functional>
#include <string>

namespace safeFile {

// Writes `bytes` to a new temporary file beside `path` (a name no other writer uses, created
// exclusively, so never through an existing name or link), flushes it to the disk, renames it
// over `path` and flushes the folder, so that after a power cut the name holds either the old
// or the new bytes, never an empty file. A link at `path` is replaced by the file, never
// written through. False, with `problem` set, when any step failed (a full disk included):
// `path` is then untouched, except when only the folder's flush failed (the new file is in
// place then; `problem` says so and starts with "can not sync the folder").
bool replace(const std::string& path, const std::string& bytes, const char* suffix, std::string& problem);

// The same, but the file only appears when `path` does not exist in any form (a document, a
// directory, a dangling link): nothing is ever written over. False with `problem` set when it
// exists or a step failed.
bool create(const std::string& path, const std::string& bytes, const char* suffix, std::string& problem);

// Makes `backup` name the file `path` names now (the same bytes, kept when `path` is replaced
// later). Nothing is copied where the file system has hard links. False, with `problem` set,
// when `path` is no regular file or a step failed; `backup` is then left as it was.
bool keepAsBackup(const std::string& path, const std::string& backup, std::string& problem);

// The name `path` has no entry at all (not even a dangling link).
bool missing(const std::string& path);

// Every later write below `folder` fails with a problem saying why: a second game on a save
// folder another one owns plays on without saving ("" lifts it).
void refuseWritesUnder(const std::string& folder);

// The steps of a write, in the order they happen.
enum class Step { Write, SyncFile, Rename, SyncFolder };
const char* stepName(Step step);

// Called before every step of every write with the step and the file it is for (the temporary
// file for Write and SyncFile, the document for Rename and SyncFolder). Returning false makes
// the step fail as a failing disk would (EIO). For tests: a disk that fails at a chosen point,
// or a process killed there. An empty hook removes it.
using StepHook = std::function<bool(Step, const std::string& path)>;
void setStepHook(StepHook hook);

} // namespace safeFile
