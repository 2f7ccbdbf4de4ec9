package org.vantor.nuv.bench;

import java.util.SplittableRandom;
import org.vantor.nuv.internal.qt.OS;

/**
 * NuvFontCache_cache of a new font equal to one already cached, with 10 and with 1000 fonts
 * cached. The cache is the application's and never shrinks, so both sizes are measured in one
 * cache of 1000: a search stops at the equal font, so finding one of the first ten cached costs
 * what it costs in a cache of ten, and one of all thousand what it costs in a cache of 1000.
 */
public final class FontCacheCost {
    static final int CACHED = 1000, CALLS = 20000;
    static final SplittableRandom random = new SplittableRandom(42);

    static int newFont(int i) { return OS.QFont_new("Bench Family " + i, 10 + i % 7, 50, i % 2 == 0); }

    /** Nanoseconds per cache call of fonts equal to one of the first `among` cached ones. */
    static double cacheEqual(int[] cached, int among) {
        int[] fonts = new int[CALLS], expected = new int[CALLS];
        for (int i = 0; i < CALLS; i++) {
            int k = random.nextInt(among);
            fonts[i] = newFont(k);
            expected[i] = cached[k];
        }
        long start = System.nanoTime();
        for (int i = 0; i < CALLS; i++) fonts[i] = OS.NuvFontCache_cache(fonts[i]);
        double nanos = (System.nanoTime() - start) / (double) CALLS;
        for (int i = 0; i < CALLS; i++)
            if (fonts[i] != expected[i]) throw new IllegalStateException("the cache returned another font");
        return nanos;
    }

    public static void main(String[] args) throws Exception {
        Bench.application();
        int[] cached = new int[CACHED];
        for (int i = 0; i < CACHED; i++) cached[i] = OS.NuvFontCache_cache(newFont(i));
        Bench.Result r = Bench.compare("NuvFontCache_cache at 1000 against 10", () -> cacheEqual(cached, CACHED),
                                       () -> cacheEqual(cached, 10));
        Bench.row("F1", "`NuvFontCache_cache` of a font equal to a cached one, 1000 cached against 10",
                  "1000 cached, " + Bench.time(r.subject), "10 cached, " + Bench.time(r.baselines[0]), r, 1.5, "≤ x1.5");
    }
}
