package org.vantor.nuv.bench;

import java.awt.image.BufferedImage;
import java.io.ByteArrayInputStream;
import java.util.concurrent.CountDownLatch;
import javafx.application.Platform;
import javafx.scene.image.Image;
import javafx.scene.image.PixelFormat;
import javax.imageio.ImageIO;
import org.vantor.nuv.internal.qt.graphics.OS;

/**
 * A PNG of 1024 x 1024 with alpha, decoded and read into an int[] as a toolkit does it: through
 * the loader and image_getRGB, through the JDK's ImageIO and getRGB, and through OpenJFX's
 * Image and PixelReader, side by side in one run. OpenJFX needs its toolkit, so this runs on a
 * display (tools/run-bench.sh starts Xvfb for it).
 */
public final class PngReadCost {
    static final int SIZE = 1024;

    public static void main(String[] args) throws Exception {
        Bench.application();
        CountDownLatch started = new CountDownLatch(1);
        Platform.startup(started::countDown);
        started.await();

        byte[] png = ImageCost.pngWithAlpha();

        Bench.Sample arvel = () -> {
            long start = System.nanoTime();
            int l = OS.imageLoader_init();
            OS.imageLoader_beginStream(l, png.length);
            OS.imageLoader_append(l, png.length, 0, png);
            int image = OS.imageLoader_endStream(l);
            int[] pixels = new int[SIZE * SIZE];
            OS.image_getRGB(image, pixels, 0, SIZE, 0, 0, SIZE, SIZE);
            long took = System.nanoTime() - start;
            OS.image_dispose(image);
            OS.imageLoader_dispose(l);
            return pixels.length == SIZE * SIZE ? took : -1;
        };
        Bench.Sample imageIO = () -> {
            long start = System.nanoTime();
            BufferedImage decoded = ImageIO.read(new ByteArrayInputStream(png));
            int[] pixels = decoded.getRGB(0, 0, SIZE, SIZE, null, 0, SIZE);
            long took = System.nanoTime() - start;
            return pixels.length == SIZE * SIZE ? took : -1;
        };
        Bench.Sample fx = () -> {
            long start = System.nanoTime();
            Image decoded = new Image(new ByteArrayInputStream(png));
            int[] pixels = new int[SIZE * SIZE];
            decoded.getPixelReader().getPixels(0, 0, SIZE, SIZE, PixelFormat.getIntArgbInstance(), pixels, 0, SIZE);
            long took = System.nanoTime() - start;
            return decoded.getWidth() == SIZE ? took : -1;
        };
        String what = "PNG 1024x1024 decoded and read into an `int[]`";
        Bench.Result againstFx = Bench.compare(what + " vs OpenJFX", arvel, fx);
        Bench.row("19", what + " (loader + `image_getRGB`)", Bench.time(againstFx.subject),
                  "OpenJFX `Image` + `PixelReader.getPixels`, " + Bench.time(againstFx.baselines[0]), againstFx, 1.0,
                  "≤ x1");
        Bench.Result againstJdk = Bench.compare(what + " vs ImageIO", arvel, imageIO);
        Bench.row("20", "the same, against the JDK", Bench.time(againstJdk.subject),
                  "`ImageIO.read` + `BufferedImage.getRGB`, " + Bench.time(againstJdk.baselines[0]), againstJdk, 0, "");
        // Not Platform.exit(): it waits for OpenJFX's thread, which never runs again. Both toolkits
        // run on GLib's default main context, and Qt's event dispatcher holds that context on the
        // main thread from the moment the application is made, so GTK's loop on OpenJFX's thread
        // waits for it forever.
        // Nothing here needs that thread: decoding and reading pixels run on the caller's.
        System.exit(0); // the toolkits' own threads would keep the JVM alive
    }
}
