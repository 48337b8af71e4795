// The GLSurfaceView's renderer: its thread owns the OpenGL ES context the native library draws
// into. A surface made again (after the activity was hidden) comes with a new context; the
// library notices and uploads its textures again.
package com.velto.game.brindlecast;

import android.content.Context;
import android.opengl.GLSurfaceView;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

public final class BrindlecastRenderer implements GLSurfaceView.Renderer {
    private final Context context;
    private long lastFrame;

    public BrindlecastRenderer(Context context) {
        this.context = context.getApplicationContext();
    }

    @Override
    public void onSurfaceCreated(GL10 unused, EGLConfig config) {
        nativeSetPaths(context.getApplicationInfo().sourceDir, context.getFilesDir().getAbsolutePath(),
                       context.getCacheDir().getAbsolutePath());
    }

    @Override
    public void onSurfaceChanged(GL10 unused, int width, int height) {
        nativeInit(width, height);
        lastFrame = System.nanoTime();
    }

    @Override
    public void onDrawFrame(GL10 unused) {
        long now = System.nanoTime();
        nativeRender((now - lastFrame) / 1e9f);
        lastFrame = now;
    }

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
