package org.vantor.nuv.bench;

import org.vantor.nuv.internal.qt.OS;
import org.vantor.nuv.test.FormProbe;

/**
 * The line helpers of the text editor on a document ten times as long: QTextEdit_nuv_getLineCount
 * and nuv_getTopIndex (scrolled to the end, so that every block before the top is counted) at
 * 10 000 against 1 000 wrapped paragraphs, in one run. Both walk the blocks, so about x10; a bare
 * walk over the same blocks (a probe native) shows what Qt's block list itself costs at each size.
 */
public final class TextLines {
    static final String WORDS = "The quick brown fox jumps over the lazy dog while the editor wraps every "
            + "paragraph of this document into a few visual lines at its width. ";

    static int app;

    static String text(int paragraphs) {
        StringBuilder s = new StringBuilder();
        for (int i = 0; i < paragraphs; i++) {
            if (i > 0) s.append('\n');
            s.append(i).append(' ').append(WORDS, 0, 30 + (i * 41) % (WORDS.length() - 30));
        }
        return s.toString();
    }

    /** A shown editor with the text, laid out to the end. */
    static int editor(int paragraphs) {
        int edit = OS.QTextEdit_new();
        OS.QWidget_resize(edit, 300, 200);
        OS.QWidget_setVisible(edit, true);
        OS.QTextEdit_setPlainText(edit, text(paragraphs));
        int bar = OS.QAbstractScrollArea_verticalScrollBar(edit);
        // Qt lays a long document out step by step on a timer: wait until the height settles
        int last = -1, steady = 0;
        for (long end = System.nanoTime() + 20_000_000_000L; steady < 20 && System.nanoTime() < end; ) {
            OS.QCoreApplication_processEvents(app, 0);
            OS.QScrollBar_setValue(bar, Integer.MAX_VALUE);
            int now = OS.QScrollBar_value(bar);
            steady = now == last ? steady + 1 : 0;
            last = now;
        }
        return edit;
    }

    static double nanos(Runnable call, int calls) {
        long start = System.nanoTime();
        for (int i = 0; i < calls; i++) call.run();
        return (System.nanoTime() - start) / (double) calls;
    }

    /** The best per-call times of the two, measured in alternation so that both see the same load. */
    static double[] bestOf(Runnable small, Runnable large) {
        double[] best = {Double.MAX_VALUE, Double.MAX_VALUE};
        for (int round = 0; round < 15; round++) {
            best[0] = Math.min(best[0], nanos(small, 500));
            best[1] = Math.min(best[1], nanos(large, 50));
        }
        return best;
    }

    public static void main(String[] args) {
        app = OS.QApplication_nuv_new(new TextLines());
        if (app == 0) throw new IllegalStateException("no application");
        int small = editor(1_000), large = editor(10_000);
        System.out.printf("lines: %d in 1 000 paragraphs, %d in 10 000; top index at the end %d and %d%n",
                OS.QTextEdit_nuv_getLineCount(small), OS.QTextEdit_nuv_getLineCount(large),
                OS.QTextEdit_nuv_getTopIndex(small), OS.QTextEdit_nuv_getTopIndex(large));
        bestOf(() -> OS.QTextEdit_nuv_getLineCount(small), () -> OS.QTextEdit_nuv_getLineCount(large)); // warm up
        double[] count = bestOf(() -> OS.QTextEdit_nuv_getLineCount(small), () -> OS.QTextEdit_nuv_getLineCount(large));
        double[] walk = bestOf(() -> FormProbe.walkBlocks(small), () -> FormProbe.walkBlocks(large));
        double[] top = bestOf(() -> OS.QTextEdit_nuv_getTopIndex(small), () -> OS.QTextEdit_nuv_getTopIndex(large));
        System.out.printf("QTextEdit_nuv_getLineCount: %8.1f us at 1 000 paragraphs, %8.1f us at 10 000 (x%.1f)%n",
                count[0] / 1000, count[1] / 1000, count[1] / count[0]);
        System.out.printf("QTextEdit_nuv_getTopIndex:  %8.1f us at 1 000 paragraphs, %8.1f us at 10 000 (x%.1f)%n",
                top[0] / 1000, top[1] / 1000, top[1] / top[0]);
        System.out.printf("baseline, a bare walk over the blocks: %5.1f us at 1 000 paragraphs, %8.1f us at 10 000 (x%.1f)%n",
                walk[0] / 1000, walk[1] / 1000, walk[1] / walk[0]);
        OS.QObject_delete(small);
        OS.QObject_delete(large);
        OS.QObject_delete(app);
    }

    public boolean eventProcess(int h, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        return false;
    }
}
