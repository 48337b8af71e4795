// The one document shape of the game's data and save files: root element `iScript`, one
// element per record, values in attributes. Reading goes through the document cache; writing
// is for the two save documents.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace iScriptDocument {

// Parses the cached bytes of `name` into `doc` (default options, automatic encoding) and
// returns its `iScript` root; an empty node when the file is missing, malformed before the
// root, or has another root. Whatever parsed before an error is kept, as pugixml builds it.
// An unparsable or rootless document is logged once per cached name, naming it: a broken
// catalogue must not read as an empty one without a word.
pugi::xml_node load(const std::string& name, pugi::xml_document& doc);

// Parses a file straight from storage, bypassing the cache (the progress store does this).
pugi::xml_node loadUncached(const std::string& fullPath, pugi::xml_document& doc);

// A new document with the `iScript` root and its three attributes; returns the root.
pugi::xml_node create(pugi::xml_document& doc);

// Writes with one tab per level and an XML declaration. The document goes to a temporary
// file beside the target first and replaces it only when the whole write succeeded, so a
// failed save never leaves a half-written document. The temporary file has a name of its own
// per save and is created exclusively; a link at `fullPath` is replaced, not written through.
// False (and a log line) on failure, with the old document untouched.
bool save(const pugi::xml_document& doc, const std::string& fullPath);

// The bytes save() writes.
std::string serialize(const pugi::xml_document& doc);

} // namespace iScriptDocument
