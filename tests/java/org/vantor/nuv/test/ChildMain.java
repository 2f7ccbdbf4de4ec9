package org.vantor.nuv.test;

import java.util.Arrays;
import java.util.stream.Collectors;
import org.vantor.nuv.internal.qt.NativeLibrary;
import org.vantor.nuv.internal.qt.OS;

/** The scenarios that {@link ChildJvm} runs, each in a process of its own; results as "result key=value". */
public final class ChildMain {
    private ChildMain() {}

    static void result(String key, Object value) { System.out.println("result " + key + "=" + value); }

    public static void main(String[] args) throws Exception {
        if (args[0].equals("load")) {
            load();
            return;
        }
        int app = OS.QApplication_nuv_new(new Display());
        if (app == 0) throw new IllegalStateException("no application");
        switch (args[0]) {
        case "locale": {
            int locale = OS.QLocale_system();
            result("language", OS.QLocale_language(locale));
            OS.QLocale_delete(locale);
            break;
        }
        case "number": {
            try (ModalDriver driver = new ModalDriver()) {
                driver.when("Number", (focus, window) -> Keys.type(focus, "\r"));
                result("number", OS.QInputDialog_nuv_getDouble(0, "Number", "Pi", 0, 10, 3.14159, 2, "number"));
            }
            break;
        }
        case "clipboard": {
            result("formats", OS.QClipboard_nuv_formats().length);
            result("bytes", OS.QClipboard_mimeData("text/plain").length);
            result("text", "[" + OS.QClipboard_text() + "]");
            OS.QClipboard_clear();
            result("cleared", OS.QClipboard_nuv_formats().length);
            break;
        }
        case "themed-dialogs": {
            // each dialog is found through the focus, is one of Qt's widget dialogs, and closes by name
            int parent = OS.QWidget_new(0, 0);
            int color = DialogsProbe.newColor(0xff0000ff);
            try (ModalDriver driver = new ModalDriver()) {
                ModalDriver.Action close = (focus, window) -> {
                    result(OS.QWidget_windowTitle(window).replace(' ', '-'), WidgetProbe.className(window));
                    OS.QDialog_nuv_closeDialogs(parent, "themed");
                };
                driver.when("Open", close).when("Font", close).when("Select Color", close);
                result("file-result", OS.QFileDialog_nuv_getOpenFileName(parent, "Open", "/", "", null, "themed", 0));
                result("font-result", OS.QFontDialog_nuv_getFont(parent, "Font", "", -1, 50, false, "themed"));
                result("color-result", OS.QColorDialog_getColor(color, parent, "themed"));
                result("steps-done", driver.done());
            }
            break;
        }
        case "web-view": {
            try {
                result("view", OS.QWebView_new());
            } catch (org.vantor.nuv.NUV.NativeError e) {
                result("error", e.code);
            }
            result("helpers", WebViewEngineLoadTest.childProcesses());
            break;
        }
        case "decode":
            // each file's size and a digest of its pixels, or the failure's text
            for (int i = 1; i < args.length; i++) {
                byte[] bytes = java.nio.file.Files.readAllBytes(java.nio.file.Path.of(args[i]));
                String what;
                try {
                    int image = ImageFixtures.load(bytes, 4096);
                    int[] argb = ImageFixtures.pixels(image);
                    java.nio.ByteBuffer b = java.nio.ByteBuffer.allocate(argb.length * 4);
                    b.asIntBuffer().put(argb);
                    what = org.vantor.nuv.internal.qt.graphics.OS.image_getWidth(image) + "x" + org.vantor.nuv.internal.qt.graphics.OS.image_getHeight(image) + ":"
                         + java.util.HexFormat.of().formatHex(java.security.MessageDigest.getInstance("SHA-256").digest(b.array()));
                    org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image);
                } catch (RuntimeException | Error e) {
                    what = e.getClass().getSimpleName() + ": " + e.getMessage();
                }
                result(args[i], what);
            }
            break;
        case "openurl":
            result("opened", OS.QDesktopServices_openUrl(args[1]));
            break;
        default:
            throw new IllegalArgumentException(args[0]);
        }
        OS.QObject_delete(app);
    }

    /** The loader on its own: which build it loads (and from where), or why none. */
    private static void load() throws Exception {
        try {
            NativeLibrary.load();
        } catch (UnsatisfiedLinkError e) {
            result("error", e.getMessage());
            result("because", Arrays.stream(e.getSuppressed()).map(Throwable::getMessage).collect(Collectors.joining(" | ")));
            result("cores", LibraryChoiceTest.mappedQtCores());
            return;
        }
        result("qt", NativeLibrary.qtMajorVersion());
        result("cores", LibraryChoiceTest.mappedQtCores());
        // a real native on it
        int app = OS.QApplication_nuv_new(new Display());
        int widget = OS.QWidget_new(0, 0);
        OS.QWidget_setWindowTitle(widget, "loaded");
        result("title", OS.QWidget_windowTitle(widget));
        OS.QObject_delete(widget);
        OS.QObject_delete(app);
    }
}
