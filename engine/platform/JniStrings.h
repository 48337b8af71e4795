// String conversion between the game's UTF-8 and Java strings, for code that talks JNI directly
// (the Android entry points, the bridge). Needs jni.h: include it only where JNI is available.
#pragma once

#include <jni.h>
#include <string>

namespace engine {

// Java to C++ through GetStringUTFChars, which yields *modified* UTF-8: identical to UTF-8 for
// text without U+0000 and without characters beyond U+FFFF; those come as C0 80 and as two
// three-byte surrogate halves. null gives "".
std::string stringFromJava(JNIEnv* env, jstring text);

// C++ to Java: decodes UTF-8 into UTF-16 (NewString, not NewStringUTF, so characters beyond
// U+FFFF and NUL survive); malformed bytes become U+FFFD. A local reference; nullptr only
// when the VM is out of memory (then an OutOfMemoryError is pending).
jstring stringToJava(JNIEnv* env, const std::string& text);

} // namespace engine
