// The natives of brindlecast.androidtest.EglSurface: a pbuffer context made current on the
// Java thread that calls create, as GLSurfaceView does for its renderer thread.
#include "EglPbufferContext.h"

#include <GLES2/gl2.h>
#include <cstdio>
#include <jni.h>
#include <memory>
#include <vector>

namespace {
// One context at a time, held for the whole process: create replaces it and destroy frees it, and
// destroy with none held does nothing.
std::unique_ptr<EglPbufferContext> g_context;
}

extern "C" {

JNIEXPORT jboolean JNICALL Java_brindlecast_androidtest_EglSurface_create(JNIEnv*, jclass, jint width,
                                                                          jint height) {
    std::string why;
    // The assignment drops any earlier context even when creation fails, so afterwards g_context
    // alone tells success from failure.
    g_context = EglPbufferContext::create(width, height, why);
    if (!g_context) std::fprintf(stderr, "no OpenGL ES context: %s\n", why.c_str());
    return g_context ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_brindlecast_androidtest_EglSurface_destroy(JNIEnv*, jclass) {
    g_context.reset();
}

JNIEXPORT jintArray JNICALL Java_brindlecast_androidtest_EglSurface_readPixels(JNIEnv* env, jclass,
                                                                               jint width, jint height) {
    // Checked before the casts below, where a negative size would turn into a huge size_t.
    if (width <= 0 || height <= 0) return nullptr;
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<jint> argb(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (jint y = 0; y < height; ++y) {
        for (jint x = 0; x < width; ++x) {
            // GL's rows start at the bottom.
            const unsigned char* p = &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
            // Packs GL's byte order R, G, B, A into the ARGB int of Android's colours: the bytes
            // FF 00 00 FF, opaque red, become 0xFFFF0000.
            const auto value = (static_cast<unsigned>(p[3]) << 24) | (static_cast<unsigned>(p[0]) << 16) |
                               (static_cast<unsigned>(p[1]) << 8) | p[2];
            argb[static_cast<size_t>(y) * width + x] = static_cast<jint>(value);
        }
    }
    jintArray result = env->NewIntArray(static_cast<jsize>(argb.size()));
    // NewIntArray gives null with an OutOfMemoryError pending; the null is returned as it is and
    // Java sees the exception.
    if (result) env->SetIntArrayRegion(result, 0, static_cast<jsize>(argb.size()), argb.data());
    return result;
}

} // extern "C"
