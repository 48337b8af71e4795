/*
 * Turns the text of save attributes into ints, bools and int lists. readInt() and readList() share
 * parseWhole(), which sorts a text into one of four outcomes, and each of them decides what an
 * outcome means for its field. An int or bool that gets no usable text keeps what it held, so a
 * caller has to set its defaults before the calls. storedListEntries() stands apart: it counts the
 * entries of a list without reading their values.
 */
#include "progress/ProgressFieldReader.h"

#include "engine/base/Log.h"

#include <cctype>
#include <climits>
#include <string_view>

namespace {

// Whole and Leading come with a value; None and OutOfRange leave the output argument untouched.
enum class Parsed { Whole, Leading, None, OutOfRange };

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A sign and digits make a whole number; digits followed by anything else (a fraction, a
// word) give their leading number as C's rules read it, but say so.
Parsed parseWhole(std::string_view text, int& out) {
    text = trimmed(text);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t digitsStart = i;
    long long value = 0;
    bool tooBig = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // The ceiling is INT_MAX + 1 because "-2147483648" passes through 2147483648 before its
        // sign is applied. Beyond it the value is pinned, so more digits can not overflow the long
        // long, while the loop still runs to the last digit.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            tooBig = true;
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    // A lone sign ends here too: "-" has no digit after digitsStart.
    if (i == digitsStart) return Parsed::None;
    if (negative) value = -value;
    if (tooBig || value > INT_MAX || value < INT_MIN) return Parsed::OutOfRange;
    out = static_cast<int>(value);
    // "12" is Whole; "12.5" is Leading with 12, and "1e3" is Leading with 1.
    return i == text.size() ? Parsed::Whole : Parsed::Leading;
}

// Only `a` is folded to lower case, so `b` has to be given in lower case.
bool equalsNoCase(std::string_view a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return i == a.size() && !b[i];
}

} // namespace

size_t storedListEntries(const char* text) {
    std::string_view list = text ? text : "";
    size_t commas = 0;
    for (char c : list) commas += c == ',' ? 1 : 0;
    size_t tail = list.rfind(',');
    std::string_view rest = tail == std::string_view::npos ? list : list.substr(tail + 1);
    // "1,0,1" has 3 entries and "1,0," has 2; empty or null text has 0.
    return trimmed(rest).empty() ? commas : commas + 1;
}

void ProgressFieldReader::readInt(pugi::xml_node record, const char* name, int& field) const {
    pugi::xml_attribute attribute = record.attribute(name);
    if (!attribute) return;
    const char* text = attribute.as_string();
    int value = 0;
    switch (parseWhole(text, value)) {
    case Parsed::Whole:
        if (value != 0) field = value; // 0 leaves the field as it is
        return;
    case Parsed::Leading:
        // A leading 0 is no exception: "0.5" leaves a field of 7 at 7. The log prints the field
        // after this step, so it shows the value really in use.
        if (value != 0) field = value;
        engine::log(engine::LogLevel::Warning, "save", "%s: %s is \"%s\", not a whole number: read as %d",
                    m_file.c_str(), name, text, field);
        return;
    case Parsed::OutOfRange:
        engine::log(engine::LogLevel::Warning, "save", "%s: %s is %s, out of range: kept at %d",
                    m_file.c_str(), name, text, field);
        return;
    case Parsed::None:
        engine::log(engine::LogLevel::Warning, "save", "%s: %s is \"%s\", not a number: kept at %d",
                    m_file.c_str(), name, text, field);
        return;
    }
}

void ProgressFieldReader::readBool(pugi::xml_node record, const char* name, bool& field) const {
    std::string_view text = trimmed(record.attribute(name).as_string());
    // An absent attribute reads as empty text in pugixml and so ends here without a log line.
    if (text.empty()) return;
    if (equalsNoCase(text, "true") || equalsNoCase(text, "yes") || text == "1")
        field = true;
    else if (equalsNoCase(text, "false") || equalsNoCase(text, "no") || text == "0")
        field = false;
    else
        engine::log(engine::LogLevel::Warning, "save", "%s: %s is \"%s\", neither true nor false: kept at %s",
                    m_file.c_str(), name, record.attribute(name).as_string(), field ? "true" : "false");
}

void ProgressFieldReader::readList(pugi::xml_node record, const char* name, std::vector<int>& values,
                                   int missing, bool flags) const {
    std::string_view text = record.attribute(name).as_string();
    if (text.empty()) return;
    int bad = 0;
    std::string firstBad;
    int firstUsed = 0;
    // Counts a bad entry and hands back the value used for it; only the first one is remembered,
    // for the single log line at the end.
    auto used = [&](std::string_view token, int value) {
        if (bad++ == 0) {
            firstBad = std::string(trimmed(token));
            firstUsed = value;
        }
        return value;
    };
    auto entry = [&](std::string_view token) {
        int value = 0;
        // Stricter than readInt(): "3.7" counts as bad and gives `missing`, not 3.
        if (parseWhole(token, value) != Parsed::Whole) return used(token, missing);
        if (flags && value != 0 && value != 1) return used(token, 1);
        return value;
    };
    size_t pos = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        size_t comma = text.find(',', pos);
        if (comma == std::string_view::npos) {
            std::string_view rest = text.substr(pos);
            // Nothing after the last comma: the entries this save never had.
            int value = trimmed(rest).empty() ? missing : entry(rest);
            // For four values, "1,0" gives 1, 0, 0, 0, while "1,0," gives 1, 0, missing, missing.
            // The tail is read once before this loop, so a bad one counts as one bad entry however
            // many indexes it fills.
            for (; i < values.size(); ++i) values[i] = value;
            break;
        }
        values[i] = entry(text.substr(pos, comma - pos));
        pos = comma + 1;
    }
    if (bad > 0)
        engine::log(engine::LogLevel::Warning, "save",
                    "%s: %s has %d bad entr%s (%s): the first, \"%s\", read as %d", m_file.c_str(), name, bad,
                    bad == 1 ? "y" : "ies", flags ? "not 0 or 1" : "not a whole number", firstBad.c_str(),
                    firstUsed);
}
