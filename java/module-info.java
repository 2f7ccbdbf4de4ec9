/**
 * The Java declarations of libarvel-qt: the natives of the toolkit and of its graphics, the
 * error entry point and the records. The library is loaded by {@code System.loadLibrary}, a
 * restricted method: on the module path a JVM runs this module with
 * {@code --enable-native-access=org.vantor.nuv}, on the class path with
 * {@code --enable-native-access=ALL-UNNAMED}, or warns about it from JDK 24 on.
 */
module org.vantor.nuv {
    exports org.vantor.nuv;
    exports org.vantor.nuv.graphics;
    exports org.vantor.nuv.internal.qt;
    exports org.vantor.nuv.internal.qt.graphics;
}
