/*
 * Reads the text form of a bitmap font into tables that answer glyph and kerning lookups. create
 * resolves the name and consults a cache shared by the whole program; on a miss the text goes
 * through createWithString to parse. There a temporary reader splits each line into a tag and
 * fields, checks the values and collects them. Only when the whole text has passed are the results
 * moved into the configuration, so a damaged font never yields a half-filled one. After that the
 * tables do not change, and lookups only read them.
 */
#include "engine/ui/BMFontConfiguration.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>

namespace engine {

namespace {

// Page ids index a vector; a font with more pages than this is damaged, not ambitious.
constexpr int kMaxPages = 256;

std::unordered_map<std::string, RefPtr<BMFontConfiguration>>& cache() {
    // A function-local static is built on first use, so the cache works even if a font is
    // requested while other statics are still being set up.
    static std::unordered_map<std::string, RefPtr<BMFontConfiguration>> configurations;
    return configurations;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Both views point into the text being parsed and own nothing. Whatever must outlive the parse,
// such as the face or a page file, is copied into a string.
struct Field {
    std::string_view key;
    std::string_view value;
};

// One line: a tag, then key=value pairs separated by runs of spaces or tabs. A value may be
// quoted (and then hold blanks) or empty ("charset= unicode=").
struct Line {
    std::string_view tag;
    std::vector<Field> fields;

    // For "char id=65 x=10" the tag is "char" and the fields are id with "65" and x with "10". The
    // equals sign must touch the key: in "id =65" the word "id" is skipped as bare, and "65" lands
    // under an empty key. A quoted value without its closing quote runs to the end of the line.
    // Each round moves past at least one character, so the loop ends on any input.
    void split(std::string_view text) {
        fields.clear();
        size_t i = 0;
        auto skipBlanks = [&] {
            while (i < text.size() && isBlank(text[i])) ++i;
        };
        skipBlanks();
        size_t start = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        tag = text.substr(start, i - start);
        while (true) {
            skipBlanks();
            if (i >= text.size()) break;
            start = i;
            while (i < text.size() && !isBlank(text[i]) && text[i] != '=') ++i;
            std::string_view key = text.substr(start, i - start);
            if (i >= text.size() || text[i] != '=') continue; // a bare word: nothing to read
            ++i;
            std::string_view value;
            if (i < text.size() && text[i] == '"') {
                start = ++i;
                while (i < text.size() && text[i] != '"') ++i;
                value = text.substr(start, i - start);
                if (i < text.size()) ++i;
            } else {
                start = i;
                while (i < text.size() && !isBlank(text[i])) ++i;
                value = text.substr(start, i - start);
            }
            fields.push_back({key, value});
        }
    }

    // When a key is repeated on a line, the first one counts.
    const Field* find(std::string_view key) const {
        for (const Field& f : fields) {
            if (f.key == key) return &f;
        }
        return nullptr;
    }
};

// The whole value must be a number. Fractions are rounded to the nearest integer: Glyphite
// writes advances like 12.76, and truncating them would shift every line left by a pixel
// every few glyphs.
bool readNumber(std::string_view text, int& out) {
    if (text.empty()) return false;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early means trailing characters, so "12px" is refused rather than read as 12.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    // The range is checked before the cast, because converting an out-of-range value to int would
    // not give a usable number. An accepted 12.76 becomes 13, and -0.5 becomes -1, since lround
    // rounds halves away from zero.
    if (!std::isfinite(value) || value > INT_MAX || value < INT_MIN) return false;
    out = static_cast<int>(std::lround(value));
    return true;
}

std::string folderOf(const std::string& path) {
    // The slash is kept so that a file name can simply be appended: "fonts/a.fnt" gives "fonts/",
    // and a bare "a.fnt" gives an empty folder.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

BMFontConfiguration* BMFontConfiguration::create(const std::string& fntFile) {
    if (fntFile.empty()) {
        log(LogLevel::Warning, "ui", "can not load bitmap font: no file name");
        return nullptr;
    }
    // Keying by full path lets different names for one file share a configuration.
    std::string full = FileUtils::instance()->fullPathForFilename(fntFile);
    auto found = cache().find(full);
    if (found != cache().end()) return found->second.get();
    if (!FileUtils::instance()->isFileExist(full)) {
        log(LogLevel::Warning, "ui", "can not find bitmap font %s", fntFile.c_str());
        return nullptr;
    }
    RefPtr<BMFontConfiguration> configuration(
        createWithString(FileUtils::instance()->getStringFromFile(full), full));
    // Failures are not remembered, so a later call reads the file and logs again.
    if (!configuration) return nullptr;
    cache()[full] = configuration;
    return configuration.get();
}

BMFontConfiguration* BMFontConfiguration::createWithString(const std::string& text,
                                                           const std::string& fntPath) {
    auto* configuration = new BMFontConfiguration();
    // The path must be set before parse, which takes both the name for log lines and the folder
    // for page files from it.
    configuration->m_fontPath = fntPath;
    if (!configuration->parse(text)) {
        // Nothing else refers to the object yet and it has not been autoreleased, so it can be
        // deleted directly.
        delete configuration;
        return nullptr;
    }
    configuration->autorelease();
    return configuration;
}

void BMFontConfiguration::purgeCachedData() {
    // The next create for a font parses it again and returns a new object, even while a label
    // still holds the old one.
    cache().clear();
}

namespace {

// One pass over a .fnt text: what each line declares, checked as it is read, before it becomes
// the configuration. A false answer has logged why.
struct FontReader {
    // Borrowed from the configuration's path string, which has to stay unchanged while the reader
    // is in use.
    const char* file = "";
    std::string folder;
    Line line;
    int lineNumber = 0;

    std::string face;
    int fontSize = 0, lineHeight = 0, base = 0;
    std::vector<std::string> pagePaths;
    std::vector<BMFontGlyph> glyphs;
    std::unordered_map<std::uint64_t, int> kernings;

    bool sawCommon = false;
    // Here -1 stands for a count that was not declared, which reportCounts skips. A declared 0 is
    // a real count and is compared.
    int declaredPages = -1, declaredChars = -1, declaredKernings = -1;
    std::set<std::uint32_t> charIds;      // including 0 and 13, which the table leaves out
    std::set<std::uint64_t> kerningPairs; // including pairs of amount 0, which the table leaves out

    // A numeric field; false (after a log line) when it is present but not a number, or
    // missing although required.
    bool number(std::string_view key, int& out, bool required) const {
        const Field* field = line.find(key);
        if (!field) {
            if (required)
                log(LogLevel::Warning, "ui", "bitmap font %s: line %d: %.*s has no %.*s", file, lineNumber,
                    static_cast<int>(line.tag.size()), line.tag.data(), static_cast<int>(key.size()),
                    key.data());
            // An absent optional field leaves out untouched, so the caller's initial value acts as
            // the default: a char without xoffset keeps 0.
            return !required;
        }
        if (readNumber(field->value, out)) return true;
        log(LogLevel::Warning, "ui", "bitmap font %s: line %d: %.*s %.*s '%.*s' is not a number", file,
            lineNumber, static_cast<int>(line.tag.size()), line.tag.data(), static_cast<int>(key.size()),
            key.data(), static_cast<int>(field->value.size()), field->value.data());
        return false;
    }

    bool readPage() {
        int id = 0;
        if (!number("id", id, true)) return false;
        // The bound is checked before the resize below, so one line with a huge id can not demand
        // a huge vector.
        if (id < 0 || id >= kMaxPages) {
            log(LogLevel::Warning, "ui", "bitmap font %s: line %d: page id %d is out of range", file,
                lineNumber, id);
            return false;
        }
        const Field* name = line.find("file");
        if (!name || name->value.empty()) {
            log(LogLevel::Warning, "ui", "bitmap font %s: line %d: page %d has no file", file, lineNumber,
                id);
            return false;
        }
        // Ids may come in any order or with gaps. If the first page line has id 2, the vector
        // grows to three entries and 0 and 1 stay empty until their own lines fill them.
        if (pagePaths.size() <= static_cast<size_t>(id)) pagePaths.resize(static_cast<size_t>(id) + 1);
        std::string pageFile(name->value);
        // The empty name was refused above, so front() has a character to look at. A path starting
        // with a slash is taken as it is.
        pagePaths[static_cast<size_t>(id)] = pageFile.front() == '/' ? pageFile : folder + pageFile;
        return true;
    }

    bool readChar() {
        int id = 0, x = 0, y = 0, width = 0, height = 0;
        BMFontGlyph glyph;
        if (!number("id", id, true) || !number("x", x, false) || !number("y", y, false) ||
            !number("width", width, false) || !number("height", height, false) ||
            !number("xoffset", glyph.xOffset, false) || !number("yoffset", glyph.yOffset, false) ||
            !number("xadvance", glyph.xAdvance, false) || !number("page", glyph.page, false))
            return false;
        // Checked while still signed; after the cast below, -1 would pass as the id 4294967295.
        if (id < 0) {
            log(LogLevel::Warning, "ui", "bitmap font %s: line %d: char id %d is negative", file, lineNumber,
                id);
            return false;
        }
        glyph.id = static_cast<std::uint32_t>(id);
        glyph.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                          static_cast<float>(height));
        // Every id is recorded before the filter, so the declared count is compared with what the
        // file lists rather than with what the layout keeps. Being a set, it counts a repeated id
        // once.
        charIds.insert(glyph.id);
        if (glyph.id != 0 && glyph.id != 13) glyphs.push_back(glyph);
        return true;
    }

    bool readKerning() {
        int first = 0, second = 0, amount = 0;
        if (!number("first", first, true) || !number("second", second, true) ||
            !number("amount", amount, true))
            return false;
        // The first id fills the upper 32 bits and the second the lower: 65 and 86 give 65 ×
        // 4294967296 + 86 = 279172874326. Passing through 32 bits first keeps a negative second id
        // from spreading its sign bits over the first. kerning() must build its key the same way.
        auto key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(first)) << 32) |
                   static_cast<std::uint32_t>(second);
        kerningPairs.insert(key);
        if (amount != 0) {
            kernings[key] = amount;
        } else {
            // The last line for a pair wins, so a later 0 cancels an earlier amount. Lookups
            // answer 0 for a pair that is not stored.
            kernings.erase(key);
        }
        return true;
    }

    bool readLine() {
        if (line.tag == "info") {
            if (const Field* faceField = line.find("face")) face = std::string(faceField->value);
            return number("size", fontSize, false);
        }
        if (line.tag == "common") {
            sawCommon = true;
            // The chain stops at the first bad field, so a failing line logs once.
            return number("lineHeight", lineHeight, true) && number("base", base, false) &&
                   number("pages", declaredPages, false);
        }
        if (line.tag == "page") return readPage();
        if (line.tag == "chars") return number("count", declaredChars, false);
        if (line.tag == "char") return readChar();
        if (line.tag == "kernings") return number("count", declaredKernings, false);
        if (line.tag == "kerning") return readKerning();
        // Other tags are tool extensions; nothing in them changes the layout.
        return true;
    }

    // CRLF, LF and a missing last newline all end lines; blank lines are skipped.
    bool readAll(const std::string& text) {
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find_first_of("\r\n", pos);
            if (end == std::string::npos) end = text.size();
            std::string_view raw(text.data() + pos, end - pos);
            // In "a\r\nb" the search stops at the \r and this steps onto the \n, so the pair
            // counts as one line end. Without it each CRLF would add an empty line and the logged
            // line numbers would run ahead.
            if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
                ++end;
            pos = end + 1;
            ++lineNumber;
            line.split(raw);
            // A blank line has an empty tag and is skipped, but it has already been counted, so
            // numbers match the file.
            if (!line.tag.empty() && !readLine()) return false;
        }
        return true;
    }

    // Counts that disagree with what follows are a tool's slip, not a broken font: what is
    // there is kept.
    void reportCounts() const {
        if (declaredChars >= 0 && static_cast<size_t>(declaredChars) != charIds.size())
            log(LogLevel::Warning, "ui", "bitmap font %s: chars count=%d but %zu chars are listed", file,
                declaredChars, charIds.size());
        if (declaredKernings >= 0 && static_cast<size_t>(declaredKernings) != kerningPairs.size())
            log(LogLevel::Warning, "ui", "bitmap font %s: kernings count=%d but %zu pairs are listed", file,
                declaredKernings, kerningPairs.size());
        size_t pagesListed = 0;
        // Empty entries are gaps left by the resize in readPage. With only page 2 listed, the
        // vector has three entries but one page is counted.
        for (const std::string& path : pagePaths) pagesListed += path.empty() ? 0 : 1;
        if (declaredPages >= 0 && static_cast<size_t>(declaredPages) != pagesListed)
            log(LogLevel::Warning, "ui", "bitmap font %s: pages=%d but %zu page lines are listed", file,
                declaredPages, pagesListed);
    }
};

} // namespace

bool BMFontConfiguration::parse(const std::string& text) {
    FontReader reader;
    reader.file = m_fontPath.c_str();
    reader.folder = folderOf(m_fontPath);
    // A damaged line fails the whole font: the caller drops the configuration.
    if (!reader.readAll(text)) return false;
    // Other tags may be missing, but without this line there is no line height to lay text out
    // with.
    if (!reader.sawCommon) {
        log(LogLevel::Warning, "ui", "bitmap font %s: no common line", reader.file);
        return false;
    }
    reader.reportCounts();
    m_face = std::move(reader.face);
    m_fontSize = reader.fontSize;
    m_lineHeight = reader.lineHeight;
    m_base = reader.base;
    m_pagePaths = std::move(reader.pagePaths);
    m_kernings = std::move(reader.kernings);
    // Glyphs are added in file order, which is what makes a repeated id end up with its last
    // definition.
    for (const BMFontGlyph& glyph : reader.glyphs) addGlyph(glyph);
    return true;
}

void BMFontConfiguration::addGlyph(const BMFontGlyph& glyph) {
    auto found = m_glyphIndex.find(glyph.id);
    std::uint32_t index = 0;
    if (found != m_glyphIndex.end()) {
        index = found->second;
        // Overwriting in place keeps the index stored in both lookup tables valid and the glyph
        // count free of duplicates.
        m_glyphs[index] = glyph;
    } else {
        index = static_cast<std::uint32_t>(m_glyphs.size());
        m_glyphs.push_back(glyph);
        m_glyphIndex.emplace(glyph.id, index);
    }
    // The flat table must follow each addition, because glyph() does not consult the map for ids
    // below 128.
    if (glyph.id < m_asciiIndex.size()) m_asciiIndex[glyph.id] = index;
}

const BMFontGlyph* BMFontConfiguration::glyph(std::uint32_t id) const {
    // For ids below 128 the flat table gives the final answer, including that there is no such
    // glyph. The returned pointer leads into the glyph vector, which no longer grows once parse is
    // done, so it holds as long as the configuration does.
    if (id < m_asciiIndex.size()) {
        std::uint32_t index = m_asciiIndex[id];
        return index == kNoGlyph ? nullptr : &m_glyphs[index];
    }
    auto found = m_glyphIndex.find(id);
    return found == m_glyphIndex.end() ? nullptr : &m_glyphs[found->second];
}

int BMFontConfiguration::kerning(std::uint32_t first, std::uint32_t second) const {
    // Fonts without pairs skip the hashing on each lookup.
    if (m_kernings.empty()) return 0;
    // Order matters: a pair listed as 65 then 86 is not found for 86 then 65.
    auto found = m_kernings.find((static_cast<std::uint64_t>(first) << 32) | second);
    return found == m_kernings.end() ? 0 : found->second;
}

} // namespace engine
