// Glyph metrics, kerning pairs and page pictures of an AngelCode BMFont text (.fnt) file.
//
// Everything here is in the page's pixels; the label divides by the content scale factor.
// Numbers with a fraction (some tools write fractional advances) are rounded to the nearest
// integer. A repeated char id replaces the earlier one. The chars with id 0 (the tool's
// "missing glyph" box) and 13 (carriage return) are read but never used for layout.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct BMFontGlyph {
    std::uint32_t id = 0;
    Rect rect; // in the page, pixels, origin top-left
    int xOffset = 0;
    int yOffset = 0; // from the line's top down to the glyph's top
    int xAdvance = 0;
    int page = 0;
};

class BMFontConfiguration : public Ref {
public:
    // The configuration for a .fnt resource name or path, parsed on first use and cached by
    // its full path. nullptr and one log line naming the file when it is missing or
    // malformed (no `common` line, or a field that must be a number is not one).
    static BMFontConfiguration* create(const std::string& fntFile);
    // Parses a document already in memory, uncached. `fntPath` names the file in log lines,
    // and page files are relative to its folder.
    static BMFontConfiguration* createWithString(const std::string& text, const std::string& fntPath);
    // Drops the cache's references (labels keep theirs).
    static void purgeCachedData();

    const std::string& getFace() const { return m_face; }
    int getFontSize() const { return m_fontSize; }
    int getLineHeight() const { return m_lineHeight; }
    int getBase() const { return m_base; }

    // nullptr for ids the font does not have (and always for 0 and 13).
    const BMFontGlyph* glyph(std::uint32_t id) const;
    size_t glyphCount() const { return m_glyphs.size(); }
    // Pixels to add to the pen between `first` and `second`; 0 without a pair.
    int kerning(std::uint32_t first, std::uint32_t second) const;
    size_t kerningCount() const { return m_kernings.size(); }
    // Page picture paths by page id (the .fnt's folder joined with the file name); empty
    // strings for ids no `page` line declared.
    const std::vector<std::string>& getPagePaths() const { return m_pagePaths; }
    const std::string& getFontPath() const { return m_fontPath; }

private:
    BMFontConfiguration() { m_asciiIndex.fill(kNoGlyph); }
    // false (after one log line) when the document cannot be used.
    bool parse(const std::string& text);
    void addGlyph(const BMFontGlyph& glyph);

    std::string m_fontPath;
    std::string m_face;
    int m_fontSize = 0;
    int m_lineHeight = 0;
    int m_base = 0;
    std::vector<BMFontGlyph> m_glyphs;
    std::unordered_map<std::uint32_t, std::uint32_t> m_glyphIndex;
    // Labels look up mostly ASCII; a flat table keeps that off the hash map.
    static constexpr std::uint32_t kNoGlyph = 0xffffffffu;
    std::array<std::uint32_t, 128> m_asciiIndex{};
    std::unordered_map<std::uint64_t, int> m_kernings;
    std::vector<std::string> m_pagePaths;
};

} // namespace engine
