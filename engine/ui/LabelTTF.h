// A label rendered by SDL2_ttf into a texture and shown like a sprite (anchored at its
// centre, tinted by its colour: the text is rendered white).
//
// Sizes are points; the text is rendered at fontSize × content scale factor pixels so it
// stays sharp. The texture is rebuilt only when something that changes its pixels changes.
// A font name that is not an existing file means the default font (DejaVu Sans). Empty
// text, or no usable font, gives size 0 × 0 and draws nothing.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/TextAlignment.h"

#include <string>

namespace engine {

class LabelTTF : public Sprite {
public:
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    // dimensions: lines wrap at its width and are aligned within it, from the top; a height
    // of 0 fits the text. Size 0 × 0 is the same as the three-argument create.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment alignment);

    LabelTTF();

    // UTF-8; '\n' starts a new line.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return m_fontName; }
    void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return m_alignment; }

    // How many times the texture has been rendered.
    unsigned int getTextureBuildCount() const { return m_buildCount; }

private:
    void rebuild();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 12.0f;
    Size m_dimensions;
    TextAlignment m_alignment = TextAlignment::Left;
    unsigned int m_buildCount = 0;
};

} // namespace engine
