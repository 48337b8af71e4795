// The drawing surface the activity's GLSurfaceView would give the renderer thread: an EGL
// pbuffer on Mesa's software driver, made current on the calling thread by a small test library.
package brindlecast.androidtest;

final class EglSurface {
    private EglSurface() {}

    // False, with the reason on stderr, when no EGL display or context can be made.
    static native boolean create(int width, int height);
    static native void destroy();
    // The current drawable, top row first, one 0xAARRGGBB int per pixel.
    static native int[] readPixels(int width, int height);
}
