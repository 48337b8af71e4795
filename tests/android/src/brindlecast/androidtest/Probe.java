// What the test library's application noted down, read back from its native side.
package brindlecast.androidtest;

final class Probe {
    private Probe() {}

    static native int frames();
    static native float time();
    static native String touches();
    static native float windowWidth();
    static native void callOtherServices();
    static native int playSounds();
}
