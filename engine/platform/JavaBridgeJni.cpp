// The Java bridge through JNI. Compiled only when the JDK headers were found; the JVM itself is
// provided by the host process, so nothing here links against libjvm.
#ifdef BRINDLECAST_HAVE_JNI

#include "engine/base/Log.h"
#include "engine/platform/JavaBridgeBackends.h"
#include "engine/platform/JniStrings.h"

#include <jni.h>

namespace engine::java_bridge_detail {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

// Threads we attached ourselves must be detached before they end, or the VM keeps a dead thread
// and waits for it at shutdown. Threads the VM started (the Java main and GL threads) are left
// alone.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

JNIEnv* envFor(JavaVM* vm) {
    void* env = nullptr;
    const jint status = vm->GetEnv(&env, kJniVersion);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) {
        log(LogLevel::Warning, "platform", "JavaBridge: GetEnv failed (%d)", static_cast<int>(status));
        return nullptr;
    }
    JNIEnv* attached = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK || !attached) {
        log(LogLevel::Warning, "platform", "JavaBridge: cannot attach this thread to the Java VM");
        return nullptr;
    }
    t_attached.vm = vm;
    return attached;
}

// A failed lookup leaves NoClassDefFoundError or NoSuchMethodError pending; any JNI call made
// with it pending is undefined, so it must go before we return.
bool clearPending(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

bool lookUp(JNIEnv* env, JavaBridge::MethodInfo& info, const char* classPath, const char* method,
            const char* signature) {
    jclass cls = env->FindClass(classPath);
    const bool classThrew = clearPending(env);
    if (!cls || classThrew) {
        if (cls) env->DeleteLocalRef(cls);
        log(LogLevel::Warning, "platform", "JavaBridge: class %s not found", classPath);
        return false;
    }
    jmethodID id = env->GetStaticMethodID(cls, method, signature);
    const bool methodThrew = clearPending(env);
    if (!id || methodThrew) {
        env->DeleteLocalRef(cls);
        log(LogLevel::Warning, "platform", "JavaBridge: static method %s.%s %s not found", classPath, method,
            signature);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = id;
    return true;
}

} // namespace

void* jniEnvFor(void* vm) {
    return envFor(static_cast<JavaVM*>(vm));
}

bool jniGetStaticMethodInfo(void* vm, JavaBridge::MethodInfo& info, const char* classPath, const char* method,
                            const char* signature) {
    JNIEnv* env = envFor(static_cast<JavaVM*>(vm));
    return env && lookUp(env, info, classPath, method, signature);
}

bool jniCallStaticVoid(void* vm, const char* classPath, const char* method, const char* signature,
                       const Arguments& arguments) {
    JNIEnv* env = envFor(static_cast<JavaVM*>(vm));
    if (!env) return false;
    // Attached native threads have no Java frame to free local references at; keep ours in a
    // frame of their own so repeated calls from such a thread do not pile them up.
    if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + 4) != JNI_OK) {
        clearPending(env);
        log(LogLevel::Warning, "platform", "JavaBridge: out of local references calling %s.%s", classPath,
            method);
        return false;
    }
    bool ok = false;
    JavaBridge::MethodInfo info;
    if (lookUp(env, info, classPath, method, signature)) {
        std::vector<jvalue> values(arguments.size());
        ok = true;
        for (size_t i = 0; i < arguments.size() && ok; ++i) {
            if (const std::string* text = std::get_if<std::string>(&arguments[i])) {
                values[i].l = stringToJava(env, *text);
                const bool threw = clearPending(env);
                ok = values[i].l != nullptr && !threw;
            } else {
                values[i].i = std::get<int>(arguments[i]);
            }
        }
        if (ok) {
            env->CallStaticVoidMethodA(static_cast<jclass>(info.classID),
                                       static_cast<jmethodID>(info.methodID), values.data());
            if (clearPending(env)) {
                log(LogLevel::Warning, "platform", "JavaBridge: %s.%s threw; the exception was cleared",
                    classPath, method);
                ok = false;
            }
        } else {
            log(LogLevel::Warning, "platform", "JavaBridge: cannot convert the arguments for %s.%s",
                classPath, method);
        }
    }
    env->PopLocalFrame(nullptr);
    return ok;
}

} // namespace engine::java_bridge_detail

#endif
