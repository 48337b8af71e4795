/*
 * Draws triangle batches through an SDL_Renderer, either for a window or on a memory surface that
 * it owns. A frame is beginFrame, then setScissor and drawTriangles as needed, then endFrame;
 * beginFrame first resets clip, scale and viewport, so none of them carries over. Callers hold
 * ids, which m_textures maps to SDL textures. Reading back depends on the target: a surface is
 * read directly, while a window is read from the copy that endFrame takes before presenting.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/sdl/WideTriangles.h"

#include <SDL.h>
#include <cstddef>

namespace engine {
namespace {

// Our vertex has SDL_Vertex's layout, so a batch goes to SDL without a copy: the strided
// raw call reads positions, colours and texture coordinates straight from our array.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
// drawTriangles casts Color4B pointers to SDL_Color pointers, which needs both to have the same
// size.
static_assert(sizeof(Color4B) == sizeof(SDL_Color));

SDL_BlendMode toSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

} // namespace

// Tries an accelerated renderer first unless software is asked for, then the software one, with
// the same vsync wish for both. The window stays the caller's: the destructor does not destroy it.
std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, bool vsync, bool software) {
    if (!window) {
        log(LogLevel::Warning, "render", "SdlRenderer: no window to draw into");
        return nullptr;
    }
    Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer =
        software ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    if (!renderer && !software) {
        log(LogLevel::Warning, "render", "SdlRenderer: no accelerated renderer (%s), using software",
            SDL_GetError());
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
    if (!renderer) {
        log(LogLevel::Warning, "render", "SdlRenderer: cannot create a renderer for the window: %s",
            SDL_GetError());
        return nullptr;
    }
    // The null surface marks a window target; endFrame and readPixels choose their path by it.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createSoftware(int width, int height) {
    if (width <= 0 || height <= 0) {
        log(LogLevel::Warning, "render", "SdlRenderer: invalid surface size %d x %d", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log(LogLevel::Warning, "render", "SdlRenderer: cannot create a %d x %d surface: %s", width, height,
            SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log(LogLevel::Warning, "render", "SdlRenderer: cannot create a software renderer: %s",
            SDL_GetError());
        // No SdlRenderer exists yet to own the surface, so it has to be freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

// Asks SDL what it really made, because a request for acceleration may have ended in software. If
// the query fails, m_software is false and drawTriangles sends batches unsplit.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface)
    : m_renderer(renderer), m_surface(ownedSurface) {
    SDL_RendererInfo info{};
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The order matters: textures belong to the renderer, and a software renderer draws into the
// surface, so each goes before what it depends on.
SdlRenderer::~SdlRenderer() {
    for (auto& [id, texture] : m_textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

// Returns 0 on failure, the same value that means untextured geometry in drawTriangles. SDL copies
// the pixels during the update, so the caller's array may go afterwards.
TextureId SdlRenderer::createTexture(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        log(LogLevel::Warning, "render", "SdlRenderer: refusing a %d x %d texture%s", width, height,
            rgba ? "" : " without pixels");
        return 0;
    }
    // RGBA32 names the byte order r, g, b, a on every platform, which is what we are given.
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        log(LogLevel::Warning, "render", "SdlRenderer: cannot create a %d x %d texture: %s", width, height,
            SDL_GetError());
        return 0;
    }
    if (SDL_UpdateTexture(texture, nullptr, rgba, width * 4) != 0) {
        log(LogLevel::Warning, "render", "SdlRenderer: cannot upload a %d x %d texture: %s", width, height,
            SDL_GetError());
        // The texture is not in m_textures yet, so the destructor would not find it.
        SDL_DestroyTexture(texture);
        return 0;
    }
    TextureId id = m_nextId++;
    m_textures[id] = texture;
    return id;
}

// An unknown id, or one already destroyed, is ignored.
void SdlRenderer::destroyTexture(TextureId texture) {
    auto it = m_textures.find(texture);
    if (it == m_textures.end()) return;
    SDL_DestroyTexture(it->second);
    m_textures.erase(it);
}

// Asked of SDL each time instead of being stored, so it follows a resized window.
int SdlRenderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return w;
}

int SdlRenderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return h;
}

// Only stores the fit and makes no SDL call; beginFrame applies it, so set it between frames.
void SdlRenderer::setFrameFit(const FrameFit* fit) {
    m_fitted = fit != nullptr;
    if (fit) m_fit = *fit;
    m_smooth = m_fitted && m_fit.scale != 1.0f;
}

// With scale 2 and an origin of 10 frame points, the viewport starts at pixel 20. Vertices are
// scaled and offset by SDL as well, so drawTriangles can pass frame points unchanged.
void SdlRenderer::applyFit() {
    SDL_RenderSetScale(m_renderer, m_fit.scale, m_fit.scale);
    // Given after the scale, in frame points: SDL multiplies it by the scale.
    SDL_Rect viewport{m_fit.originX, m_fit.originY, m_fit.frameWidth, m_fit.frameHeight};
    SDL_RenderSetViewport(m_renderer, &viewport);
}

// A null viewport means the whole output.
void SdlRenderer::clearFit() {
    SDL_RenderSetScale(m_renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(m_renderer, nullptr);
}

void SdlRenderer::beginFrame(Color4B clearColor) {
    // A scissor left over from a frame that ended early must not clip this one.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // Whatever viewport SDL kept from the window's last size goes, fitted or not.
    clearFit();
    if (!m_fitted) {
        SDL_SetRenderDrawColor(m_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(m_renderer);
        return;
    }
    // Clearing ignores the viewport: the bars first, then the frame's own background.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    applyFit();
    // With blending off the fill overwrites the black, alpha included, as a clear would; a
    // half-transparent background would otherwise be mixed with it.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    // A null rectangle fills the current viewport only, which leaves the bars black.
    SDL_RenderFillRect(m_renderer, nullptr);
}

void SdlRenderer::drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (!vertices || vertexCount <= 0 || !indices || indexCount <= 0) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture != 0) {
        auto it = m_textures.find(texture);
        if (it == m_textures.end()) {
            log(LogLevel::Warning, "render", "SdlRenderer: drawing with unknown texture %u",
                static_cast<unsigned>(texture));
            return;
        }
        sdlTexture = it->second;
        // Blend and scale mode are stored on the SDL texture, so they are set for each batch and
        // nothing is assumed from the last one.
        SDL_SetTextureBlendMode(sdlTexture, toSdl(blend));
        // One texel per pixel stays exact; a frame scaled to the window would show stairs.
        SDL_SetTextureScaleMode(sdlTexture, m_smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    } else {
        // Untextured geometry blends with the renderer's draw mode.
        SDL_SetRenderDrawBlendMode(m_renderer, toSdl(blend));
    }
    // For the software renderer, splitWideTriangles may write a replacement batch into m_split and
    // m_splitIndices. The local pointers and counts then refer to those members, which must stay
    // unchanged until the SDL call below returns. The scale is passed along because the vertices
    // are in frame points. Untextured batches skip this.
    if (sdlTexture && m_software) {
        int textureW = 0, textureH = 0;
        SDL_QueryTexture(sdlTexture, nullptr, nullptr, &textureW, &textureH);
        if (splitWideTriangles(vertices, vertexCount, indices, indexCount, textureW, textureH,
                               m_fitted ? m_fit.scale : 1.0f, m_split, m_splitIndices)) {
            vertices = m_split.data();
            vertexCount = static_cast<int>(m_split.size());
            indices = m_splitIndices.data();
            indexCount = static_cast<int>(m_splitIndices.size());
        }
    }
    const int stride = static_cast<int>(sizeof(Vertex));
    // SDL takes no texture coordinates when there is no texture.
    const float* uv = sdlTexture ? &vertices->u : nullptr;
    // Each pointer is to a field of the first vertex, and the stride of a whole Vertex leads to
    // the same field of the next.
    if (SDL_RenderGeometryRaw(m_renderer, sdlTexture, &vertices->x, stride,
                              reinterpret_cast<const SDL_Color*>(&vertices->color), stride, uv, stride,
                              vertexCount, indices, indexCount, static_cast<int>(sizeof(int))) != 0) {
        log(LogLevel::Warning, "render", "SdlRenderer: drawing %d triangles failed: %s", indexCount / 3,
            SDL_GetError());
    }
}

// Under a fit SDL scales the clip rectangle and counts it from the viewport, so it is given in
// frame points like the vertices. Null turns clipping off.
void SdlRenderer::setScissor(const ScissorRect* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    // A negative size (a rectangle turned inside out) clips everything away.
    SDL_Rect clip{rect->x, rect->y, rect->width > 0 ? rect->width : 0, rect->height > 0 ? rect->height : 0};
    SDL_RenderSetClipRect(m_renderer, &clip);
}

void SdlRenderer::endFrame() {
    // Must happen before presenting, after which SDL no longer guarantees what the back buffer
    // holds. A surface keeps its pixels, so it needs no copy.
    if (m_keepFrameCopy && !m_surface) readTarget(m_frameCopy, m_frameCopyWidth, m_frameCopyHeight);
    SDL_RenderPresent(m_renderer);
}

// A surface gives its present content, even in mid-frame. A window gives the last copy endFrame
// managed to take, and as that is copied out, it can be read repeatedly.
bool SdlRenderer::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (m_surface) return readTarget(rgba, width, height);
    if (m_frameCopy.empty()) {
        log(LogLevel::Warning, "render", "SdlRenderer: no frame kept to read (enable setKeepFrameCopy)");
        return false;
    }
    rgba = m_frameCopy;
    width = m_frameCopyWidth;
    height = m_frameCopyHeight;
    return true;
}

// Reads into a local buffer and hands it over only on success, so a failed read leaves the
// outputs, and thus an earlier m_frameCopy, as they were.
bool SdlRenderer::readTarget(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        log(LogLevel::Warning, "render", "SdlRenderer: cannot read pixels: %s", SDL_GetError());
        return false;
    }
    std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Reading goes through the viewport: widen it to the whole output for the read. The
    // rectangle is explicit because SDL's viewport can still be the window's previous, larger
    // size just after a fullscreen switch, and would overrun the buffer.
    clearFit();
    const SDL_Rect whole{0, 0, w, h};
    const int read = SDL_RenderReadPixels(m_renderer, &whole, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
    // Puts the fit back, also when the read failed, so that drawing after a read in mid-frame
    // still lands in the fitted rectangle.
    if (m_fitted) applyFit();
    if (read != 0) {
        log(LogLevel::Warning, "render", "SdlRenderer: cannot read pixels: %s", SDL_GetError());
        return false;
    }
    rgba = std::move(pixels);
    width = w;
    height = h;
    return true;
}

} // namespace engine
