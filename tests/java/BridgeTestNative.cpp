// The native half of the Java bridge test: stores the VM at load like the game library does,
// then drives JavaBridge against the Receiver class and reports every surprise to Java.
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JniStrings.h"

#include <jni.h>
#include <string>
#include <thread>

using engine::JavaBridge;

namespace {

// JNI class lookup takes slashes between the package parts, not dots.
constexpr const char* kReceiver = "brindlecast/bridgetest/Receiver";

// Collects failures instead of stopping at the first, one line each, so a single run reports them
// all. An empty text means success.
class Problems {
public:
    explicit Problems(JNIEnv* env) : m_env(env) {}

    void expect(bool condition, const std::string& what) {
        if (!condition) add(what);
    }
    // A failed lookup must not leave its NoSuchMethodError behind for the caller.
    void expectNoPendingException(const std::string& after) {
        // JNI allows very few calls while an exception is pending, so it is cleared here to let
        // the checks that follow run.
        if (m_env->ExceptionCheck()) {
            m_env->ExceptionClear();
            add("exception left pending after " + after);
        }
    }
    const std::string& text() const { return m_text; }

private:
    void add(const std::string& what) { m_text += what + "\n"; }
    JNIEnv* m_env;
    std::string m_text;
};

} // namespace

// The VM calls this while loading the library, before any native method can run, so the bridge has
// its VM by the time runBridge starts.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JavaBridge::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

// The exported name is how the VM finds the method: runBridge in class Main of package
// brindlecast.bridgetest. The jclass parameter makes it a static one.
extern "C" JNIEXPORT jstring JNICALL Java_brindlecast_bridgetest_Main_runBridge(JNIEnv* env, jclass,
                                                                                jstring text) {
    Problems problems(env);
    problems.expect(JavaBridge::isJniCompiledIn(), "engine built without JNI");
    problems.expect(JavaBridge::getJavaVM() != nullptr, "JNI_OnLoad did not store the VM");
    // A JNIEnv belongs to one thread. This thread is already attached, so the bridge must find the
    // same pointer.
    problems.expect(JavaBridge::getEnv() == env, "getEnv differs from the native method's env");

    const std::string received = engine::stringFromJava(env, text);
    // The expected bytes include UTF-8 sequences of three and two bytes, so a conversion that only
    // copes with ASCII fails here.
    problems.expect(received == "Zombie \xE2\x80\x93 \xC3\x9C",
                    "Java string arrived as \"" + received + "\"");

    problems.expect(JavaBridge::callStaticVoidMethod(kReceiver, "ping"), "ping()V failed");
    // Sends the converted text back to Java next to an int, which tests mixed arguments and the
    // string's return trip.
    problems.expect(JavaBridge::callStaticVoidMethod(kReceiver, "report", received, 42), "report failed");
    // The link ends in a four-byte UTF-8 sequence. JNI's own modified UTF-8 has no such form and
    // uses a surrogate pair, so the bytes can not be passed on as they are.
    problems.expect(
        JavaBridge::callStaticVoidMethod(kReceiver, "open", "store://brindlecast/\xF0\x9F\xA7\x9F"),
        "open failed");

    JavaBridge::MethodInfo info;
    if (JavaBridge::getStaticMethodInfo(info, kReceiver, "ping", "()V")) {
        problems.expect(info.env == env, "lookup returned another env");
        env->CallStaticVoidMethod(static_cast<jclass>(info.classID), static_cast<jmethodID>(info.methodID));
        // The lookup hands over a local reference to the class, which the caller has to delete
        // after the call.
        env->DeleteLocalRef(static_cast<jclass>(info.classID));
        problems.expectNoPendingException("calling a looked-up method");
    } else {
        problems.expect(false, "lookup of ping()V failed");
    }

    struct Failure {
        const char* classPath;
        const char* method;
        const char* what;
    };
    // Each row breaks at a different step: finding the method, finding the class, or running the
    // Java code. All must return false and leave no exception behind.
    const Failure failures[] = {
        {kReceiver, "noSuchMethod", "a missing method"},
        {"brindlecast/bridgetest/NoSuchClass", "ping", "a missing class"},
        {kReceiver, "explode", "a method that throws"},
    };
    for (const Failure& f : failures) {
        problems.expect(!JavaBridge::callStaticVoidMethod(f.classPath, f.method),
                        std::string("calling ") + f.what + " reported success");
        problems.expectNoPendingException(std::string("calling ") + f.what);
    }

    // A fresh object is needed, because info still holds the values of the successful lookup. ping
    // exists as ()V, so only the signature is wrong here.
    JavaBridge::MethodInfo untouched;
    problems.expect(!JavaBridge::getStaticMethodInfo(untouched, kReceiver, "ping", "(I)V"),
                    "lookup with a wrong signature succeeded");
    problems.expect(!untouched.env && !untouched.classID && !untouched.methodID,
                    "failed lookup filled the info");
    problems.expectNoPendingException("a lookup with a wrong signature");

    // A thread the VM has never seen: the bridge must attach it (and detach it as it ends).
    bool threadCallOk = false;
    std::thread worker(
        [&threadCallOk] { threadCallOk = JavaBridge::callStaticVoidMethod(kReceiver, "ping"); });
    // The join has to come before the flag is read: it ends the worker's write, so a plain bool is
    // enough.
    worker.join();
    problems.expect(threadCallOk, "ping from a native thread failed");

    return engine::stringToJava(env, problems.text());
}
