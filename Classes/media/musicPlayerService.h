// The background music, played only while the player's music switch is on.
#pragma once

class musicPlayerService {
public:
    static musicPlayerService* instance();
    static void close();

    // Plays `file` (a resource name) when music is switched on; otherwise nothing. The four
    // floats are accepted for the callers' sake and have no effect.
    void playMusic(const char* file, bool loop, float = 0, float = 0.5f, float = 0, float = 0);

    // Straight to the audio engine, whatever the switch says.
    void setVolume(float volume);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying();
    void preloadMusic(const char* file);
    void loops(float) {}

private:
    musicPlayerService() = default;
    static musicPlayerService* m_instance;
};

class _musicPlayerService {
public:
    ~_musicPlayerService() { musicPlayerService::close(); }
};
