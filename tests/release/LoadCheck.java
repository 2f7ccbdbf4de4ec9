import java.nio.file.Files;
import java.nio.file.Paths;
import org.vantor.nuv.internal.qt.OS;

/**
 * Run with only the jars on the class path: loads the library the way the declarations do,
 * drives it for a moment, and prints the file the process mapped it from and the Qt it runs on.
 * With the argument "web" it also shows a page in a web view and prints where the engine's
 * library came from.
 */
public class LoadCheck {
    public boolean eventProcess(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        return false;
    }

    public static void main(String[] args) throws Exception {
        int app;
        try {
            app = OS.QApplication_nuv_new(new LoadCheck());
        } catch (UnsatisfiedLinkError e) {
            System.out.println("not loaded: " + e.getMessage());
            for (Throwable s : e.getSuppressed()) System.out.println("  because: " + s);
            System.exit(3);
            return;
        }
        if (app == 0) throw new AssertionError("no application");
        int widget = OS.QWidget_new(0, 0);
        OS.QWidget_setWindowTitle(widget, "natives jar");
        if (!"natives jar".equals(OS.QWidget_windowTitle(widget))) throw new AssertionError("title");
        int image = org.vantor.nuv.internal.qt.graphics.OS.image_create(4, 3, 0xff0000);
        if (org.vantor.nuv.internal.qt.graphics.OS.image_getWidth(image) != 4) throw new AssertionError("image");
        org.vantor.nuv.internal.qt.graphics.OS.image_dispose(image);
        OS.QObject_delete(widget);
        if (args.length > 0 && args[0].equals("web")) {
            int view = OS.QWebView_new();
            OS.QWebView_setHtml(view, "<html><body><p id='p'>natives jar</p></body></html>");
            boolean shown = false;
            for (long end = System.nanoTime() + 20_000_000_000L; !shown && System.nanoTime() < end; Thread.sleep(5)) {
                OS.QCoreApplication_processEvents(app, 0);
                shown = OS.QWebView_nuv_evaluateJavaScript(view, "document.getElementById('p') != null");
            }
            if (!shown) throw new AssertionError("the web view showed no page");
            OS.QObject_delete(view);
        }
        OS.QObject_delete(app);
        System.out.println("qt " + org.vantor.nuv.internal.qt.NativeLibrary.qtMajorVersion());
        print("loaded", ".*/libarvel-qt6?\\.so.*");
        print("engine", ".*/libarvel-qt6?-web.*");
        print("core", ".*/libQt\\dCore.*");
    }

    static void print(String what, String pattern) throws java.io.IOException {
        for (String line : Files.readAllLines(Paths.get("/proc/self/maps")))
            if (line.matches(pattern)) {
                System.out.println(what + " " + line.substring(line.indexOf('/')));
                break;
            }
    }
}
