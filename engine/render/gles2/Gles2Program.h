// The one shader pair every batch is drawn with: positions in window pixels turned into clip
// space, a texture sample multiplied by the vertex colour.
#pragma once

#include <memory>

namespace engine {

class Gles2Program {
public:
    // Compiles and links in the current context; nullptr with the driver's log when it refuses.
    static std::unique_ptr<Gles2Program> create();
    // Deletes the program; call with its context current (or use abandon()).
    ~Gles2Program();
    Gles2Program(const Gles2Program&) = delete;
    Gles2Program& operator=(const Gles2Program&) = delete;

    unsigned name() const { return m_program; }
    int positionAttribute() const { return m_position; }
    int colorAttribute() const { return m_color; }
    int texCoordAttribute() const { return m_texCoord; }

    // Makes it current with the pixel size of the drawable and texture unit 0.
    void use(int outputWidth, int outputHeight) const;
    // Its context is gone: forget the name instead of deleting it.
    void abandon() { m_program = 0; }

private:
    Gles2Program() = default;

    unsigned m_program = 0;
    int m_position = -1;
    int m_color = -1;
    int m_texCoord = -1;
    int m_viewSize = -1;
    int m_sampler = -1;
};

} // namespace engine
