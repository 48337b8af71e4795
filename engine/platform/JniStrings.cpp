// Compiled only when the JDK headers were found.
#ifdef BRINDLECAST_HAVE_JNI

#include "engine/platform/JniStrings.h"

#include "engine/platform/Utf16.h"

#include <climits>

namespace engine {

std::string stringFromJava(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {}; // out of memory; the VM has an exception pending for the caller
    std::string result(chars, static_cast<size_t>(env->GetStringUTFLength(text)));
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

jstring stringToJava(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    std::u16string utf16 = utf8ToUtf16(text);
    if (utf16.size() > static_cast<size_t>(INT_MAX)) utf16.resize(INT_MAX);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
}

} // namespace engine

#endif
