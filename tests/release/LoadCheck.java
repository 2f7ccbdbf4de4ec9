import java.nio.file.Files;
import java.nio.file.Paths;
import org.vantor.nuv.internal.qt.OS;

/**
 * Run with only the jars on the class path: loads the library the way the declarations do,
 * drives it for a moment, and prints the file the process mapped it from.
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
        OS.QObject_delete(app);
        for (String line : Files.readAllLines(Paths.get("/proc/self/maps")))
            if (line.contains("libarvel-qt.so")) {
                System.out.println("loaded " + line.substring(line.indexOf('/')));
                break;
            }
    }
}
