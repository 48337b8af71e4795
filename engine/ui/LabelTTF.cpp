/*
 * Renders text with SDL2_ttf into a pixel buffer and gives it to the sprite as a texture. create
 * and the setters only store values; rebuild reads them all, fetches a font at pixel size, renders
 * white text, converts it to RGBA, copies it into a box and uploads that. A setter given the value
 * already held returns before rebuild, because each rebuild renders and uploads anew.
 */
#include "engine/ui/LabelTTF.h"

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/ui/TrueTypeFontCache.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Rounds to the nearest whole pixel: 15 points at a scale factor of 1.5 are 22.5 and become 23.
int toPixels(float points) {
    return static_cast<int>(std::lround(points * Director::instance()->getContentScaleFactor()));
}

int wrapAlignment(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Center:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignment::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::Left:
        break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

} // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextAlignment::Left);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment alignment) {
    // Writing the fields directly means one rebuild here instead of one per property.
    auto* label = new LabelTTF();
    label->autorelease();
    label->m_text = text;
    label->m_fontName = fontName;
    label->m_fontSize = fontSize;
    label->m_dimensions = dimensions;
    label->m_alignment = alignment;
    label->rebuild();
    return label;
}

LabelTTF::LabelTTF() = default;

void LabelTTF::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    rebuild();
}

void LabelTTF::setFontName(const std::string& fontName) {
    if (fontName == m_fontName) return;
    m_fontName = fontName;
    rebuild();
}

void LabelTTF::setFontSize(float fontSize) {
    if (fontSize == m_fontSize) return;
    m_fontSize = fontSize;
    rebuild();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == m_dimensions) return;
    m_dimensions = dimensions;
    rebuild();
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    rebuild();
}

void LabelTTF::rebuild() {
    ++m_buildCount;
    // The old texture goes first, so each early return below leaves the label without a picture
    // rather than showing the previous text.
    setTexture(nullptr);
    if (m_text.empty()) return;
    TTF_Font* font = TrueTypeFontCache::instance()->font(m_fontName, std::max(1, toPixels(m_fontSize)));
    if (!font) return;

    // The font is shared between labels, so its alignment is set before every render.
    TTF_SetFontWrappedAlign(font, wrapAlignment(m_alignment));
    const SDL_Color white{255, 255, 255, 255};
    // 0 means no width limit. A positive width that rounds down to 0 pixels is raised to 1, or it
    // would switch the limit off.
    const int wrapWidth = m_dimensions.width > 0 ? std::max(1, toPixels(m_dimensions.width)) : 0;
    // The plain renderer makes a single line, so text with '\n' needs the wrapped one even without
    // a width; there a wrap width of 0 breaks only at newlines.
    const bool wrapped = wrapWidth > 0 || m_text.find('\n') != std::string::npos;
    SDL_Surface* rendered = wrapped ? TTF_RenderUTF8_Blended_Wrapped(font, m_text.c_str(), white, wrapWidth)
                                    : TTF_RenderUTF8_Blended(font, m_text.c_str(), white);
    if (!rendered) {
        log(LogLevel::Warning, "ui", "can not render label text '%s': %s", m_text.c_str(), TTF_GetError());
        return;
    }
    // RGBA32 fixes the byte order as R, G, B, A at four bytes a pixel, which the row copy below
    // counts on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) {
        log(LogLevel::Warning, "ui", "can not convert label text '%s': %s", m_text.c_str(), SDL_GetError());
        return;
    }

    // With dimensions the texture is exactly that box, the text aligned in it from the top
    // (and cut off below when it does not fit).
    const int width = wrapWidth > 0 ? wrapWidth : rgba->w;
    const int height = m_dimensions.height > 0 ? std::max(1, toPixels(m_dimensions.height)) : rgba->h;
    int left = 0;
    // In a box 100 wide, text 60 wide starts at 20 when centred and at 40 when right-aligned. A
    // surface wider than the box keeps left at 0 and copyWidth cuts it on the right.
    if (rgba->w < width && m_alignment == TextAlignment::Center) left = (width - rgba->w) / 2;
    if (rgba->w < width && m_alignment == TextAlignment::Right) left = width - rgba->w;
    const int copyWidth = std::min(rgba->w, width - left);
    const int copyRows = std::min(rgba->h, height);
    // Zeroed pixels are transparent, so the part of the box the text does not cover stays clear.
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because the surface's pitch may include padding, while the
    // target rows are packed at width × 4 bytes.
    for (int row = 0; row < copyRows; ++row) {
        const auto* src =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        std::memcpy(&pixels[(static_cast<size_t>(row) * width + left) * 4], src,
                    static_cast<size_t>(copyWidth) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);

    Texture2D* texture = Texture2D::createWithPixels(pixels.data(), width, height);
    if (!texture) {
        log(LogLevel::Warning, "ui", "renderer refused the texture of label text '%s'", m_text.c_str());
        return;
    }
    setTexture(texture);
}

} // namespace engine
