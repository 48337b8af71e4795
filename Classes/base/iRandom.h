// The game's one random source: the C library's 48-bit generator, seeded once from the clock.
#pragma once

class iRandom {
public:
    // Created (and seeded with the current time in seconds) on first use.
    static iRandom* instance();
    static void close();

    // Restarts the sequence: tests and the autoplay tool replay a run from a fixed seed.
    void seed(long value);
    // Seeds from the clock, unless a seed is pinned: each level reseeds when its battlefield
    // is built, which must not undo a replay's seed.
    void seedFromClock();
    // Seeds now and makes every later seedFromClock (and a new instance) restart the same
    // sequence, for tests, the level runner and replays; survives close().
    static void pinSeed(long value);
    static void unpinSeed();
    static bool isSeedPinned();

    // One non-negative 31-bit draw.
    int irand();
    // A value in [min, max - 1]; max is exclusive. max == min gives min. For max < min the
    // remainder of the non-negative draw gives [min, min + (min - max) - 1].
    int irand(int min, int max);
    // A value in [0, n - 1]. n must be positive; otherwise 0 and a log line.
    int irand(int n);

private:
    iRandom();
    static iRandom* m_instance;
};

class _iRandom {
public:
    ~_iRandom() { iRandom::close(); }
};
