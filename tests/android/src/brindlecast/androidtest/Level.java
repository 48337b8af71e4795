// The taps from the main menu into the first level, as a player makes them: play, the first
// level of the first world, the new zombie's card closed, the first wave called early.
package brindlecast.androidtest;

final class Level {
    private Level() {}

    static void enter() {
        GameFrames.tap(810, 250); // play: the first world's levels
        GameFrames.frames(90);
        GameFrames.tap(160, 220); // level 1
        GameFrames.frames(480);
        GameFrames.tap(480, 508); // OK on the new zombie's card
        GameFrames.frames(60);
        GameFrames.tap(930, 28); // the next wave, now
        GameFrames.frames(600);
    }
}
