/*
 * Turns UTF-8 text into textured quads placed by a bitmap font's metrics, then redraws from those
 * stored quads. Font loading fills m_configuration and m_pages and must come before layout, which
 * reads both. Layout decodes code points, places glyphs against a top of 0, then shifts the lines
 * into a block and sets the content size. The setters store a changed value and lay out again,
 * while draw only transforms and tints what layout left in m_quads.
 */
#include "engine/ui/LabelBMFont.h"

#include "engine/platform/Director.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>

namespace engine {

namespace {

// Next code point of UTF-8 text. A byte that does not start a well-formed sequence stands
// for itself, so Latin-1 strings from old data still show their ASCII.
std::uint32_t nextCodePoint(const std::string& text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    size_t extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    // A stray continuation byte, an invalid lead or a sequence cut off by the end of the text is
    // consumed as one byte, so i advances and byte() stays within the text.
    if (lead < 0xc0 || lead >= 0xf8 || i + extra >= text.size()) {
        ++i;
        return lead;
    }
    // The mask keeps the lead's payload bits. For C3 A9, extra is 1 and C3 leaves 3; the loop then
    // makes 3 << 6 | 0x29, which is 0xE9.
    std::uint32_t code = lead & (0x3fu >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        unsigned char next = byte(i + k);
        if ((next & 0xc0) != 0x80) {
            // Only the lead is consumed, so the bytes after it are decoded afresh.
            ++i;
            return lead;
        }
        code = (code << 6) | (next & 0x3fu);
    }
    i += extra + 1;
    return code;
}

} // namespace

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    return create(text, fntFile, 0.0f, TextAlignment::Left);
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment) {
    // Fields are filled directly instead of through the setters, so layout runs once, after the
    // font is in place.
    auto* label = new LabelBMFont();
    label->autorelease();
    label->m_alignment = alignment;
    label->m_width = std::max(width, 0.0f);
    label->setFont(fntFile);
    label->m_text = text;
    label->layout();
    return label;
}

LabelBMFont::LabelBMFont() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

void LabelBMFont::setFont(const std::string& fntFile) {
    m_configuration = BMFontConfiguration::create(fntFile);
    m_pages.clear();
    if (!m_configuration) return;
    // Pages load once per label, not per layout; a missing picture is logged by the cache
    // and its glyphs still take their room.
    for (const std::string& path : m_configuration->getPagePaths()) {
        // A null entry keeps its place, so an index into m_pages still matches the page number
        // stored in a glyph.
        m_pages.emplace_back(path.empty() ? nullptr : TextureCache::instance()->addImage(path));
    }
}

void LabelBMFont::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layout();
}

void LabelBMFont::setAlignment(TextAlignment alignment) {
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    layout();
}

void LabelBMFont::setWidth(float width) {
    width = std::max(width, 0.0f);
    if (width == m_width) return;
    m_width = width;
    layout();
}

namespace {

// Moves each line's quads across for the alignment and up so the block's bottom sits at 0; the
// block is as wide as its widest line or the set width. Returns the block's size.
template <class Quads, class Lines>
Size alignLines(Quads& quads, const Lines& lines, TextAlignment alignment, float width, float lineHeight) {
    float widest = 0;
    for (const auto& line : lines) widest = std::max(widest, line.width);
    const float blockWidth = std::max(widest, width);
    const float blockHeight = static_cast<float>(lines.size()) * lineHeight;
    for (const auto& line : lines) {
        float shift = 0;
        if (alignment == TextAlignment::Center) shift = (blockWidth - line.width) / 2.0f;
        if (alignment == TextAlignment::Right) shift = blockWidth - line.width;
        for (size_t q = line.firstQuad; q < line.endQuad; ++q) {
            quads[q].left += shift;
            quads[q].right += shift;
            // Two lines of 20 make a block 40 high, so line tops at 0 and -20 become 40 and 20.
            quads[q].bottom += blockHeight;
            quads[q].top += blockHeight;
        }
    }
    return Size(blockWidth, blockHeight);
}

} // namespace

void LabelBMFont::layout() {
    m_quads.clear();
    m_lines.clear();
    if (!m_configuration || m_text.empty()) {
        setContentSize(Size());
        return;
    }
    ++m_layoutCount;
    const BMFontConfiguration& font = *m_configuration;
    // Font metrics are in pixels: at a scale factor of 2, a line height of 32 becomes 16 points.
    const float toPoints = 1.0f / Director::instance()->getContentScaleFactor();
    const float lineHeight = static_cast<float>(font.getLineHeight()) * toPoints;

    // Glyphs are placed against a top of 0 and moved up once the number of lines is known.
    float lineTop = 0;
    float pen = 0;
    const BMFontGlyph* previous = nullptr;
    size_t lineStart = 0;
    bool mixedPages = false;
    // A line's width is where the pen ended, not the edge of its last picture. Clearing previous
    // keeps kerning from reaching across a line break.
    auto endLine = [&] {
        m_lines.push_back({lineStart, m_quads.size(), pen});
        lineStart = m_quads.size();
        lineTop -= lineHeight;
        pen = 0;
        previous = nullptr;
    };
    for (size_t i = 0; i < m_text.size();) {
        std::uint32_t code = nextCodePoint(m_text, i);
        if (code == '\n') {
            endLine();
            continue;
        }
        const BMFontGlyph* glyph = font.glyph(code);
        // previous stays as it was, so the glyphs on either side of a skipped character are kerned
        // as a pair.
        if (!glyph) continue;
        if (previous) pen += static_cast<float>(font.kerning(previous->id, glyph->id)) * toPoints;
        previous = glyph;

        Texture2D* page = glyph->page >= 0 && static_cast<size_t>(glyph->page) < m_pages.size()
                              ? m_pages[static_cast<size_t>(glyph->page)].get()
                              : nullptr;
        // A glyph without a loaded page or with an empty rectangle adds no quad but still moves
        // the pen below.
        if (page && glyph->rect.size.width > 0 && glyph->rect.size.height > 0) {
            float left = pen + static_cast<float>(glyph->xOffset) * toPoints;
            float top = lineTop - static_cast<float>(glyph->yOffset) * toPoints;
            float texW = static_cast<float>(page->getPixelsWide());
            float texH = static_cast<float>(page->getPixelsHigh());
            const Rect& r = glyph->rect;
            m_quads.push_back(
                {left,
                 top - r.size.height * toPoints,
                 left + r.size.width * toPoints,
                 top,
                 {r.getMinX() / texW, r.getMinY() / texH, r.getMaxX() / texW, r.getMaxY() / texH},
                 page->getId(),
                 glyph->page});
            // Comparing with the first quad is enough: if two quads differ in page, at least one
            // of them differs from the first.
            mixedPages = mixedPages || m_quads.front().page != glyph->page;
        }
        pen += static_cast<float>(glyph->xAdvance) * toPoints;
    }
    // Closes the last line, which has no newline after it. Text ending in '\n' therefore gets an
    // empty last line that adds to the height.
    endLine();

    // This has to precede the sort: the line spans are index ranges into m_quads in text order,
    // which sorting breaks up.
    const Size block = alignLines(m_quads, m_lines, m_alignment, m_width, lineHeight);
    // Grouped by page so each page is one batch, however the text alternates between them.
    if (mixedPages) {
        std::stable_sort(m_quads.begin(), m_quads.end(),
                         [](const GlyphQuad& a, const GlyphQuad& b) { return a.page < b.page; });
    }
    setContentSize(block);
}

void LabelBMFont::draw(RenderContext& context, const AffineTransform& transform) {
    if (m_quads.empty()) return;
    uint8_t alpha = getDisplayedOpacity();
    if (alpha == 0) return;
    Color4B color(getDisplayedColor(), alpha);
    // Corners are transformed on each draw, so moving or tinting the label needs no new layout.
    for (const GlyphQuad& q : m_quads) {
        RenderContext::QuadCorners corners{
            transform.apply(Point(q.left, q.bottom)), transform.apply(Point(q.right, q.bottom)),
            transform.apply(Point(q.left, q.top)), transform.apply(Point(q.right, q.top))};
        context.drawQuad(q.texture, m_blend, corners, q.uv, color);
    }
}

} // namespace engine
