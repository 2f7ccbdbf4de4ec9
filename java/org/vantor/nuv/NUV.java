package org.vantor.nuv;

/** The toolkit's error entry point, called by the native library to raise a failure. */
public final class NUV {
    private NUV() {}

    /** An unchecked failure of a native toolkit method, carrying the library's code. */
    public static final class NativeError extends RuntimeException {
        private static final long serialVersionUID = 1L;
        /** The library's code: 1 a failure, 2 out of memory, or a list-widget method's own. */
        public final int code;

        /**
         * A failure with its code.
         *
         * @param code the library's code
         */
        public NativeError(int code) {
            super("native toolkit failure, code " + code);
            this.code = code;
        }
    }

    /**
     * Raises the failure of a native toolkit method; the library calls it with the method's code.
     *
     * @param code the library's code
     * @throws NativeError always
     */
    public static void error(int code) {
        throw new NativeError(code);
    }
}
