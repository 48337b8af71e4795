// The native methods the Java side calls: the library load hook, and the renderer's
// (com.velto.game.brindlecast.BrindlecastRenderer) static natives, all on its thread.
#include "AndroidRuntime.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JniStrings.h"

#include <jni.h>

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::JavaBridge::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

// static native void nativeSetPaths(String packagePath, String filesDir, String cacheDir): where
// the resources and saves are; called before the first nativeInit.
JNIEXPORT void JNICALL Java_com_velto_game_brindlecast_BrindlecastRenderer_nativeSetPaths(JNIEnv* env, jclass,
                                                                                          jstring packagePath,
                                                                                          jstring filesDir,
                                                                                          jstring cacheDir) {
    AndroidRuntime::instance().setPaths(engine::stringFromJava(env, packagePath),
                                        engine::stringFromJava(env, filesDir),
                                        engine::stringFromJava(env, cacheDir));
}

// static native void nativeInit(int width, int height): the drawing surface exists (again).
JNIEXPORT void JNICALL Java_com_velto_game_brindlecast_BrindlecastRenderer_nativeInit(JNIEnv*, jclass,
                                                                                      jint width,
                                                                                      jint height) {
    AndroidRuntime::instance().start(width, height);
}

// static native void nativeRender(float seconds): one frame.
JNIEXPORT void JNICALL Java_com_velto_game_brindlecast_BrindlecastRenderer_nativeRender(JNIEnv*, jclass,
                                                                                        jfloat seconds) {
    AndroidRuntime::instance().renderFrame(seconds);
}

// static native void nativeOnPause() / nativeOnResume(): the activity is hidden / shown again.
JNIEXPORT void JNICALL Java_com_velto_game_brindlecast_BrindlecastRenderer_nativeOnPause(JNIEnv*, jclass) {
    AndroidRuntime::instance().enterBackground();
}

JNIEXPORT void JNICALL Java_com_velto_game_brindlecast_BrindlecastRenderer_nativeOnResume(JNIEnv*, jclass) {
    AndroidRuntime::instance().enterForeground();
}

// static native void nativeOnBackPressed(): the back key, forwarded by the activity to this
// thread like the touches. Nothing before the engine has started.
JNIEXPORT void JNICALL Java_com_velto_game_brindlecast_BrindlecastRenderer_nativeOnBackPressed(JNIEnv*,
                                                                                               jclass) {
    if (!AndroidRuntime::instance().isStarted()) return;
    if (engine::Application* application = engine::Application::instance())
        application->applicationBackPressed();
}

// static native void nativeTouchDown/Move/Up/Cancel(int id, float x, float y): one pointer,
// in view coordinates.
JNIEXPORT void JNICALL Java_com_velto_game_brindlecast_BrindlecastRenderer_nativeTouchDown(JNIEnv*, jclass,
                                                                                           jint id, jfloat x,
                                                                                           jfloat y) {
    AndroidRuntime::instance().touchDown(id, x, y);
}

JNIEXPORT void JNICALL Java_com_velto_game_brindlecast_BrindlecastRenderer_nativeTouchMove(JNIEnv*, jclass,
                                                                                           jint id, jfloat x,
                                                                                           jfloat y) {
    AndroidRuntime::instance().touchMove(id, x, y);
}

JNIEXPORT void JNICALL Java_com_velto_game_brindlecast_BrindlecastRenderer_nativeTouchUp(JNIEnv*, jclass,
                                                                                         jint id, jfloat x,
                                                                                         jfloat y) {
    AndroidRuntime::instance().touchUp(id, x, y);
}

JNIEXPORT void JNICALL Java_com_velto_game_brindlecast_BrindlecastRenderer_nativeTouchCancel(JNIEnv*, jclass,
                                                                                             jint id,
                                                                                             jfloat x,
                                                                                             jfloat y) {
    AndroidRuntime::instance().touchCancel(id, x, y);
}

} // extern "C"
