package kiln.bench;

/** Calls from Java in a loop, on a Java thread, for the benchmarks that measure what a call into native code costs. */
public final class Loops {
    private Loops() {}

    /** Does nothing; the benchmark gives it its native body. */
    private static native void nothing(int value);

    /** Calls the native method that many times. */
    public static void callNative(int count) {
        for (int i = 0; i < count; ++i) nothing(i);
    }

    /** Calls the interface's method that many times. */
    public static void callInterface(java.util.function.IntConsumer target, int count) {
        for (int i = 0; i < count; ++i) target.accept(i);
    }

    /** The same, on a Java thread of its own, and waits for it. */
    public static void callInterfaceOnThread(java.util.function.Consumer<String> target, String value, int count)
            throws InterruptedException {
        Thread thread = new Thread(() -> {
            for (int i = 0; i < count; ++i) target.accept(value);
        }, "ZephSdkCallback");
        thread.start();
        thread.join();
    }
}
