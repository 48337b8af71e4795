// Calls from the game into static Java methods of the Android activity (achievements, store
// pages). With a Java VM stored by the library load hook the calls go through JNI; without one
// (the desktop, tests) a stand-in records each call and logs it, so the game's paths still run.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

class JavaBridge {
public:
    // Raw JNI handles, typed as void* so this header compiles without jni.h (the desktop has
    // no JDK, and jni.h spells JavaVM differently on Android and OpenJDK). Cast them to
    // JNIEnv*, jclass and jmethodID. classID is a local reference: DeleteLocalRef it when done.
    struct MethodInfo {
        void* env = nullptr;
        void* classID = nullptr;
        void* methodID = nullptr;
    };

    // One argument of a recorded call, in the order of the signature.
    using Argument = std::variant<std::string, int>;

    struct RecordedCall {
        std::string classPath; // "com/example/Foo"
        std::string method;
        std::string signature; // JNI form, "(Ljava/lang/String;I)V"
        std::vector<Argument> arguments;
        bool operator==(const RecordedCall&) const = default;
    };

    // Stores the VM for every later call; pass a JavaVM* from JNI_OnLoad. nullptr goes back to
    // the stand-in. The VM outlives the library, so it is never released.
    static void setJavaVM(void* vm);
    static void* getJavaVM();
    // True when this build has the JNI implementation (the JDK headers were found); calls use
    // it only once a VM is stored.
    static bool isJniCompiledIn();

    // The JNIEnv of the calling thread, attaching the thread to the VM when it is not yet
    // attached (it is detached again when the thread ends). nullptr without a VM.
    static void* getEnv();

    // Looks up a static method on the calling thread. On failure (no VM, unknown class, method
    // or signature) returns false and leaves info untouched, with no Java exception pending.
    // The stand-in cannot produce real handles, so without a VM this is always false (logged).
    static bool getStaticMethodInfo(MethodInfo& info, const char* classPath, const char* method,
                                    const char* signature);

    // Calls a static void method: "()V", "(Ljava/lang/String;)V" and "(Ljava/lang/String;I)V".
    // Strings are UTF-8 (bytes that are not become U+FFFD). With a VM: false when the lookup
    // fails or the method throws (the exception is logged and cleared). Without a VM: the
    // call is recorded and logged and reports true, so the desktop behaves like a device on
    // which the call succeeded.
    static bool callStaticVoidMethod(const char* classPath, const char* method);
    static bool callStaticVoidMethod(const char* classPath, const char* method, const std::string& text);
    static bool callStaticVoidMethod(const char* classPath, const char* method, const std::string& text,
                                     int number);

    // What the stand-in recorded, oldest first (calls made with a VM are not recorded).
    static std::vector<RecordedCall> recordedCalls();
    static void clearRecordedCalls();
};

} // namespace engine
