// The renderer's native side as the game library exports it; on a device these are called
// from the GL thread of the surface view.
package com.velto.game.brindlecast;

public final class BrindlecastRenderer {
    private BrindlecastRenderer() {}

    public static native void nativeSetPaths(String packagePath, String filesDir, String cacheDir);
    public static native void nativeInit(int width, int height);
    public static native void nativeRender(float seconds);
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeOnBackPressed();
    public static native void nativeTouchDown(int id, float x, float y);
    public static native void nativeTouchMove(int id, float x, float y);
    public static native void nativeTouchUp(int id, float x, float y);
    public static native void nativeTouchCancel(int id, float x, float y);
}
