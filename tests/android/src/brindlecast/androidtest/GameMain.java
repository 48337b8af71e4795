// Loads the real game library (its path is the only argument), starts it the way the
// renderer does and runs six seconds of frames: the splash signs in to the game service once
// and hands over to the main menu without the library falling over.
package brindlecast.androidtest;

import com.velto.game.brindlecast.Brindlecast;
import com.velto.game.brindlecast.BrindlecastRenderer;

public final class GameMain {
    public static void main(String[] args) {
        if (args.length != 1) {
            System.err.println("usage: GameMain /absolute/path/to/libbrindlecast.so");
            System.exit(1);
        }
        System.load(args[0]);
        BrindlecastRenderer.nativeInit(960, 640);
        for (int frame = 0; frame < 360; frame++) BrindlecastRenderer.nativeRender(1.0f / 60.0f);
        BrindlecastRenderer.nativeTouchDown(1, 480, 250);
        BrindlecastRenderer.nativeTouchUp(1, 480, 250);
        for (int frame = 0; frame < 10; frame++) BrindlecastRenderer.nativeRender(1.0f / 60.0f);
        synchronized (Brindlecast.class) {
            if (Brindlecast.signIns != 1) {
                System.out.println("FAIL: the splash signed in " + Brindlecast.signIns + " times");
                System.exit(1);
            }
        }
        System.out.println("the game started and signed in once");
    }
}
