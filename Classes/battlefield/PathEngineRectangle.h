// An integer box in the battlefield layer's coordinates (y grows upwards).
#pragma once

namespace PathEngine {

class Rectangle {
public:
    Rectangle(int minX, int minY, int maxX, int maxY);

    void SetMinX(int value);
    void SetMinY(int value);
    void SetMaxX(int value);
    void SetMaxY(int value);
    int GetMinX() const { return m_minX; }
    int GetMinY() const { return m_minY; }
    int GetMaxX() const { return m_maxX; }
    int GetMaxY() const { return m_maxY; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // Edges count as inside.
    bool TestPointInside(int x, int y) const;
    // Boxes that only share an edge or a corner collide.
    bool Collide(const Rectangle* other) const;

private:
    int m_minX, m_minY, m_maxX, m_maxY;
    int m_width, m_height;
};

} // namespace PathEngine
