// Loads the entry point test library (its path is the only argument) and drives it the way
// the activity and its renderer do: surface created (twice), frames, a touch, background and
// foreground. Checks what reached the activity class and what the native side saw.
package brindlecast.androidtest;

import com.velto.game.brindlecast.Brindlecast;
import com.velto.game.brindlecast.BrindlecastAudio;
import com.velto.game.brindlecast.BrindlecastRenderer;
import java.util.ArrayList;
import java.util.List;

public final class Main {
    private static final List<String> failures = new ArrayList<>();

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

        // Before any surface nothing runs.
        BrindlecastRenderer.nativeRender(1.0f / 60.0f);
        BrindlecastRenderer.nativeTouchDown(3, 1, 1);
        expectEqual(0, Brindlecast.signIns, "sign-ins before the surface exists");

        BrindlecastRenderer.nativeInit(800, 480);
        expectEqual(1, Brindlecast.signIns, "sign-ins after the first native-init");
        BrindlecastRenderer.nativeInit(1024, 768);
        expectEqual(1, Brindlecast.signIns, "sign-ins after a second native-init");
        expectEqual(800.0f, Probe.windowWidth(), "window width kept from the first surface");

        for (int i = 0; i < 3; i++) BrindlecastRenderer.nativeRender(0.25f);
        expectEqual(3, Probe.frames(), "frames reaching the scene");
        expectEqual(0.75f, Probe.time(), "frame time reaching the scene");

        BrindlecastRenderer.nativeTouchDown(7, 100, 200);
        BrindlecastRenderer.nativeTouchMove(7, 110, 210);
        BrindlecastRenderer.nativeTouchUp(7, 120, 220);
        BrindlecastRenderer.nativeTouchUp(7, 130, 230); // already up: ignored
        BrindlecastRenderer.nativeTouchMove(8, 1, 1); // never down: ignored
        expectEqual("begin 100,200;moved 110,210;end 120,220;", Probe.touches(), "touches reaching the layer");

        BrindlecastRenderer.nativeOnPause();
        BrindlecastRenderer.nativeRender(0.25f);
        expectEqual(3, Probe.frames(), "frames while in the background");
        BrindlecastRenderer.nativeOnResume();
        expectEqual(2, Brindlecast.signIns, "sign-ins after coming back");
        BrindlecastRenderer.nativeRender(0.25f);
        expectEqual(4, Probe.frames(), "frames after coming back");

        Probe.callOtherServices();
        synchronized (Brindlecast.class) {
            expectEqual(1, Brindlecast.achievementScreens, "achievement screens");
            expectEqual(1, Brindlecast.achievementUpdates, "achievement updates");
            expectEqual("zombie-slayer \u2620", Brindlecast.updatedId, "achievement id");
            expectEqual(100, Brindlecast.updatedValue, "achievement value");
            expectEqual(1, Brindlecast.marketLaunches, "store pages");
        }

        // The audio class's calls, as the runtime's audio engine makes them.
        BrindlecastAudio.takeCalls();
        int effect = Probe.playSounds();
        expectEqual(1, effect, "the effect's id is the stream the Java side gave");
        expectEqual(List.of("playMusic music/menu.mp3 loop", "stopMusic", "playEffect sounds/click.wav -> 1",
                            "pauseEffect 1", "resumeEffect 1", "stopEffect 1", "setEffectsVolume 1.0"),
                    BrindlecastAudio.takeCalls(), "audio calls reaching Java");

        if (!failures.isEmpty()) {
            for (String failure : failures) System.err.println("FAIL: " + failure);
            System.exit(1);
        }
        System.out.println("Java entry points: all checks passed");
    }
}
