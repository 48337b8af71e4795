// Internal seam between JavaBridge and its two implementations: JNI (compiled only with the JDK
// headers) and the recording stand-in. Not for game code.
#pragma once

#include "engine/platform/JavaBridge.h"

#include <vector>

namespace engine::java_bridge_detail {

using Arguments = std::vector<JavaBridge::Argument>;

// The JNI side; the caller guarantees vm is a live JavaVM*.
void* jniEnvFor(void* vm);
bool jniGetStaticMethodInfo(void* vm, JavaBridge::MethodInfo& info, const char* classPath, const char* method,
                            const char* signature);
bool jniCallStaticVoid(void* vm, const char* classPath, const char* method, const char* signature,
                       const Arguments& arguments);

// The stand-in: records and logs; always succeeds.
bool standInCallStaticVoid(const char* classPath, const char* method, const char* signature,
                           const Arguments& arguments);
std::vector<JavaBridge::RecordedCall> standInRecordedCalls();
void standInClearRecordedCalls();

} // namespace engine::java_bridge_detail
