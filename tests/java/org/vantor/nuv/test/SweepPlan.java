package org.vantor.nuv.test;

import java.lang.reflect.Constructor;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Parameter;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.Set;

/**
 * What the sweep calls, found by reflection over the two declaration classes: every native in a
 * fixed order, which of its int parameters name objects, and the values of each round. Only
 * reflection; the classes are not initialised, so the parent JVM never loads the library.
 */
final class SweepPlan {
    private SweepPlan() {}

    static final String TOOLKIT = "org.vantor.nuv.internal.qt.OS";
    static final String GRAPHICS = "org.vantor.nuv.internal.qt.graphics.OS";

    /** A handle that no table entry has ever had. */
    static final int MADE_UP = 0x1234567;

    /** The rounds per handle position, then the hostile rounds with live objects. */
    enum Round { MADE_UP, DELETED, ZERO }
    static final int HOSTILE_ROUNDS = 3;

    /** Parameter names that name an object whatever the method (the class comes from the name). */
    private static final Set<String> OBJECT_ROLES = Set.of("parent", "object", "receiver", "sender", "target",
            "other", "app", "device", "handler", "ancestor", "desktop", "buddy", "proxy", "widget", "window",
            "event", "font1", "font2", "timer", "dispatcher", "thread", "source", "palette", "validator", "filter",
            "child");

    /** Enums named like classes: a style wherever it is not a QStyle native's first, a message box's icon, a standard pixmap, an ARGB fill. */
    private static final Set<String> NOT_HANDLES = Set.of("*.style", "QMessageBox.icon", "QStyle.standardPixmap", "image.fillColor");

    /** Names that mean "another of the method's own class". */
    private static final Set<String> SAME_KIND = Set.of("other", "child");

    static Class<?> declarations(String name) {
        try {
            return Class.forName(name, false, SweepPlan.class.getClassLoader());
        } catch (ClassNotFoundException e) {
            throw new IllegalStateException(e);
        }
    }

    /** Every native of both classes, in one stable order. */
    static List<Method> natives() {
        List<Method> all = new ArrayList<>();
        for (String cls : List.of(TOOLKIT, GRAPHICS)) {
            for (Method m : declarations(cls).getDeclaredMethods()) {
                if (Modifier.isNative(m.getModifiers()) && Modifier.isStatic(m.getModifiers())) all.add(m);
            }
        }
        all.sort(Comparator.comparing(SweepPlan::id));
        return all;
    }

    /** "OS.QWidget_resize(int,int,int)" or "graphics.OS.image_create(int,int,int)". */
    static String id(Method m) {
        StringBuilder s = new StringBuilder(m.getDeclaringClass().getName().equals(GRAPHICS) ? "graphics.OS." : "OS.");
        s.append(m.getName()).append('(');
        Class<?>[] types = m.getParameterTypes();
        for (int i = 0; i < types.length; ++i) s.append(i > 0 ? "," : "").append(types[i].getSimpleName());
        return s.append(')').toString();
    }

    /** The class part of a native's name: "QWidget" for QWidget_resize. */
    static String prefix(Method m) {
        int at = m.getName().indexOf('_');
        return at > 0 ? m.getName().substring(0, at) : "";
    }

    static String capitalized(String s) {
        return s.isEmpty() ? s : Character.toUpperCase(s.charAt(0)) + s.substring(1);
    }

    /**
     * The positions of the int parameters that name objects: "handle", "...Handle", a role name, or
     * a name that is a class with a constructor among the natives ("icon", "menu", "image").
     */
    static int[] handlePositions(Method m, Fixtures kinds) {
        Parameter[] ps = m.getParameters();
        List<Integer> at = new ArrayList<>();
        for (int i = 0; i < ps.length; ++i) {
            if (ps[i].getType() != int.class) continue;
            String name = ps[i].getName();
            if (firstOfItsClass(m, i, kinds)) { at.add(i); continue; }
            if (NOT_HANDLES.contains("*." + name) || NOT_HANDLES.contains(prefix(m) + "." + name)) continue;
            if (name.equals("handle") || name.endsWith("Handle") || OBJECT_ROLES.contains(name)
                    || kinds.knows(kindByName(m, name))) at.add(i);
        }
        return at.stream().mapToInt(Integer::intValue).toArray();
    }

    /** The class of object a handle position wants; "" when nothing more is known than "widget". */
    static String kind(Method m, int position, Fixtures kinds) {
        Parameter p = m.getParameters()[position];
        String k = kindByName(m, p.getName());
        boolean ownClass = position == 0 && kinds.knows(prefix(m)) && !isConstructor(m);
        // The first parameter is the method's own object unless its name says another class.
        if (ownClass && (firstOfItsClass(m, position, kinds) || !kinds.knows(k))) return prefix(m);
        return kinds.knows(k) ? k : "";
    }

    /** A constructor's parameters are its parent and arguments, never an object of its class. */
    static boolean isConstructor(Method m) {
        return List.of("_new", "_nuv_new", "_create", "_init").contains(m.getName().substring(prefix(m).length()));
    }

    /** The first parameter named as its class ("edit" of QLineEdit, "area" of QAbstractScrollArea). */
    private static boolean firstOfItsClass(Method m, int position, Fixtures kinds) {
        String name = m.getParameters()[position].getName();
        return position == 0 && m.getParameterTypes()[0] == int.class && kinds.knows(prefix(m)) && !isConstructor(m)
                && (name.equals("handle") || prefix(m).endsWith(capitalized(name)));
    }

    private static String kindByName(Method m, String name) {
        String base = (name.endsWith("Handle") ? name.substring(0, name.length() - 6) : name).replaceAll("\\d+$", "");
        if (base.equals("handle") || SAME_KIND.contains(base)) return prefix(m);
        if (name.endsWith("IndexHandle") || name.equals("indexHandle")) return "QModelIndex";
        if (base.equals("model")) return "QAbstractItemModel";
        String nested = prefix(m) + capitalized(base); // QTreeWidget + item
        Fixtures k = Fixtures.NAMES;
        if (k.knows(nested)) return nested;
        if (k.knows("Q" + capitalized(base))) return "Q" + capitalized(base);
        for (String cls : List.of("Pixmap", "Icon", "Font", "Widget", "Color")) // iconPixmap, initialColor
            if (base.endsWith(cls)) return "Q" + cls;
        return base;
    }

    /** A value a caller could mean: what the handle rounds give the other parameters. */
    static Object plain(Class<?> type) {
        if (type == int.class) return 1;
        if (type == boolean.class) return false;
        if (type == char.class) return 'a';
        if (type == double.class) return 1.0;
        if (type == short.class) return (short) 1;
        if (type == long.class) return 1L;
        if (type == String.class) return "sweep";
        if (type == String[].class) return new String[] {"a", "b"};
        if (type == int[].class) return new int[16];
        if (type == short[].class) return new short[16];
        if (type == byte[].class) return new byte[16];
        return null;
    }

    private static final String LONG_TEXT = "\uD800\u0000 %s %n \u2603" + "x".repeat(4096);

    /** Hostile values, three variants: negative / null, huge / empty, extreme / one element. */
    static Object hostile(Class<?> type, int variant) {
        if (type == int.class) return new int[] {-1, Integer.MAX_VALUE, Integer.MIN_VALUE}[variant];
        if (type == boolean.class) return variant != 1;
        if (type == char.class) return new char[] {'\uffff', '\0', '\ud800'}[variant];
        if (type == double.class) return new double[] {Double.NaN, Double.MAX_VALUE, Double.NEGATIVE_INFINITY}[variant];
        if (type == short.class) return new short[] {-1, Short.MAX_VALUE, Short.MIN_VALUE}[variant];
        if (type == long.class) return new long[] {-1, Long.MAX_VALUE, Long.MIN_VALUE}[variant];
        if (type == String.class) return new String[] {null, "", LONG_TEXT}[variant];
        if (type == String[].class) return variant == 0 ? null : variant == 1 ? new String[0] : new String[] {null};
        if (type.isArray() && type.getComponentType().isPrimitive()) {
            return variant == 0 ? null : java.lang.reflect.Array.newInstance(type.getComponentType(), variant == 1 ? 0 : 1);
        }
        if (type == Object.class) return variant == 0 ? null : variant == 1 ? new Object() : "not a peer";
        return variant == 0 ? null : hostileRecord(type, variant);
    }

    /** A record built by its widest constructor from hostile values of its fields. */
    private static Object hostileRecord(Class<?> type, int variant) {
        Constructor<?> widest = Arrays.stream(type.getConstructors())
                .max(Comparator.comparingInt(Constructor::getParameterCount)).orElse(null);
        if (widest == null) return null;
        Object[] args = Arrays.stream(widest.getParameterTypes())
                .map(t -> t.isPrimitive() || t.isArray() || t == String.class ? hostile(t, variant) : null).toArray();
        try {
            return widest.newInstance(args);
        } catch (ReflectiveOperationException | RuntimeException e) {
            return null;
        }
    }
}
