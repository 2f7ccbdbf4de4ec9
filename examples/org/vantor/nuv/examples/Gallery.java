package org.vantor.nuv.examples;

import org.vantor.nuv.internal.qt.OS;

/**
 * The gallery: uses the library only through the OS classes, as a toolkit would. It starts
 * the application, drives the event loop and reports what it saw.
 */
public final class Gallery {
    private int events;

    public boolean eventProcess(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        events++;
        System.out.printf("event handle=%d type=%d time=%d values=%d,%d,%d,%d,%d text=%s%n",
                handle, type, time, v1, v2, v3, v4, v5, text);
        return false;
    }

    public static void main(String[] args) {
        Gallery gallery = new Gallery();
        int app = OS.QApplication_nuv_new(gallery);
        if (app == 0) {
            System.err.println("no application: is there a display (or QT_QPA_PLATFORM=offscreen)?");
            System.exit(1);
        }
        System.out.println("application handle " + app + ", window server " + OS.windowServer());
        OS.QCoreApplication_setApplicationName(app, "Arvel gallery");

        int timer = OS.QTimer_new();
        OS.QTimer_setSingleShot(timer, true);
        OS.QTimer_start(timer, 200);
        long start = System.nanoTime();
        int loops = 0;
        while (System.nanoTime() - start < 500_000_000L) {
            OS.QCoreApplication_processEvents(app, 0);
            loops++;
            try { Thread.sleep(5); } catch (InterruptedException e) { break; }
        }
        System.out.printf("ran the event loop %d times in 0.5 s; %d events reached Java; callbacks now %d%n",
                loops, gallery.events, OS.NuvApplication_javaCallbackCount());
        System.out.println("gallery done");
        System.exit(0);
    }
}
