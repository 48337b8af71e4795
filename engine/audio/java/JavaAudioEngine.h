// The Android sound back end: music and effects are played by the activity's Java class
// com.velto.game.brindlecast.BrindlecastAudio (MediaPlayer for the one music track, SoundPool
// for effects), called through JavaBridge's method lookup on the renderer's thread. Its method
// table is in docs/android.md.
//
// Paths go to Java as the game names them ("sounds/shot.mp3"); the Java class opens them among
// the package's assets. Effect ids are SoundPool stream ids (never 0). SoundPool does not say
// when a one-shot ends, so an id stays live until stopped, as in the null engine.
// Without a Java VM (or without JNI in the build) every call fails quietly: nothing plays.
#pragma once

#include "engine/audio/AudioEngine.h"

#include <set>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class JavaAudioEngine : public AudioEngine {
public:
    static constexpr const char* kJavaClass = "com/velto/game/brindlecast/BrindlecastAudio";

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData = false) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop = false) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

    void end() override;

    // One argument of a Java call, in the order of the signature.
    using Argument = std::variant<std::string, int, bool, float>;

protected:
    void applyMusicVolume(float volume) override;
    void applyEffectsVolume(float volume) override;

private:
    // Calls a static method returning void, int or boolean ("…V", "…I", "…Z"); the result
    // (0 for void), or -1 when the call could not be made or threw (logged, cleared).
    static long long call(const char* method, const char* signature,
                          const std::vector<Argument>& arguments = {});

    bool m_musicStarted = false;
    bool m_musicPaused = false;
    std::set<unsigned> m_liveEffects;
};

} // namespace engine
