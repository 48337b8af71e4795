// A label drawn from a bitmap font (.fnt + page pictures). Its glyphs are quads drawn straight
// through the render context, one batch per page, so hundreds of labels stay cheap.
//
// Layout, in points (the font's pixels divided by the content scale factor): the pen moves by
// each glyph's advance plus the kerning of the pair; a glyph's quad sits at
// (pen + xoffset, lineTop − yoffset − height); lines are lineHeight apart and each is aligned
// within the block's width. The content size is that block: the widest line (or the width
// asked for, when larger) by lines × lineHeight. Characters the font lacks are skipped
// without advancing. Lines are not wrapped.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/BMFontConfiguration.h"
#include "engine/ui/TextAlignment.h"

#include <string>
#include <vector>

namespace engine {

class LabelBMFont : public Node {
public:
    // A missing or malformed font gives an empty label (0 × 0, draws nothing) and a log line.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    // width: the block's width in points, for alignment; 0 means the widest line's.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width,
                               TextAlignment alignment);

    LabelBMFont();

    // UTF-8. Lays the text out again only when it changed.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return m_alignment; }
    void setWidth(float width);
    float getWidth() const { return m_width; }
    void setBlendMode(BlendMode mode) { m_blend = mode; }
    BlendMode getBlendMode() const { return m_blend; }

    // nullptr when the font did not load.
    BMFontConfiguration* getConfiguration() const { return m_configuration.get(); }
    // How many times the text has been laid out, so callers can see a relayout was skipped.
    unsigned int getLayoutCount() const { return m_layoutCount; }
    // Quads the next draw sends (glyphs with a picture on a loaded page).
    size_t getQuadCount() const { return m_quads.size(); }

    void draw(RenderContext& context, const AffineTransform& transform) override;

private:
    struct GlyphQuad {
        float left, bottom, right, top; // node space, points
        RenderContext::QuadUV uv;
        TextureId texture;
        int page;
    };
    struct LineSpan {
        size_t firstQuad;
        size_t endQuad;
        float width;
    };

    void setFont(const std::string& fntFile);
    void layout();

    std::string m_text;
    RefPtr<BMFontConfiguration> m_configuration;
    std::vector<RefPtr<Texture2D>> m_pages; // by page id; null where the picture is missing
    std::vector<GlyphQuad> m_quads;
    std::vector<LineSpan> m_lines; // kept between layouts for its capacity
    TextAlignment m_alignment = TextAlignment::Left;
    float m_width = 0;
    BlendMode m_blend = BlendMode::Alpha;
    unsigned int m_layoutCount = 0;
};

} // namespace engine
