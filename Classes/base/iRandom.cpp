/*
 * Draws numbers from the C library's process-wide 48-bit state through one lazily created object,
 * whose constructor seeds that state from the clock or the pinned seed.
 */
#include "iRandom.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <ctime>

iRandom* iRandom::m_instance = nullptr;

// Its destructor runs close() at program exit, which frees the instance.
static _iRandom s_iRandomHolder;

namespace {
bool g_pinned = false;
long g_pinnedSeed = 0;
} // namespace

iRandom::iRandom() {
    seedFromClock();
}

void iRandom::seedFromClock() {
    seed(g_pinned ? g_pinnedSeed : static_cast<long>(std::time(nullptr)));
}

void iRandom::pinSeed(long value) {
    g_pinned = true;
    g_pinnedSeed = value;
    // The pin is set first, so an instance created here already starts from it; an existing one is
    // restarted by this call.
    instance()->seed(value);
}

void iRandom::unpinSeed() {
    g_pinned = false;
}

bool iRandom::isSeedPinned() {
    return g_pinned;
}

iRandom* iRandom::instance() {
    if (!m_instance) m_instance = new iRandom();
    return m_instance;
}

void iRandom::close() {
    delete m_instance;
    m_instance = nullptr;
}

void iRandom::seed(long value) {
    srand48(value);
}

int iRandom::irand() {
    return static_cast<int>(lrand48());
}

int iRandom::irand(int min, int max) {
    // The span is taken in 64 bits: max - min of two ints can overflow an int.
    long long span = static_cast<long long>(max) - min;
    // A zero span would make the remainder below divide by zero.
    if (span == 0) return min;
    // With min 5 and max 2 the span is -3: a draw of 7 leaves 1 and gives 6.
    return static_cast<int>(min + irand() % span);
}

int iRandom::irand(int n) {
    if (n <= 0) {
        engine::log(engine::LogLevel::Warning, "random", "irand: the range %d is not positive", n);
        return 0;
    }
    return irand() % n;
}
