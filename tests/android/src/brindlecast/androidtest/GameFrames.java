// The real game library drawing with OpenGL ES inside a JVM, as on a phone: the resources are
// zipped the way the package holds them, a renderer thread gets an EGL context (Mesa's
// software driver) and calls nativeSetPaths, nativeInit and nativeRender. The main menu's
// frame is read back and saved, the surface is lost and made again, the activity goes to the
// background and back, and the audio class's stand-in shows what was asked of it.
//
// Arguments: the EGL test library, libbrindlecast.so, the resources folder, an output folder.
// Exit code 77 (skipped) when no EGL context can be made.
package brindlecast.androidtest;

import com.velto.game.brindlecast.BrindlecastAudio;
import com.velto.game.brindlecast.BrindlecastRenderer;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;
import javax.imageio.ImageIO;

public final class GameFrames {
    private static final int WIDTH = 960;
    private static final int HEIGHT = 640;
    private static final List<String> failures = new ArrayList<>();
    private static boolean skipped;

    private static void check(boolean ok, String what) {
        if (!ok) failures.add(what);
    }

    // The resources under "assets/resources/", as the package keeps them.
    static void zipResources(Path resources, Path zip) throws IOException {
        try (ZipOutputStream out = new ZipOutputStream(Files.newOutputStream(zip));
             Stream<Path> files = Files.walk(resources)) {
            for (Path file : (Iterable<Path>) files.filter(Files::isRegularFile).sorted()::iterator) {
                String name = resources.relativize(file).toString().replace(File.separatorChar, '/');
                out.putNextEntry(new ZipEntry("assets/resources/" + name));
                Files.copy(file, out);
                out.closeEntry();
            }
        }
    }

    static void frames(int count) {
        for (int i = 0; i < count; i++) BrindlecastRenderer.nativeRender(1.0f / 60.0f);
    }

    static void tap(float x, float y) {
        BrindlecastRenderer.nativeTouchDown(1, x, y);
        BrindlecastRenderer.nativeTouchUp(1, x, y);
    }

    static int[] frame() {
        return EglSurface.readPixels(WIDTH, HEIGHT);
    }

    static int distinctColours(int[] pixels) {
        Set<Integer> colours = new HashSet<>();
        for (int p : pixels) colours.add(p);
        return colours.size();
    }

    static void save(int[] pixels, Path png) throws IOException {
        BufferedImage image = new BufferedImage(WIDTH, HEIGHT, BufferedImage.TYPE_INT_ARGB);
        image.setRGB(0, 0, WIDTH, HEIGHT, pixels, 0, WIDTH);
        ImageIO.write(image, "png", png.toFile());
    }

    static boolean hasCall(List<String> calls, String prefix) {
        for (String call : calls) if (call.startsWith(prefix)) return true;
        return false;
    }

    static void run(Path zip, Path out) throws IOException {
        if (!EglSurface.create(WIDTH, HEIGHT)) {
            skipped = true;
            return;
        }
        Path files = Files.createDirectories(out.resolve("files"));
        Path cache = Files.createDirectories(out.resolve("cache"));
        BrindlecastRenderer.nativeSetPaths(zip.toString(), files.toString(), cache.toString());
        BrindlecastRenderer.nativeInit(WIDTH, HEIGHT);
        // The splash, then a tap: the main menu.
        frames(360);
        tap(480, 250);
        frames(60);
        BrindlecastRenderer.nativeRender(0);
        int[] menu = frame();
        save(menu, out.resolve("jvm-main-menu.png"));
        check(distinctColours(menu) > 256, "the main menu is nearly one colour: " + distinctColours(menu));
        List<String> audio = BrindlecastAudio.takeCalls();
        System.out.println("audio calls up to the menu: " + audio);
        check(hasCall(audio, "playMusic "), "the menu's music never reached the audio class");

        BrindlecastRenderer.nativeOnPause();
        audio = BrindlecastAudio.takeCalls();
        check(audio.contains("pauseMusic"), "background did not pause the music: " + audio);
        BrindlecastRenderer.nativeOnResume();
        audio = BrindlecastAudio.takeCalls();
        check(audio.contains("resumeMusic"), "foreground did not resume the music: " + audio);

        // The surface is lost (the activity was hidden) and made again with a new context.
        EglSurface.destroy();
        check(EglSurface.create(WIDTH, HEIGHT), "no second context");
        BrindlecastRenderer.nativeInit(WIDTH, HEIGHT);
        BrindlecastRenderer.nativeRender(0);
        int[] again = frame();
        int same = 0;
        for (int i = 0; i < menu.length; i++) if (menu[i] == again[i]) same++;
        System.out.println("after the new context " + same + " of " + menu.length + " pixels as before");
        // Both frames are drawn without time passing: the textures uploaded again must give
        // the same picture, pixel for pixel.
        check(same == menu.length, "the menu drawn in the new context differs from before");

        // Into a level; the buttons on the way click, each click an effect of its own stream.
        Level.enter();
        int[] level = frame();
        save(level, out.resolve("jvm-level.png"));
        check(distinctColours(level) > 256, "the level is nearly one colour");
        audio = BrindlecastAudio.takeCalls();
        System.out.println("audio calls in the level: " + audio);
        check(hasCall(audio, "playEffect "), "no effect reached the audio class");
        EglSurface.destroy();
    }

    public static void main(String[] args) throws Exception {
        if (args.length != 4) {
            System.err.println("usage: GameFrames libegl_surface.so libbrindlecast.so resources/ out/");
            System.exit(1);
        }
        System.load(args[0]);
        System.load(args[1]);
        Path out = Files.createDirectories(Path.of(args[3]));
        Path zip = out.resolve("resources.apk");
        zipResources(Path.of(args[2]), zip);
        Throwable[] thrown = new Throwable[1];
        // GLSurfaceView calls the renderer on a thread of its own; so do we.
        Thread gl = new Thread(() -> {
            try {
                run(zip, out);
            } catch (Throwable t) {
                thrown[0] = t;
            }
        }, "GLThread");
        gl.start();
        gl.join();
        if (thrown[0] != null) {
            thrown[0].printStackTrace();
            System.exit(1);
        }
        if (skipped) {
            System.out.println("skipped: no EGL context");
            System.exit(77);
        }
        if (!failures.isEmpty()) {
            for (String failure : failures) System.out.println("FAIL: " + failure);
            System.exit(1);
        }
        System.out.println("the game drew its menu with OpenGL ES: all checks passed");
    }
}
