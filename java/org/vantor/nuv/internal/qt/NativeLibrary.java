package org.vantor.nuv.internal.qt;

import java.io.IOException;
import java.io.InputStream;
import java.io.UncheckedIOException;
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
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;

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
    private static final int[] DEFAULT_ORDER = {6, 5};
    private static final Pattern QT_CORE = Pattern.compile("/libQt(\\d+)Core\\.so");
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
        Choice choice = choice();
        int mapped = mappedQt();
        int[] order;
        String why;
        if (choice != null) {
            if (mapped != 0 && mapped != choice.qt)
                throw new UnsatisfiedLinkError("libarvel-qt for Qt " + choice.qt + " (chosen by " + choice.setting
                        + ") cannot load: Qt " + mapped + " is already in this process");
            order = new int[] {choice.qt};
            why = "chosen by " + choice.setting;
        } else if (mapped != 0) {
            order = new int[] {mapped};
            why = "Qt " + mapped + " is already in this process";
        } else {
            order = DEFAULT_ORDER;
            why = "no " + PROPERTY + " or " + VARIABLE + " given: Qt 6, then Qt 5";
        }
        List<String> tried = new ArrayList<>();
        List<Throwable> failures = new ArrayList<>();
        for (int qt : order) {
            // a failed load that left its Qt behind leaves no room for the other
            int left = mappedQt();
            if (left != 0 && left != qt) {
                failures.add(new UnsatisfiedLinkError("Qt " + left + " stayed in the process after its build failed to load: Qt "
                        + qt + " not tried"));
                break;
            }
            if (load(qt, tried, failures)) {
                loadedQt = qt;
                return;
            }
        }
        UnsatisfiedLinkError failure = new UnsatisfiedLinkError("no libarvel-qt loaded (" + why + "); tried "
                + String.join(", ", tried));
        failures.forEach(failure::addSuppressed);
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

    /** A Qt major version and the setting that chose it, such as "-Darvel.qt=6" or "ARVEL_QT=6". */
    private record Choice(int qt, String setting) {}

    /** The property's choice, else the variable's, or null for none. */
    private static Choice choice() {
        String property = System.getProperty(PROPERTY, "");
        String variable = System.getenv(VARIABLE);
        String setting = !property.isEmpty() ? "-D" + PROPERTY + "=" + property
                : variable != null && !variable.isEmpty() ? VARIABLE + "=" + variable : null;
        if (setting == null) return null;
        String value = !property.isEmpty() ? property : variable;
        if (!value.equals("5") && !value.equals("6"))
            throw new UnsatisfiedLinkError(setting + ": the Qt major version of libarvel-qt must be 5 or 6");
        return new Choice(Integer.parseInt(value), setting);
    }

    /** The Qt major version whose core library the process has mapped, or 0 for none (or no /proc). */
    private static int mappedQt() {
        try (Stream<String> lines = Files.lines(Paths.get("/proc/self/maps"))) {
            return lines.map(QT_CORE::matcher).filter(Matcher::find).mapToInt(m -> Integer.parseInt(m.group(1)))
                    .findFirst().orElse(0);
        } catch (IOException | UncheckedIOException | SecurityException e) {
            return 0;
        }
    }

    /** The build on that Qt by each way in turn; what was tried and why it failed go in the lists. */
    private static boolean load(int qt, List<String> tried, List<Throwable> failures) {
        String name = qt == 5 ? NAME : NAME + qt;
        tried.add("System.loadLibrary(\"" + name + "\")");
        try {
            System.loadLibrary(name);
            return true;
        } catch (UnsatisfiedLinkError e) {
            failures.add(e);
        }
        String soname = soname(name);
        if (soname == null) return false;
        tried.add(soname + " in java.library.path");
        try {
            if (loadInstalled(soname)) return true;
        } catch (UnsatisfiedLinkError | RuntimeException e) {
            failures.add(e);
        }
        tried.add(platform() + "/" + soname + " on the class path");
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
        if (version == null || !version.matches("\\d+(\\.\\d+)*")) return null;
        return System.mapLibraryName(name) + "." + version.split("\\.")[0];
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
        return os + "-" + arch;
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
        try (InputStream in = NativeLibrary.class.getClassLoader().getResourceAsStream(platform() + "/" + name)) {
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
