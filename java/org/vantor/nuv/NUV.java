package org.vantor.nuv;

/** The toolkit's error entry point, called by the native library to raise a failure. */
public final class NUV {
    private NUV() {}

    /** An unchecked failure of a native toolkit method, carrying the library's code. */
    public static final class NativeError extends RuntimeException {
        private static final long serialVersionUID = 1L;
        public final int code;

        public NativeError(int code) {
            super("native toolkit failure, code " + code);
            this.code = code;
        }
    }

    public static void error(int code) {
        throw new NativeError(code);
    }
}
