// Loads the test library (its path is the only argument), lets its native side drive JavaBridge
// and checks what arrived here. A clean return means success: returning (rather than exiting)
// also makes the VM wait for every thread still attached, so a thread the bridge forgot to
// detach hangs the test instead of passing silently.
package brindlecast.bridgetest;

import java.util.ArrayList;
import java.util.List;

public final class Main {
    // Returns the native side's problems, one per line; "" when there were none.
    static native String runBridge(String text);

    private static final List<String> failures = new ArrayList<>();

    private static void expect(boolean condition, String what) {
        if (!condition) failures.add(what);
    }

    private static void expectEqual(Object expected, Object actual, String what) {
        if (expected == null ? actual != null : !expected.equals(actual)) {
            failures.add(what + ": expected <" + expected + "> but got <" + actual + ">");
        }
    }

    public static void main(String[] args) {
        if (args.length != 1) {
            System.err.println("usage: Main /absolute/path/to/library.so");
            System.exit(1);
        }
        System.load(args[0]);

        String text = "Zombie \u2013 \u00dc";
        String problems = runBridge(text);
        expectEqual("", problems, "native side");

        synchronized (Receiver.class) {
            // One plain call, one through a looked-up method, one from an attached native thread.
            expectEqual(3, Receiver.pings, "ping calls");
            expectEqual(1, Receiver.reports, "report calls");
            expectEqual(text, Receiver.reportedText, "report text after a round trip");
            expectEqual(42, Receiver.reportedNumber, "report number");
            expectEqual(1, Receiver.opens, "open calls");
            expectEqual("store://brindlecast/\uD83E\uDDDF", Receiver.openedText,
                    "text beyond U+FFFF from C++");
        }

        if (!failures.isEmpty()) {
            for (String failure : failures) System.err.println("FAIL: " + failure);
            System.exit(1);
        }
        System.out.println("Java bridge: all checks passed");
    }
}
