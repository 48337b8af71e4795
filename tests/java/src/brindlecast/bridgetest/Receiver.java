// Static methods the native side calls through JavaBridge; they keep what they received.
package brindlecast.bridgetest;

final class Receiver {
    static int pings;
    static int reports;
    static String reportedText;
    static int reportedNumber;
    static int opens;
    static String openedText;

    private Receiver() {}

    // synchronized: one of the calls comes from a native thread the bridge attaches itself.
    static synchronized void ping() {
        pings++;
    }

    static synchronized void report(String text, int number) {
        reports++;
        reportedText = text;
        reportedNumber = number;
    }

    static synchronized void open(String text) {
        opens++;
        openedText = text;
    }

    static void explode() {
        throw new IllegalStateException("thrown on purpose; the bridge must clear it");
    }
}
