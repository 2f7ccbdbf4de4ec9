package org.vantor.nuv.internal.qt;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.PosixFilePermission;
import java.nio.file.attribute.PosixFilePermissions;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.HexFormat;
import java.util.Set;
import java.util.jar.Attributes;
import java.util.jar.Manifest;

/**
 * Loads libarvel-qt once for both declaration classes. In order: {@code System.loadLibrary}
 * (a developer's {@code java.library.path}), the installed library by its SONAME in the
 * directories of {@code java.library.path}, and last the copy in the natives jar on the class
 * path, extracted to a private per-user cache folder and checked by its SHA-256 before it is
 * loaded. The web engine's library goes beside it in each case: the main library loads it from
 * its own folder with the first web view.
 */
public final class NativeLibrary {
    private static final String NAME = "arvel-qt";
    private static final String[] WEB_ENGINES = {"webengine", "webkit"};
    private static final Set<PosixFilePermission> OWNER_ONLY = PosixFilePermissions.fromString("rwx------");
    private static boolean loaded;

    private NativeLibrary() {}

    /**
     * Loads the library unless it is loaded already.
     *
     * @throws UnsatisfiedLinkError when no way finds a library that loads; the failures of each
     *     way are attached as suppressed exceptions
     */
    public static synchronized void load() {
        if (loaded) return;
        UnsatisfiedLinkError failure;
        try {
            System.loadLibrary(NAME);
            loaded = true;
            return;
        } catch (UnsatisfiedLinkError e) {
            failure = e;
        }
        String soname = soname();
        if (soname == null) throw failure;
        try {
            if (loadInstalled(soname) || loadFromJar(soname)) {
                loaded = true;
                return;
            }
        } catch (IOException | RuntimeException | UnsatisfiedLinkError e) {
            failure.addSuppressed(e);
        }
        throw failure;
    }

    /**
     * The library's file name with the major version of this jar: the SONAME the packages install.
     *
     * @return the file name, or null when the classes do not come from the jar (no version)
     */
    static String soname() {
        String version = NativeLibrary.class.getPackage().getImplementationVersion();
        if (version == null) version = moduleJarVersion();
        if (version == null || !version.matches("\\d+(\\.\\d+)*")) return null;
        return System.mapLibraryName(NAME) + "." + version.split("\\.")[0];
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

    private static boolean loadFromJar(String soname) throws IOException {
        byte[] library = resource(soname);
        if (library == null) return false;
        Path folder = privateFolder(privateFolder(cacheRoot()).resolve(sha256(library)));
        Path file = extract(folder, soname, library);
        // the web engine's library, which the main one loads from its own folder with the first web view
        for (String engine : WEB_ENGINES) {
            String name = soname.replace(NAME, NAME + "-" + engine);
            byte[] companion = resource(name);
            if (companion != null) extract(folder, name, companion);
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
