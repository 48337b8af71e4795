/*
 * Turns each audio command into a static Java method call through call(), which looks the method
 * up, converts the arguments and reports failure as -1. On this side it keeps only two music flags
 * and the set of effect ids handed out. Those let it skip calls that could have no effect, such as
 * pausing an unknown id, without crossing into Java.
 */
#include "engine/audio/java/JavaAudioEngine.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"

#ifdef BRINDLECAST_HAVE_JNI
#include "engine/platform/JniStrings.h"

#include <jni.h>
#endif

namespace engine {

// The signature drives the call, so it must agree with the arguments in number, order and type.
// For "(Ljava/lang/String;Z)I" the caller passes a string and a bool and gets the int back.
long long JavaAudioEngine::call(const char* method, const char* signature,
                                const std::vector<Argument>& arguments) {
#ifdef BRINDLECAST_HAVE_JNI
    JavaBridge::MethodInfo info;
    if (!JavaBridge::getStaticMethodInfo(info, kJavaClass, method, signature)) return -1;
    auto* env = static_cast<JNIEnv*>(info.env);
    auto* type = static_cast<jclass>(info.classID);
    auto* id = static_cast<jmethodID>(info.methodID);
    // JNI takes the arguments as an array of unions, so each one must fill the member that its
    // letter in the signature selects: l for a String, i for I, z for Z, f for F.
    std::vector<jvalue> values(arguments.size());
    std::vector<jstring> strings;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (const auto* text = std::get_if<std::string>(&arguments[i])) {
            strings.push_back(stringToJava(env, *text));
            values[i].l = strings.back();
        } else if (const auto* number = std::get_if<int>(&arguments[i])) {
            values[i].i = *number;
        } else if (const auto* flag = std::get_if<bool>(&arguments[i])) {
            values[i].z = *flag ? JNI_TRUE : JNI_FALSE;
        } else {
            values[i].f = std::get<float>(arguments[i]);
        }
    }
    long long result = 0;
    // The last character of a signature is its return type when that is a primitive or void: 'I'
    // from "(Ljava/lang/String;Z)I", 'V' from "()V".
    const char returns = std::string(signature).back();
    if (returns == 'I') {
        result = env->CallStaticIntMethodA(type, id, values.data());
    } else if (returns == 'Z') {
        result = env->CallStaticBooleanMethodA(type, id, values.data()) == JNI_TRUE ? 1 : 0;
    } else {
        env->CallStaticVoidMethodA(type, id, values.data());
    }
    // A pending Java exception has to be cleared before ordinary JNI calls are made again.
    // ExceptionDescribe needs it still pending, so it runs before ExceptionClear.
    if (env->ExceptionCheck()) {
        log(LogLevel::Warning, "audio", "JavaAudioEngine: %s.%s threw", kJavaClass, method);
        env->ExceptionDescribe();
        env->ExceptionClear();
        result = -1;
    }
    // Local references otherwise last until the native method returns to Java, so a long-running
    // native loop would pile them up with every sound played.
    for (jstring s : strings) env->DeleteLocalRef(s);
    env->DeleteLocalRef(type);
    return result;
#else
    (void)arguments;
    log(LogLevel::Warning, "audio", "JavaAudioEngine: built without JNI; %s%s not called", method, signature);
    return -1;
#endif
}

void JavaAudioEngine::preloadBackgroundMusic(const std::string& path) {
    call("preloadMusic", "(Ljava/lang/String;)V", {path});
}

void JavaAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    // A void method yields 0 on success and -1 on failure, so music counts as started only if Java
    // accepted the call.
    m_musicStarted = call("playMusic", "(Ljava/lang/String;Z)V", {path, loop}) == 0;
    m_musicPaused = false;
}

void JavaAudioEngine::stopBackgroundMusic(bool releaseData) {
    call("stopMusic", "(Z)V", {releaseData});
    m_musicStarted = false;
    m_musicPaused = false;
}

void JavaAudioEngine::pauseBackgroundMusic() {
    // Only music that was started and is not yet paused reaches Java, so a repeated pause costs
    // nothing.
    if (!m_musicStarted || m_musicPaused) return;
    call("pauseMusic", "()V");
    m_musicPaused = true;
}

void JavaAudioEngine::resumeBackgroundMusic() {
    if (!m_musicStarted || !m_musicPaused) return;
    call("resumeMusic", "()V");
    m_musicPaused = false;
}

bool JavaAudioEngine::isBackgroundMusicPlaying() const {
    // MediaPlayer knows when a track that does not loop has finished; we do not.
    return m_musicStarted && !m_musicPaused && call("isMusicPlaying", "()Z") == 1;
}

void JavaAudioEngine::applyMusicVolume(float volume) {
    call("setMusicVolume", "(F)V", {volume});
}

void JavaAudioEngine::preloadEffect(const std::string& path) {
    call("preloadEffect", "(Ljava/lang/String;)V", {path});
}

void JavaAudioEngine::unloadEffect(const std::string& path) {
    call("unloadEffect", "(Ljava/lang/String;)V", {path});
}

unsigned JavaAudioEngine::playEffect(const std::string& path, bool loop) {
    const long long stream = call("playEffect", "(Ljava/lang/String;Z)I", {path, loop});
    // Both a failed call (-1) and a stream id of 0 become 0, the "nothing started" answer, and
    // neither enters the live set.
    if (stream <= 0) return 0;
    const auto id = static_cast<unsigned>(stream);
    m_liveEffects.insert(id);
    return id;
}

void JavaAudioEngine::stopEffect(unsigned id) {
    // Erasing first makes a second stop of the same id return here.
    if (m_liveEffects.erase(id) == 0) return;
    call("stopEffect", "(I)V", {static_cast<int>(id)});
}

void JavaAudioEngine::pauseEffect(unsigned id) {
    if (m_liveEffects.count(id)) call("pauseEffect", "(I)V", {static_cast<int>(id)});
}

void JavaAudioEngine::resumeEffect(unsigned id) {
    if (m_liveEffects.count(id)) call("resumeEffect", "(I)V", {static_cast<int>(id)});
}

// The ids stay in m_liveEffects, so each effect can still be resumed or stopped by itself.
void JavaAudioEngine::pauseAllEffects() {
    call("pauseAllEffects", "()V");
}

void JavaAudioEngine::resumeAllEffects() {
    call("resumeAllEffects", "()V");
}

void JavaAudioEngine::stopAllEffects() {
    call("stopAllEffects", "()V");
    m_liveEffects.clear();
}

void JavaAudioEngine::applyEffectsVolume(float volume) {
    call("setEffectsVolume", "(F)V", {volume});
}

// The local state is cleared whether or not Java could be reached, so old ids are ignored from
// here on.
void JavaAudioEngine::end() {
    call("end", "()V");
    m_musicStarted = false;
    m_musicPaused = false;
    m_liveEffects.clear();
}

} // namespace engine
