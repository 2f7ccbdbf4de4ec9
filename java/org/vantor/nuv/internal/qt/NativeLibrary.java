package org.vantor.nuv.internal.qt;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.PosixFilePermission;
import java.nio.file.attribute.PosixFilePermissions;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.ArrayList;
import java.util.HexFormat;
import java.util.List;
import java.util.Set;
import java.util.jar.Attributes;
import java.util.jar.Manifest;

/**
 * Loads libarvel-qt once for both declaration classes. The library is built on Qt 5
 * ({@code libarvel-qt.so.1}) and on Qt 6 ({@code libarvel-qt6.so.1}); both may be installed, or
 * both carried by the natives jar, and one process can hold only one of them (two Qt major
 * versions in one process crash it).
 *
 * <p>Which one: the system property {@value #PROPERTY} ({@code -Darvel.qt=5} or {@code 6}), else
 * the environment variable {@value #VARIABLE} ({@code ARVEL_QT=5} or {@code 6}); an empty value
 * counts as none, any other value is an error. A choice loads that build only, and fails with an
 * {@link UnsatisfiedLinkError} that names the choice and what was tried. Without a choice, a Qt
 * already in the process (loaded by another library) decides: only its build is tried. Else the
 * order is Qt 6, then Qt 5: the next is tried when one does not load (its Qt is not installed).
 *
 * <p>Each build is looked for in this order: {@code System.loadLibrary} (a developer's
 * {@code java.library.path}), the installed library by its SONAME in the directories of
 * {@code java.library.path}, and last the copy in the natives jar on the class path, extracted to
 * a private per-user cache folder and checked by its SHA-256 before it is loaded. The web
 * engine's library goes beside it in each case: the main library loads it from its own folder
 * with the first web view.
 */
public final class NativeLibrary {
    /** The system property that chooses the Qt major version of the library: 5 or 6. */
    public static final String PROPERTY = "arvel.qt";
    /** The environment variable that chooses it when the property is not set: 5 or 6. */
    public static final String VARIABLE = "ARVEL_QT";
    private static final String NAME = "arvel-qt";
    private static final String NAME_QT6 = NAME + "6";
    private static final int[] DEFAULT_ORDER = {6, 5};
    private static final String QT_CORE_PREFIX = "/libQt";
    private static final String[] WEB_ENGINES = {"webengine", "webkit"};
    private static final Set<PosixFilePermission> OWNER_ONLY = PosixFilePermissions.fromString("rwx------");
    private static int loadedQt;

    private NativeLibrary() {}

    /**
     * Loads the library unless it is loaded already.
     *
     * @throws UnsatisfiedLinkError when the choice is not 5 or 6, when the build chosen (or that
     *     of the Qt already in the process) does not load, or when neither does; the failures of
     *     each way are attached as suppressed exceptions
     */
    public static synchronized void load() {
        if (loadedQt != 0) return;
        // No string is joined with + on the way to a library that loads (String.concat instead):
        // each such place costs a JVM's start a millisecond or more the first time it runs.
        Choice choice = choice();
        int mapped = mappedQt();
        if (choice != null && mapped != 0 && mapped != choice.qt)
            throw new UnsatisfiedLinkError("libarvel-qt for Qt " + choice.qt + " (chosen by " + choice.setting()
                    + ") cannot load: Qt " + mapped + " is already in this process");
        int[] order = choice != null ? new int[] {choice.qt} : mapped != 0 ? new int[] {mapped} : DEFAULT_ORDER;
        List<Integer> tried = new ArrayList<>();
        List<Throwable> failures = new ArrayList<>();
        for (int qt : order) {
            // a failed load that left its Qt behind leaves no room for the other
            int left = qt == order[0] ? 0 : mappedQt();
            if (left != 0 && left != qt) {
                failures.add(new UnsatisfiedLinkError("Qt " + left + " stayed in the process after its build failed to load: Qt "
                        + qt + " not tried"));
                break;
            }
            tried.add(qt);
            if (load(qt, failures)) {
                loadedQt = qt;
                return;
            }
        }
        String why = choice != null ? "chosen by " + choice.setting()
                : mapped != 0 ? "Qt " + mapped + " is already in this process"
                : "no " + PROPERTY + " or " + VARIABLE + " given: Qt 6, then Qt 5";
        List<String> ways = new ArrayList<>();
        for (int qt : tried) {
            String name = libraryName(qt), soname = soname(name);
            ways.add("System.loadLibrary(\"" + name + "\")");
            if (soname != null) {
                ways.add(soname + " in java.library.path");
                ways.add(platform() + "/" + soname + " on the class path");
            }
        }
        UnsatisfiedLinkError failure = new UnsatisfiedLinkError("no libarvel-qt loaded (" + why + "); tried "
                + String.join(", ", ways));
        for (Throwable f : failures) failure.addSuppressed(f);
        throw failure;
    }

    /**
     * The Qt major version of the library loaded.
     *
     * @return 5 or 6, or 0 while none is loaded
     */
    public static synchronized int qtMajorVersion() {
        return loadedQt;
    }

    /** A Qt major version and the setting that chose it: "-Darvel.qt" or "ARVEL_QT", and its value. */
    private record Choice(int qt, String source, String value) {
        String setting() {
            return source + "=" + value;
        }
    }

    /** The property's choice, else the variable's, or null for none. */
    private static Choice choice() {
        String property = System.getProperty(PROPERTY, "");
        String variable = System.getenv(VARIABLE);
        String source = !property.isEmpty() ? "-D" + PROPERTY : variable != null && !variable.isEmpty() ? VARIABLE : null;
        if (source == null) return null;
        String value = !property.isEmpty() ? property : variable;
        Choice choice = new Choice(value.equals("5") ? 5 : value.equals("6") ? 6 : 0, source, value);
        if (choice.qt == 0)
            throw new UnsatisfiedLinkError(choice.setting() + ": the Qt major version of libarvel-qt must be 5 or 6");
        return choice;
    }

    /** The Qt major version whose core library the process has mapped, or 0 for none (or no /proc). */
    private static int mappedQt() {
        // read as plain bytes and searched without regular expressions or streams: this runs in every
        // JVM's start, where their first use costs milliseconds
        String maps;
        try (FileInputStream in = new FileInputStream("/proc/self/maps")) {
            maps = new String(in.readAllBytes(), StandardCharsets.ISO_8859_1);
        } catch (IOException | SecurityException e) {
            return 0;
        }
        for (int at = maps.indexOf(QT_CORE_PREFIX); at >= 0; at = maps.indexOf(QT_CORE_PREFIX, at + 1)) {
            int digit = at + QT_CORE_PREFIX.length();
            if (digit < maps.length() && Character.isDigit(maps.charAt(digit)) && maps.startsWith("Core.so", digit + 1))
                return maps.charAt(digit) - '0';
        }
        return 0;
    }

    /** {@code arvel-qt} (Qt 5) or {@code arvel-qt6}. */
    private static String libraryName(int qt) {
        return qt == 5 ? NAME : NAME_QT6;
    }

    /** The build on that Qt by each way in turn; why each failed goes in the list. */
    private static boolean load(int qt, List<Throwable> failures) {
        String name = libraryName(qt);
        try {
            System.loadLibrary(name);
            return true;
        } catch (UnsatisfiedLinkError e) {
            failures.add(e);
        }
        String soname = soname(name);
        if (soname == null) return false;
        try {
            if (loadInstalled(soname)) return true;
        } catch (UnsatisfiedLinkError | RuntimeException e) {
            failures.add(e);
        }
        try {
            if (loadFromJar(name, soname)) return true;
        } catch (IOException | RuntimeException | UnsatisfiedLinkError e) {
            failures.add(e);
        }
        return false;
    }

    /**
     * The library's file name with the major version of this jar: the SONAME the packages install.
     *
     * @param name the library's name, {@code arvel-qt} or {@code arvel-qt6}
     * @return the file name, or null when the classes do not come from the jar (no version)
     */
    static String soname(String name) {
        String version = NativeLibrary.class.getPackage().getImplementationVersion();
        if (version == null) version = moduleJarVersion();
        if (version == null || !isVersion(version)) return null;
        int dot = version.indexOf('.');
        return System.mapLibraryName(name).concat(".").concat(dot < 0 ? version : version.substring(0, dot));
    }

    /** Numbers separated by single dots, such as "1.0.0" (no regular expression: it would cost a JVM's start a few ms). */
    private static boolean isVersion(String version) {
        boolean digit = false;
        for (int i = 0; i < version.length(); i++) {
            char c = version.charAt(i);
            if (c >= '0' && c <= '9') digit = true;
            else if (c == '.' && digit) digit = false;
            else return false;
        }
        return digit;
    }

    /**
     * The jar's {@code Implementation-Version} when the classes run as a named module (on the
     * module path), where their package carries no manifest versions.
     *
     * @return the version, or null when there is none
     */
    private static String moduleJarVersion() {
        Module module = NativeLibrary.class.getModule();
        if (!module.isNamed()) return null;
        try (InputStream in = module.getResourceAsStream("META-INF/MANIFEST.MF")) {
            return in == null ? null : new Manifest(in).getMainAttributes().getValue(Attributes.Name.IMPLEMENTATION_VERSION);
        } catch (IOException e) {
            return null;
        }
    }

    /**
     * The natives jar's folder for this machine, such as {@code linux-x86_64}.
     *
     * @return the folder name
     */
    static String platform() {
        String os = System.getProperty("os.name", "").toLowerCase().replace(" ", "");
        String arch = System.getProperty("os.arch", "");
        if (arch.equals("amd64") || arch.equals("x86-64")) arch = "x86_64";
        return os.concat("-").concat(arch);
    }

    private static boolean loadInstalled(String soname) {
        for (String dir : System.getProperty("java.library.path", "").split(java.io.File.pathSeparator)) {
            if (dir.isEmpty()) continue;
            Path candidate = Paths.get(dir, soname);
            if (Files.isRegularFile(candidate)) {
                System.load(candidate.toAbsolutePath().toString());
                return true;
            }
        }
        return false;
    }

    private static boolean loadFromJar(String name, String soname) throws IOException {
        byte[] library = resource(soname);
        if (library == null) return false;
        Path folder = privateFolder(privateFolder(cacheRoot()).resolve(sha256(library)));
        Path file = extract(folder, soname, library);
        // the web engine's library, which the main one loads from its own folder with the first web view
        for (String engine : WEB_ENGINES) {
            String companionName = soname.replace(name, name + "-" + engine);
            byte[] companion = resource(companionName);
            if (companion != null) extract(folder, companionName, companion);
        }
        System.load(file.toString());
        return true;
    }

    /** The natives jar's copy of a library for this machine, or null. */
    private static byte[] resource(String name) throws IOException {
        try (InputStream in = NativeLibrary.class.getClassLoader().getResourceAsStream(platform().concat("/").concat(name))) {
            return in == null ? null : in.readAllBytes();
        }
    }

    /** The library in the folder, written (again) unless a copy with the same hash is there. */
    private static Path extract(Path folder, String name, byte[] library) throws IOException {
        String hash = sha256(library);
        Path file = folder.resolve(name);
        if (!Files.isRegularFile(file, LinkOption.NOFOLLOW_LINKS) || !hash.equals(sha256(Files.readAllBytes(file)))) {
            Path partial = Files.createTempFile(folder, name, ".part",
                    PosixFilePermissions.asFileAttribute(OWNER_ONLY));
            try {
                Files.write(partial, library);
                Files.move(partial, file, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
            } finally {
                Files.deleteIfExists(partial);
            }
            if (!hash.equals(sha256(Files.readAllBytes(file))))
                throw new IOException("the extracted library changed under " + file);
        }
        return file;
    }

    /** {@code $XDG_CACHE_HOME/arvel-qt}, or {@code ~/.cache/arvel-qt}: never a shared folder. */
    private static Path cacheRoot() throws IOException {
        String xdg = System.getenv("XDG_CACHE_HOME");
        Path base = xdg != null && Paths.get(xdg).isAbsolute() ? Paths.get(xdg)
                : Paths.get(System.getProperty("user.home"), ".cache");
        if (!base.isAbsolute()) throw new IOException("no absolute cache folder: " + base);
        return base.resolve(NAME);
    }

    /**
     * The folder, made with owner-only permissions when missing; refused when it is a link,
     * belongs to another user, or others may write to it.
     */
    private static Path privateFolder(Path folder) throws IOException {
        if (!Files.exists(folder, LinkOption.NOFOLLOW_LINKS)) {
            Files.createDirectories(folder.getParent());
            try {
                Files.createDirectory(folder, PosixFilePermissions.asFileAttribute(OWNER_ONLY));
            } catch (java.nio.file.FileAlreadyExistsException raced) {
                // made by another JVM of ours at the same moment: checked below like any other
            }
        }
        if (!Files.isDirectory(folder, LinkOption.NOFOLLOW_LINKS))
            throw new IOException("not a folder: " + folder);
        Object owner = Files.getAttribute(folder, "unix:uid", LinkOption.NOFOLLOW_LINKS);
        Object self = Files.getAttribute(Paths.get("/proc/self"), "unix:uid");
        if (!owner.equals(self)) throw new IOException("owned by another user: " + folder);
        Set<PosixFilePermission> permissions = Files.getPosixFilePermissions(folder, LinkOption.NOFOLLOW_LINKS);
        if (!OWNER_ONLY.containsAll(permissions)) throw new IOException("others may use " + folder);
        return folder;
    }

    private static String sha256(byte[] bytes) {
        try {
            return HexFormat.of().formatHex(MessageDigest.getInstance("SHA-256").digest(bytes));
        } catch (NoSuchAlgorithmException e) {
            throw new IllegalStateException(e);
        }
    }
}
