/*
 * Opens an EGL display, builds a pbuffer surface and an OpenGL ES 2 context on it, and leaves that
 * context current on the calling thread. Each step of creation needs the handles of the one
 * before, and a failing step puts its reason in `why` and returns null. The object then owns
 * surface and context until its destructor releases them, while the display is only borrowed.
 */
#include "EglPbufferContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <cstdio>

namespace {

EGLDisplay openDisplay() {
    // Surfaceless first: it needs neither X nor a GPU. Terminating a display is left to
    // process exit, since another context in the same process may share it.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // Having the entry point does not prove that the surfaceless platform works, so the display
    // and its initialisation are both tested before falling through to the default display.
    if (getPlatformDisplay) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

std::string eglFailure(const char* what) {
    char text[96];
    // eglGetError returns the status of this thread's latest EGL call and resets it, so this has
    // to run before any other EGL call.
    std::snprintf(text, sizeof text, "%s failed (EGL error 0x%04x)", what,
                  static_cast<unsigned>(eglGetError()));
    return text;
}

} // namespace

std::unique_ptr<EglPbufferContext> EglPbufferContext::create(int width, int height, std::string& why) {
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY) {
        why = "no EGL display (install libegl-mesa0 and libgl1-mesa-dri)";
        return nullptr;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, leaving the count at 0, so both results
    // are tested.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        why = "no EGL config with an RGBA8 pbuffer for OpenGL ES 2";
        return nullptr;
    }
    // The bound API is per-thread state that decides which kind of context eglCreateContext makes,
    // so it must be set first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        why = eglFailure("eglBindAPI(EGL_OPENGL_ES_API)");
        return nullptr;
    }
    // From here an early return runs the destructor on a half-built object. It skips handles that
    // are still null, and `why` is filled before its EGL calls can replace the error code.
    std::unique_ptr<EglPbufferContext> result(new EglPbufferContext());
    result->m_display = display;
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    result->m_surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (result->m_surface == EGL_NO_SURFACE) {
        why = eglFailure("eglCreatePbufferSurface");
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    result->m_context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (result->m_context == EGL_NO_CONTEXT) {
        why = eglFailure("eglCreateContext");
        return nullptr;
    }
    if (!result->makeCurrent()) {
        why = eglFailure("eglMakeCurrent");
        return nullptr;
    }
    return result;
}

EglPbufferContext::~EglPbufferContext() {
    if (!m_display) return;
    // A context that is still current would outlive eglDestroyContext, so it is released first;
    // another context current on this thread is left in place.
    if (eglGetCurrentContext() == m_context)
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context) eglDestroyContext(m_display, m_context);
    if (m_surface) eglDestroySurface(m_display, m_surface);
}

bool EglPbufferContext::makeCurrent() {
    return eglMakeCurrent(m_display, m_surface, m_surface, m_context) == EGL_TRUE;
}

std::string EglPbufferContext::driverName() {
    // glGetString returns null when no context is current, hence the fallback.
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}
