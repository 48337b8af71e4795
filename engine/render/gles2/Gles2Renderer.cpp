/*
 * Draws triangle batches with OpenGL ES 2 into the current context and remembers enough about each
 * texture to rebuild it in a new one. A frame is beginFrame, then setScissor and drawTriangles as
 * needed, then endFrame; beginFrame binds the program, buffers and vertex layout that the draws
 * rely on. The ids given to callers are keys of m_textures and outlive the GL names stored behind
 * them, which lets contextLost and restoreContext replace those names. m_contextAlive tells
 * drawing, texture and read-back methods whether they may call GL.
 */
#include "engine/render/gles2/Gles2Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/gles2/Gles2Program.h"

#include <GLES2/gl2.h>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

// ES 2 draws with 16-bit indices only (32-bit ones are an extension); a bigger batch is
// drawn unindexed instead.
constexpr int kMaxShortIndexedVertices = 65536;

} // namespace

std::unique_ptr<Gles2Renderer> Gles2Renderer::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        log(LogLevel::Warning, "render", "Gles2Renderer: invalid drawable size %d x %d", width, height);
        return nullptr;
    }
    std::unique_ptr<Gles2Renderer> renderer(new Gles2Renderer(width, height));
    // On failure m_contextAlive is still false, so the destructor makes no GL calls.
    if (!renderer->makeContextObjects()) return nullptr;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can return null, which %s must not be given.
    log(LogLevel::Info, "render", "Gles2Renderer: %d x %d on %s (%s)", width, height, driver ? driver : "?",
        version ? version : "?");
    return renderer;
}

Gles2Renderer::Gles2Renderer(int width, int height) : m_width(width), m_height(height) {}

Gles2Renderer::~Gles2Renderer() {
    if (m_contextAlive) deleteContextObjects();
}

// Serves both the first creation, when m_textures is empty, and a restore, when each entry gets a
// new GL name. The program comes first because it alone can fail the call, and at that point there
// is nothing else to undo.
bool Gles2Renderer::makeContextObjects() {
    m_program = Gles2Program::create();
    if (!m_program) return false;
    const std::uint8_t white[4] = {255, 255, 255, 255};
    m_whiteTexture = upload(1, 1, white);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    m_contextAlive = true;
    for (auto& [id, texture] : m_textures) {
        // A failed upload leaves 0 here but keeps the entry: the id can still be destroyed, while
        // drawTriangles refuses to draw with it.
        texture.glName = uploadAgain(texture);
        // upload() sets nearest filtering. The flag has to agree, or drawTriangles would think a
        // linear filter is already in place and skip setting it.
        texture.smooth = false;
    }
    return true;
}

// Needs the context that made the objects to be current. The names in m_textures are not zeroed,
// because the destructor, the one caller, discards the map next.
void Gles2Renderer::deleteContextObjects() {
    for (auto& [id, texture] : m_textures) {
        if (texture.glName) glDeleteTextures(1, &texture.glName);
    }
    glDeleteTextures(1, &m_whiteTexture);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
    m_program.reset();
    m_contextAlive = false;
}

// The program stands in for the other GL objects, since they are made and dropped together.
// glIsProgram asks the current context, so a name that context does not know gives false.
bool Gles2Renderer::ownsCurrentContext() const {
    return m_contextAlive && m_program && glIsProgram(m_program->name()) == GL_TRUE;
}

void Gles2Renderer::contextLost() {
    for (auto& [id, texture] : m_textures) texture.glName = 0;
    m_whiteTexture = m_vertexBuffer = m_indexBuffer = 0;
    // abandon() must come before reset(): the program's destructor would otherwise call
    // glDeleteProgram with a name from the dead context.
    if (m_program) m_program->abandon();
    m_program.reset();
    m_contextAlive = false;
}

bool Gles2Renderer::restoreContext(int width, int height) {
    // Old names are dropped even if the host never called contextLost(). Otherwise assigning the
    // new program in makeContextObjects would destroy the old one and delete its name in the new
    // context.
    if (m_contextAlive) contextLost();
    setOutputSize(width, height);
    if (!makeContextObjects()) return false;
    log(LogLevel::Info, "render", "Gles2Renderer: context restored, %d textures uploaded again",
        textureCount());
    return true;
}

// A non-positive size is ignored and the last one stays. As create() refuses such sizes too,
// m_width and m_height remain above zero, which the viewport and the read-back buffer count on.
void Gles2Renderer::setOutputSize(int width, int height) {
    if (width > 0 && height > 0) {
        m_width = width;
        m_height = height;
    }
}

unsigned Gles2Renderer::uploadAgain(const Texture& texture) {
    // Kept pixels win over the source; a texture created while no context was alive can have both.
    if (!texture.pixels.empty() || !texture.source)
        return upload(texture.width, texture.height, texture.pixels.data());
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    // The source must deliver exactly the original size, 4 bytes per pixel: 64 x 32 needs 8192
    // bytes. With fewer, glTexImage2D would read past the end of the vector.
    if (!texture.source(rgba, width, height) || width != texture.width || height != texture.height ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        log(LogLevel::Warning, "render", "Gles2Renderer: a %d x %d texture could not be read again",
            texture.width, texture.height);
        return 0;
    }
    return upload(width, height, rgba.data());
}

// A texture with a source that was created in a live context adds 0, because no copy of it is
// kept.
size_t Gles2Renderer::keptPixelBytes() const {
    size_t bytes = 0;
    for (const auto& [id, texture] : m_textures) bytes += texture.pixels.size();
    return bytes;
}

// Returns the new GL name, left bound to the active texture unit, or 0 when the driver reports an
// error. It touches no members, so storing the name is up to the caller.
unsigned Gles2Renderer::upload(int width, int height, const std::uint8_t* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Nearest like the SDL back ends; clamped because ES 2 allows no other wrap (or mipmaps)
    // for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are width × 4 bytes, always a multiple of 4; say so anyway.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (glGetError() != GL_NO_ERROR) {
        log(LogLevel::Warning, "render", "Gles2Renderer: the driver refused a %d x %d texture", width,
            height);
        glDeleteTextures(1, &name);
        return 0;
    }
    return name;
}

TextureId Gles2Renderer::createTexture(int width, int height, const std::uint8_t* rgba) {
    // The empty source makes the other overload keep its own copy of the pixels for a restore.
    return createTextureWithSource(width, height, rgba, PixelSource());
}

TextureId Gles2Renderer::createTextureWithSource(int width, int height, const std::uint8_t* rgba,
                                                 const PixelSource& source) {
    if (width <= 0 || height <= 0 || !rgba) {
        log(LogLevel::Warning, "render", "Gles2Renderer: refusing a %d x %d texture%s", width, height,
            rgba ? "" : " without pixels");
        return 0;
    }
    // The driver's limit can be asked for only with a context. Without one, an oversized texture
    // still gets an id and is refused later, when restoreContext uploads it.
    if (m_contextAlive) {
        GLint maxSize = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
        if (width > maxSize || height > maxSize) {
            log(LogLevel::Warning, "render", "Gles2Renderer: a %d x %d texture is beyond the driver's %d",
                width, height, maxSize);
            return 0;
        }
    }
    Texture texture;
    texture.width = width;
    texture.height = height;
    texture.source = source;
    // Without a context (lost, not yet restored) the pixels wait for restoreContext.
    if (m_contextAlive) {
        glGetError(); // a stale error must not fail this upload
        texture.glName = upload(width, height, rgba);
        if (texture.glName == 0) return 0;
    }
    // A copy is skipped only when the texture is already uploaded and can be read again from its
    // source; for 2048 x 2048 that saves 16 MiB. Without a context the copy is needed even with a
    // source, as nothing else here holds the caller's pixels.
    if (!source || !m_contextAlive) {
        const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        texture.pixels.assign(rgba, rgba + bytes);
    }
    // Ids start at 1, which leaves 0 free to mean failure here and untextured geometry in
    // drawTriangles.
    TextureId id = m_nextId++;
    m_textures.emplace(id, std::move(texture));
    return id;
}

void Gles2Renderer::destroyTexture(TextureId texture) {
    auto it = m_textures.find(texture);
    if (it == m_textures.end()) return;
    if (m_contextAlive && it->second.glName) glDeleteTextures(1, &it->second.glName);
    m_textures.erase(it);
}

// Copies the fit, so the caller's object need not live on. A fit with a non-positive size or scale
// counts as none: the vertex shader divides by the frame size. Call it between frames, because
// beginFrame is what sets the viewport from it.
void Gles2Renderer::setFrameFit(const FrameFit* fit) {
    m_fitted = fit != nullptr && fit->frameWidth > 0 && fit->frameHeight > 0 && fit->scale > 0;
    if (m_fitted) m_fit = *fit;
    // At scale 1 a texel still covers one pixel, so nearest sampling stays right; drawTriangles
    // passes this flag on to each texture it uses.
    m_smooth = m_fitted && m_fit.scale != 1.0f;
}

// The fit's origin is in frame points too, so it is added before scaling: origin 10, x = 5 and
// scale 2 give pixel 30.
Gles2Renderer::PixelRect Gles2Renderer::toDrawable(int x, int y, int width, int height) const {
    const float scale = m_fitted ? m_fit.scale : 1.0f;
    const int originX = m_fitted ? m_fit.originX : 0;
    const int originY = m_fitted ? m_fit.originY : 0;
    // Both edges rounded, not the size, so neighbouring rectangles share their edge exactly.
    auto pixel = [scale](int points) {
        return static_cast<int>(std::lround(static_cast<float>(points) * scale));
    };
    // At scale 1.5 with origin 0, a rectangle at x = 1 of width 1 covers pixels 2 to 3, and its
    // neighbour at x = 2 covers 3 to 5. Rounding the width instead would make both 2 wide, and
    // they would overlap.
    const int left = pixel(originX + x), right = pixel(originX + x + width);
    const int top = pixel(originY + y), bottom = pixel(originY + y + height);
    // GL wants the lower edge counted from the bottom: in a drawable 600 high, a bottom edge at
    // 100 from the top becomes y = 500.
    return {left, m_height - bottom, right - left, bottom - top};
}

// Does nothing without a context. A scissor set during the last frame does not carry over, so
// callers set theirs again after this call.
void Gles2Renderer::beginFrame(Color4B clearColor) {
    if (!m_contextAlive) return;
    // The host (or a lost frame) may have left any state behind: set all of ours.
    glViewport(0, 0, m_width, m_height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glDisable(GL_SCISSOR_TEST);
    m_hasScissor = false;
    int viewWidth = m_width, viewHeight = m_height;
    if (m_fitted) {
        // Clearing ignores the viewport: the bars first, then the frame's own background
        // inside a scissor; the viewport then maps frame points onto the fitted rectangle.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        const PixelRect frame = toDrawable(0, 0, m_fit.frameWidth, m_fit.frameHeight);
        glEnable(GL_SCISSOR_TEST);
        glScissor(frame.x, frame.y, frame.width, frame.height);
        glViewport(frame.x, frame.y, frame.width, frame.height);
        // The shader divides positions by this size. Frame points rather than pixels go in, so
        // callers' coordinates stay the same at any scale.
        viewWidth = m_fit.frameWidth;
        viewHeight = m_fit.frameHeight;
    }
    glClearColor(clearColor.r / 255.0f, clearColor.g / 255.0f, clearColor.b / 255.0f, clearColor.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    m_program->use(viewWidth, viewHeight);
    glActiveTexture(GL_TEXTURE0);
    // glVertexAttribPointer records the buffer bound at the time of the call, so the binding must
    // precede it. drawTriangles later refills this same buffer and can leave the pointers as they
    // are.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(static_cast<GLuint>(m_program->positionAttribute()));
    glEnableVertexAttribArray(static_cast<GLuint>(m_program->colorAttribute()));
    glEnableVertexAttribArray(static_cast<GLuint>(m_program->texCoordAttribute()));
    glVertexAttribPointer(static_cast<GLuint>(m_program->positionAttribute()), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    // GL_TRUE normalises the colour bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(static_cast<GLuint>(m_program->colorAttribute()), 4, GL_UNSIGNED_BYTE, GL_TRUE,
                          stride, reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(static_cast<GLuint>(m_program->texCoordAttribute()), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
}

void Gles2Renderer::applyBlend(BlendMode blend) {
    // The SDL back ends' rules, alpha channel included, so a read-back matches theirs.
    if (blend == BlendMode::Additive) {
        // Colour is added in proportion to source alpha: 200 at alpha 128 adds about 100. The
        // GL_ZERO, GL_ONE pair leaves the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Alpha takes GL_ONE for its source factor so that an opaque target stays opaque: 0.5 over
        // 1.0 gives 0.5 + 1.0 * 0.5 = 1.0. With GL_SRC_ALPHA it would fall to 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Relies on the program, buffers and attributes that beginFrame bound, so it belongs between
// beginFrame and endFrame. Empty or null input draws nothing.
void Gles2Renderer::drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                                  const int* indices, int indexCount) {
    if (!m_contextAlive || !vertices || vertexCount <= 0 || !indices || indexCount <= 0) return;
    Texture* bound = nullptr;
    if (texture != 0) {
        auto it = m_textures.find(texture);
        // A GL name of 0 belongs to a texture that could not be uploaded again after a context
        // loss.
        if (it == m_textures.end() || it->second.glName == 0) {
            log(LogLevel::Warning, "render", "Gles2Renderer: drawing with unknown texture %u",
                static_cast<unsigned>(texture));
            return;
        }
        bound = &it->second;
    }
    glBindTexture(GL_TEXTURE_2D, bound ? bound->glName : m_whiteTexture);
    // One texel per pixel stays exact; a frame scaled to the window would show stairs.
    if (bound && bound->smooth != m_smooth) {
        // The filter is part of the texture object, so each texture remembers its last setting and
        // GL is told only of a change. The white texture needs none of this: its single texel
        // looks the same either way.
        const GLint filter = m_smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        bound->smooth = m_smooth;
    }
    applyBlend(blend);

    // The limit is inclusive: with 65536 vertices the highest index is 65535, the largest a uint16
    // holds.
    if (vertexCount <= kMaxShortIndexedVertices) {
        m_shortIndices.clear();
        m_shortIndices.reserve(static_cast<size_t>(indexCount));
        for (int i = 0; i < indexCount; ++i) {
            // Indices outside the vertex array are left out, so GL never fetches beyond the buffer
            // uploaded below.
            if (indices[i] >= 0 && indices[i] < vertexCount)
                m_shortIndices.push_back(static_cast<std::uint16_t>(indices[i]));
        }
        // Orphaning the buffers each batch lets the driver keep drawing the previous one.
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(sizeof(Vertex) * static_cast<size_t>(vertexCount)), vertices,
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(sizeof(std::uint16_t) * m_shortIndices.size()),
                     m_shortIndices.data(), GL_STREAM_DRAW);
        // With an element buffer bound, the last argument is an offset into it, so nullptr means
        // its start.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_shortIndices.size()), GL_UNSIGNED_SHORT, nullptr);
        return;
    }
    // Too many vertices for 16 bits: each index is replaced by a copy of its vertex, so 0, 1, 2,
    // 2, 1, 3 becomes six vertices in that order. The elements are still of type Vertex, so the
    // attribute pointers stay valid.
    m_unindexed.clear();
    m_unindexed.reserve(static_cast<size_t>(indexCount));
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] >= 0 && indices[i] < vertexCount) m_unindexed.push_back(vertices[indices[i]]);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(Vertex) * m_unindexed.size()),
                 m_unindexed.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_unindexed.size()));
}

// Keeps its own copy of the rectangle; null switches clipping off.
void Gles2Renderer::setScissor(const ScissorRect* rect) {
    m_hasScissor = rect != nullptr;
    if (rect) m_scissor = *rect;
    applyScissor();
}

void Gles2Renderer::applyScissor() {
    if (!m_contextAlive) return;
    if (!m_hasScissor) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // GL counts rows from the bottom; a negative size (a rectangle turned inside out) clips
    // everything away, as it does on SDL. Under a fit the rectangle is in frame points and
    // scales with the frame; the viewport already keeps drawing off the bars.
    const int width = m_scissor.width > 0 ? m_scissor.width : 0;
    const int height = m_scissor.height > 0 ? m_scissor.height : 0;
    const PixelRect clip = toDrawable(m_scissor.x, m_scissor.y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.x, clip.y, clip.width, clip.height);
}

void Gles2Renderer::endFrame() {
    if (m_contextAlive) glFlush();
}

// The caller's outputs are written only once the read has succeeded.
bool Gles2Renderer::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!m_contextAlive) {
        log(LogLevel::Warning, "render", "Gles2Renderer: cannot read pixels without a context");
        return false;
    }
    const size_t row = static_cast<size_t>(m_width) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<size_t>(m_height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Takes an earlier error out of the way, so that the check below speaks for this read.
    glGetError();
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) {
        log(LogLevel::Warning, "render", "Gles2Renderer: the driver cannot read the frame back");
        return false;
    }
    // GL hands rows bottom first; screenshots want the top row first.
    rgba.resize(pixels.size());
    // Row y comes from GL row m_height - 1 - y: in a picture 480 high, the top row 0 is GL's row
    // 479.
    for (int y = 0; y < m_height; ++y) {
        std::memcpy(&rgba[static_cast<size_t>(y) * row], &pixels[static_cast<size_t>(m_height - 1 - y) * row],
                    row);
    }
    width = m_width;
    height = m_height;
    return true;
}

} // namespace engine
