package org.vantor.nuv.bench;

import java.util.Arrays;
import java.util.SplittableRandom;
import org.vantor.nuv.internal.qt.OS;

/**
 * A clipboard round trip of 1 MiB of binary data (QClipboard_setMimeData, then
 * QClipboard_mimeData of the same type; offscreen, where the clipboard is the process's own)
 * against the two copies that the bytes need at least, Java to native and back, made here
 * with System.arraycopy between two warm arrays.
 */
public final class ClipboardCost {
    static final int BYTES = 1 << 20, REPEAT = 20;

    public static void main(String[] args) throws Exception {
        Bench.application();
        SplittableRandom random = new SplittableRandom(7);
        byte[] data = new byte[BYTES], copy = new byte[BYTES], back = new byte[BYTES];
        for (int i = 0; i < BYTES; i++) data[i] = (byte) random.nextInt(256);
        Bench.Result r = Bench.compare("QClipboard set and get of 1 MiB against two array copies", () -> {
            long start = System.nanoTime();
            byte[] got = null;
            for (int i = 0; i < REPEAT; i++) {
                OS.QClipboard_setMimeData("application/x-bench", data);
                got = OS.QClipboard_mimeData("application/x-bench");
            }
            double nanos = (System.nanoTime() - start) / (double) REPEAT;
            if (!Arrays.equals(data, got)) throw new IllegalStateException("the bytes changed");
            return nanos;
        }, () -> {
            long start = System.nanoTime();
            for (int i = 0; i < REPEAT; i++) {
                System.arraycopy(data, 0, copy, 0, BYTES);
                System.arraycopy(copy, 0, back, 0, BYTES);
            }
            return (System.nanoTime() - start) / (double) REPEAT;
        });
        Bench.row("D1", "`QClipboard_setMimeData` + `QClipboard_mimeData`, 1 MiB binary, offscreen",
                  "round trip, " + Bench.time(r.subject), "two `System.arraycopy` of 1 MiB, " + Bench.time(r.baselines[0]),
                  r, 0, "");
    }
}
