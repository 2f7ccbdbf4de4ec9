package org.vantor.nuv.test;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.ArrayDeque;
import java.util.Deque;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Live objects of a class named by the natives, for the sweep: made with the class's own
 * constructor native where it has one ("QMenu" by QMenu_new), by a small recipe where the class is
 * abstract or not Java's to make, and a plain widget where nothing more is known. Whatever one
 * round made is deleted before the next.
 */
final class Fixtures {
    /** Knows the names only: what the plan needs without the library. */
    static final Fixtures NAMES = new Fixtures();

    private interface Recipe { int make(Fixtures f) throws Throwable; }

    /** Classes without a constructor of their own, or whose objects Java borrows. */
    private static final Map<String, Recipe> RECIPES = new HashMap<>();
    static {
        RECIPES.put("", f -> f.make("QWidget"));
        RECIPES.put("QObject", f -> f.make("QTimer"));
        for (String app : List.of("QApplication", "QCoreApplication", "NuvApplication"))
            RECIPES.put(app, f -> (int) call("QCoreApplication_instance"));
        RECIPES.put("QAbstractButton", f -> f.make("QPushButton"));
        RECIPES.put("QAbstractItemView", f -> f.make("QTableWidget"));
        RECIPES.put("QTableView", f -> f.make("QTableWidget"));
        RECIPES.put("QTreeView", f -> f.make("QTreeWidget"));
        RECIPES.put("QAbstractScrollArea", f -> f.make("QTextEdit"));
        RECIPES.put("QAbstractSlider", f -> f.make("QSlider"));
        RECIPES.put("QScrollBar", f -> (int) call("QAbstractScrollArea_verticalScrollBar", f.make("QTextEdit")));
        RECIPES.put("QItemSelectionModel", f -> (int) call("QAbstractItemView_selectionModel", f.make("QTableWidget")));
        RECIPES.put("QLayout", f -> f.make("QVBoxLayout"));
        RECIPES.put("QPaintDevice", f -> (int) call("QWidget_nuv_paintDevice", f.make("QWidget")));
        RECIPES.put("QDesktopWidget", f -> (int) call("QApplication_desktop"));
        RECIPES.put("QStyle", f -> (int) call("QApplication_style"));
        RECIPES.put("QDialog", f -> f.make("QProgressDialog"));
        RECIPES.put("QTabWidget", f -> f.make("QNuvTabWidget"));
        RECIPES.put("QAbstractEventDispatcher", f -> (int) call("QAbstractEventDispatcher_instance", 0));
        RECIPES.put("QEvent", f -> (int) call("QKeyEvent_new", 6, 65, 0, "a"));
        RECIPES.put("QPalette", f -> f.owned("QPalette", (int) call("QApplication_nuv_palette_new")));
        RECIPES.put("QLocale", f -> f.owned("QLocale", (int) call("QLocale_system")));
        RECIPES.put("image", f -> f.owned("image", (int) call("image_create", 16, 16, 0xff336699)));
        RECIPES.put("graphicsContext", f -> {
            int image = f.make("image");
            int gc = f.owned("graphicsContext", (int) call("graphicsContext_init", 0));
            call("graphicsContext_bindTarget", gc, image, 2);
            return gc;
        });
        RECIPES.put("ListModel", f -> {
            int model = (int) call("ListModel_new", 0, f.make("QListView"), 1);
            call("ListModel_append", model, "row", 0);
            return model;
        });
        RECIPES.put("QAbstractItemModel", f -> f.make("ListModel"));
        RECIPES.put("QModelIndex", f -> f.owned("QModelIndex", (int) call("QAbstractItemModel_index", f.make("ListModel"), 0, 0, 0)));
        RECIPES.put("QHeaderView", f -> (int) call("QTableWidget_nuv_header", f.make("QTableWidget")));
        RECIPES.put("QValidator", f -> f.make("QRegExpValidator"));
        RECIPES.put("QDelegate", f -> f.make("ListBoxItemDelegate"));
        RECIPES.put("ListBoxItemDelegate", f -> (int) call("ListBoxItemDelegate_new", f.make("QListView")));
    }

    private static final Map<String, Method> CONSTRUCTORS = new HashMap<>();
    private static final Map<String, Method> BY_NAME = new HashMap<>();
    static {
        for (Method m : SweepPlan.natives()) {
            BY_NAME.merge(m.getName() + "/" + m.getParameterCount(), m, (a, b) -> a);
            String name = m.getName(), kind = SweepPlan.prefix(m);
            boolean constructor = m.getReturnType() == int.class && !kind.isEmpty()
                    && List.of("_new", "_nuv_new", "_create", "_init").contains(name.substring(kind.length()));
            boolean simple = List.of(m.getParameterTypes()).stream().allMatch(t -> t == int.class || t == boolean.class || t == String.class);
            if (constructor && simple) CONSTRUCTORS.merge(kind, m, (a, b) -> a.getParameterCount() <= b.getParameterCount() ? a : b);
        }
    }

    boolean knows(String kind) { return RECIPES.containsKey(kind) || CONSTRUCTORS.containsKey(kind); }

    boolean hasConstructor(String kind) { return CONSTRUCTORS.containsKey(kind); }

    /** Calls the native of that name and count of arguments; its failure comes back as thrown. */
    static Object call(String name, Object... args) throws Throwable {
        Method m = BY_NAME.get(name + "/" + args.length);
        if (m == null) throw new UnsatisfiedLinkError("no native " + name);
        try {
            return m.invoke(null, args);
        } catch (InvocationTargetException e) {
            throw e.getCause();
        }
    }

    private final Deque<Runnable> cleanups = new ArrayDeque<>();

    /** A live object of that class, or of a widget when the class cannot be made here. */
    int make(String kind) throws Throwable {
        try {
            return makeExactly(kind);
        } catch (Throwable notMade) {
            if (kind.equals("QWidget")) throw notMade;
            return make("QWidget"); // not built yet, or refused its plain arguments
        }
    }

    private int makeExactly(String kind) throws Throwable {
        Recipe recipe = RECIPES.get(kind);
        if (recipe != null) return recipe.make(this);
        Method constructor = CONSTRUCTORS.get(kind);
        if (constructor == null) return make("QWidget");
        Class<?>[] types = constructor.getParameterTypes();
        Object[] args = new Object[types.length];
        for (int i = 0; i < types.length; ++i)
            args[i] = types[i] == int.class ? (Object) 0 : types[i] == boolean.class ? (Object) false : "";
        int handle = (int) call(constructor.getName(), args);
        return owned(kind, handle);
    }

    /** Deletes the object with its class's delete, dispose or destroy native, or as a QObject. */
    private int owned(String kind, int handle) {
        cleanups.push(() -> {
            for (String end : List.of("_delete", "_dispose", "_destroy")) {
                if (BY_NAME.containsKey(kind + end + "/1")) { quietly(kind + end, handle); return; }
            }
            if (Probe.isAlive(handle)) quietly("QObject_delete", handle);
        });
        return handle;
    }

    private static void quietly(String name, int handle) {
        try { call(name, handle); } catch (Throwable ignored) { /* the round may have ended it already */ }
    }

    /** The handle of an object of that class that no longer exists. */
    int deleted(String kind) throws Throwable {
        if (kind.equals("QTreeWidgetItem")) return deletedTreeItem();
        Fixtures scratch = new Fixtures();
        int handle = scratch.make(BORROWED.contains(kind) ? "QWidget" : kind);
        scratch.cleanUp();
        Native.processEvents();
        return handle;
    }

    /** Tree items have no delete of their own: one goes with its tree. */
    private static int deletedTreeItem() throws Throwable {
        Fixtures scratch = new Fixtures();
        int tree = scratch.make("QTreeWidget"), item = (int) call("QTreeWidgetItem_new");
        call("QTreeWidget_addTopLevelItem", tree, item);
        scratch.cleanUp();
        Native.processEvents();
        return item;
    }

    /** Objects that Java gets but does not own: a deleted one is a deleted widget instead. */
    private static final List<String> BORROWED = List.of("QApplication", "QCoreApplication", "NuvApplication",
            "QScrollBar", "QItemSelectionModel", "QHeaderView", "QPaintDevice", "QDesktopWidget", "QStyle", "QAbstractEventDispatcher",
            "QEvent", "QKeyEvent", "QMouseEvent");

    /** Deletes what was made, newest first. */
    void cleanUp() {
        while (!cleanups.isEmpty()) {
            try { cleanups.pop().run(); } catch (Throwable ignored) { /* best effort between rounds */ }
        }
    }
}
