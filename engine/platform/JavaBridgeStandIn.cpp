// The Java bridge without a VM: every call is kept for tests and logged for people.
#include "engine/base/Log.h"
#include "engine/platform/JavaBridgeBackends.h"

#include <mutex>
#include <string>

namespace engine::java_bridge_detail {
namespace {

// The mutex covers every access to calls: recording, copying out and clearing each take it first.
struct Recorder {
    std::mutex mutex;
    std::vector<JavaBridge::RecordedCall> calls;
};

Recorder& recorder() {
    static Recorder* instance = new Recorder(); // never destroyed: calls may come during exit
    return *instance;
}

// Renders the arguments for the log line, so the string "a" and the int 3 become "a", 3. Even an
// empty string adds its two quotes, so a non-empty text reliably means a separator is due.
std::string describe(const Arguments& arguments) {
    std::string text;
    for (const JavaBridge::Argument& argument : arguments) {
        if (!text.empty()) text += ", ";
        if (const std::string* s = std::get_if<std::string>(&argument)) {
            text += '"' + *s + '"';
        } else {
            text += std::to_string(std::get<int>(argument));
        }
    }
    return text;
}

} // namespace

// Reports success although no Java code ran. The call is copied and logged before the mutex is
// taken, so the lock is held just for the append.
bool standInCallStaticVoid(const char* classPath, const char* method, const char* signature,
                           const Arguments& arguments) {
    JavaBridge::RecordedCall call{classPath, method, signature, arguments};
    log(LogLevel::Warning, "platform", "JavaBridge (no Java VM): %s.%s %s [%s]", classPath, method, signature,
        describe(arguments).c_str());
    Recorder& r = recorder();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.calls.push_back(std::move(call));
    return true;
}

std::vector<JavaBridge::RecordedCall> standInRecordedCalls() {
    Recorder& r = recorder();
    std::lock_guard<std::mutex> lock(r.mutex);
    // The copy is made before the lock is released.
    return r.calls;
}

void standInClearRecordedCalls() {
    Recorder& r = recorder();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.calls.clear();
}

} // namespace engine::java_bridge_detail
