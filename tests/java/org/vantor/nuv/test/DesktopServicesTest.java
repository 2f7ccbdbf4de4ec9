package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;
import static org.vantor.nuv.test.Native.*;

import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.Test;
import org.vantor.nuv.internal.qt.OS;

/** Clipboard, URLs, tray icon and locale offscreen, and what a process fixes at its start in child JVMs. */
class DesktopServicesTest extends WithApplication {
    static byte[] binary() {
        byte[] bytes = new byte[130];
        bytes[0] = 0;
        bytes[1] = 'x';
        for (int i = 0; i < 128; i++) bytes[i + 2] = (byte) (0x80 + i);
        return bytes;
    }

    @Test
    void binaryBytesRoundTripAndASecondSetReplacesTheFirst() {
        byte[] bytes = binary();
        OS.QClipboard_setMimeData("application/x-arvel-test", bytes);
        assertArrayEquals(bytes, OS.QClipboard_mimeData("application/x-arvel-test"));
        assertTrue(List.of(OS.QClipboard_nuv_formats()).contains("application/x-arvel-test"));
        assertArrayEquals(new byte[0], OS.QClipboard_mimeData("text/plain"), "a type not offered");

        OS.QClipboard_setMimeData("text/plain", "grüße".getBytes(StandardCharsets.UTF_8));
        assertEquals("grüße", OS.QClipboard_text());
        assertFalse(List.of(OS.QClipboard_nuv_formats()).contains("application/x-arvel-test"), "replaced");
        assertArrayEquals(new byte[0], OS.QClipboard_mimeData("application/x-arvel-test"));

        OS.QClipboard_setMimeData("application/x-empty", null);
        assertArrayEquals(new byte[0], OS.QClipboard_mimeData("application/x-empty"));
        OS.QClipboard_clear();
        assertEquals(0, OS.QClipboard_nuv_formats().length, "nothing offered after a clear");
        assertArrayEquals(new byte[0], OS.QClipboard_mimeData("text/plain"));
        assertEquals("", OS.QClipboard_text());
    }

    @Test
    void underTheMinimalPlatformTheClipboardIsEmptyAndNothingCrashes() throws Exception {
        Map<String, String> r = ChildJvm.run("clipboard", Map.of("QT_QPA_PLATFORM", "minimal"));
        assertEquals(Map.of("formats", "0", "bytes", "0", "text", "[]", "cleared", "0"), r);
    }

    @Test
    void openUrlIsFalseOffscreen() {
        assertFalse(OS.QDesktopServices_openUrl("https://example.org/"));
        assertFalse(OS.QDesktopServices_openUrl(null));
    }

    @Test
    void noTrayOffscreenAndTheIconsMethodsAreHarmless() {
        assertFalse(OS.QSystemTrayIcon_isSystemTrayAvailable());
        int owner = OS.QTimer_new();
        int tray = OS.QSystemTrayIcon_new(owner);
        int icon = WidgetProbe.newIcon(0xff0000);
        OS.QSystemTrayIcon_setIcon(tray, icon);
        OS.QSystemTrayIcon_setToolTip(tray, "tip");
        OS.QSystemTrayIcon_setVisible(tray, true);
        assertTrue(OS.QSystemTrayIcon_isVisible(tray));
        processEvents();
        OS.QSystemTrayIcon_setVisible(tray, false);
        assertFalse(OS.QSystemTrayIcon_isVisible(tray));
        assertEquals(owner, OS.QObject_parent(tray));
        OS.QObject_delete(owner);
        assertFalse(Probe.isAlive(tray), "the parent took it");

        int dead = OS.QSystemTrayIcon_new(0);
        OS.QObject_delete(dead);
        int widget = OS.QWidget_new(0, 0);
        IntConsumer[] calls = {
            h -> OS.QSystemTrayIcon_setIcon(h, icon), h -> OS.QSystemTrayIcon_setToolTip(h, "x"),
            h -> OS.QSystemTrayIcon_setVisible(h, true), h -> OS.QSystemTrayIcon_isVisible(h),
        };
        int live = OS.QSystemTrayIcon_new(0);
        for (int bad : new int[] {0, 0x1234567, -9, dead, widget}) {
            BadHandles.refuse(calls, bad);
            expectError(1, () -> OS.QSystemTrayIcon_setIcon(live, bad == widget ? tray : bad));
            if (bad != 0 && bad != widget) expectError(1, () -> OS.QSystemTrayIcon_new(bad));
        }
        OS.QObject_delete(live);
        OS.QObject_delete(widget);
    }

    @Test
    void theSystemLocaleIsCHereAndGermanInAGermanProcess() throws Exception {
        int locale = OS.QLocale_system();
        assertEquals(1, OS.QLocale_language(locale), "LANG=C.UTF-8");
        OS.QLocale_delete(locale);
        for (int bad : new int[] {0x1234567, -9, locale, OS.QWidget_new(0, 0)}) {
            expectError(1, () -> OS.QLocale_language(bad));   // returning 1, which Java never sees
            expectError(1, () -> OS.QLocale_delete(bad));
        }
        OS.QLocale_delete(0); // nothing to delete
        Map<String, String> german = new HashMap<>();
        german.put("LANG", "de_DE.UTF-8");
        for (String v : new String[] {"LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE"}) german.put(v, null);
        assertEquals("42", ChildJvm.run("locale", german).get("language"));
        assertEquals("3.14", ChildJvm.run("number", german).get("number"), "a point, whatever the locale");
    }

    @Test
    void qtTrGivesItsThreeTexts() {
        assertEquals("Fetch email", OS.Qt_tr(1));
        assertEquals("Fetch url", OS.Qt_tr(2));
        for (int other : new int[] {0, 3, -1, Integer.MAX_VALUE}) assertEquals("Not defined", OS.Qt_tr(other));
    }
}
