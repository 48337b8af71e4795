// A headless OpenGL ES 2 context for tests: an EGL pbuffer on Mesa's surfaceless platform
// (llvmpipe here, no display needed), or the default display when that platform is missing.
#pragma once

#include <memory>
#include <string>

class EglPbufferContext {
public:
    // Made current on the calling thread. nullptr with the reason in `why` when no EGL display,
    // ES 2 config or context can be made.
    static std::unique_ptr<EglPbufferContext> create(int width, int height, std::string& why);
    ~EglPbufferContext();
    EglPbufferContext(const EglPbufferContext&) = delete;
    EglPbufferContext& operator=(const EglPbufferContext&) = delete;

    bool makeCurrent();
    // The GL driver's name, for logs ("llvmpipe (LLVM 15.0.6, 256 bits)").
    static std::string driverName();

private:
    EglPbufferContext() = default;

    void* m_display = nullptr;
    void* m_surface = nullptr;
    void* m_context = nullptr;
};
