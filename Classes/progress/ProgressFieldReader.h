// Reads the values of a progress document and says, one log line each, where a value was not
// what the game writes (a word where a number belongs, NaN, inf, a number out of range): the
// line names the file, the field and the value used instead, so a damaged save is never
// silently turned into another player.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

class ProgressFieldReader {
public:
    explicit ProgressFieldReader(std::string file) : m_file(std::move(file)) {}

    // A whole number. 0 or no attribute leaves the field as it is (a later record may set
    // it); text that begins with a whole number uses that number; any other text, or a
    // number beyond the int range, leaves the field as it is. All but the first are logged.
    void readInt(pugi::xml_node record, const char* name, int& field) const;

    // "true", "false", "1", "0", "yes", "no" in any case; empty text leaves the field as it
    // is; anything else leaves it too, logged.
    void readBool(pugi::xml_node record, const char* name, bool& field) const;

    // A comma list into `values` from index 0: each entry a whole number, and past the last
    // comma the remaining text stands for every remaining index ("1" repeats its value). A
    // list that ends with a comma and holds fewer entries than `values` leaves the rest at
    // `missing`: the entries a shorter save never had. An entry that is no whole number, or
    // is out of range, reads as `missing` (one log line for the list). With `flags`, entries
    // other than 0 and 1 are logged and read as 1. Surplus entries are ignored. Nothing
    // happens for an empty or absent attribute.
    void readList(pugi::xml_node record, const char* name, std::vector<int>& values, int missing,
                  bool flags = false) const;

    const std::string& file() const { return m_file; }

private:
    std::string m_file;
};

// The number of entries a stored list holds: one per comma, and the text after the last comma
// when it is more than blanks.
size_t storedListEntries(const char* text);
