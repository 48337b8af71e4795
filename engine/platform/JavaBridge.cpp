#include "engine/platform/JavaBridge.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaBridgeBackends.h"

#include <atomic>

namespace engine {
namespace detail = java_bridge_detail;

namespace {

// Set once from the library load hook, read from whichever thread calls Java.
std::atomic<void*> g_javaVM{nullptr};

// The arguments must match the signature in number, order and type: the JNI side packs them into
// jvalues without comparing the two.
bool callStaticVoid(const char* classPath, const char* method, const char* signature,
                    const detail::Arguments& arguments) {
    if (!classPath || !method) {
        log(LogLevel::Warning, "platform", "JavaBridge: call without a class or method name ignored");
        return false;
    }
#ifdef BRINDLECAST_HAVE_JNI
    // Loaded once into a local, so the null test and the call see the same pointer even if another
    // thread stores a different one in between.
    if (void* vm = g_javaVM.load())
        return detail::jniCallStaticVoid(vm, classPath, method, signature, arguments);
#endif
    // A failed JNI call has already returned false above, so it is never recorded here as a
    // success.
    return detail::standInCallStaticVoid(classPath, method, signature, arguments);
}

} // namespace

void JavaBridge::setJavaVM(void* vm) {
    g_javaVM.store(vm);
}

void* JavaBridge::getJavaVM() {
    return g_javaVM.load();
}

bool JavaBridge::isJniCompiledIn() {
#ifdef BRINDLECAST_HAVE_JNI
    return true;
#else
    return false;
#endif
}

void* JavaBridge::getEnv() {
#ifdef BRINDLECAST_HAVE_JNI
    if (void* vm = g_javaVM.load()) return detail::jniEnvFor(vm);
#endif
    return nullptr;
}

bool JavaBridge::getStaticMethodInfo([[maybe_unused]] MethodInfo& info, const char* classPath,
                                     const char* method, const char* signature) {
    if (!classPath || !method || !signature) {
        log(LogLevel::Warning, "platform",
            "JavaBridge: method lookup without a class, name or signature ignored");
        return false;
    }
#ifdef BRINDLECAST_HAVE_JNI
    if (void* vm = g_javaVM.load())
        return detail::jniGetStaticMethodInfo(vm, info, classPath, method, signature);
#endif
    log(LogLevel::Warning, "platform", "JavaBridge (no Java VM): cannot look up %s.%s %s", classPath, method,
        signature);
    return false;
}

bool JavaBridge::callStaticVoidMethod(const char* classPath, const char* method) {
    return callStaticVoid(classPath, method, "()V", {});
}

bool JavaBridge::callStaticVoidMethod(const char* classPath, const char* method, const std::string& text) {
    return callStaticVoid(classPath, method, "(Ljava/lang/String;)V", {text});
}

bool JavaBridge::callStaticVoidMethod(const char* classPath, const char* method, const std::string& text,
                                      int number) {
    // List order is parameter order: ("abc", 7) becomes a string variant, then an int variant,
    // matching String then I.
    return callStaticVoid(classPath, method, "(Ljava/lang/String;I)V", {text, number});
}

std::vector<JavaBridge::RecordedCall> JavaBridge::recordedCalls() {
    return detail::standInRecordedCalls();
}

void JavaBridge::clearRecordedCalls() {
    detail::standInClearRecordedCalls();
}

} // namespace engine
