package kiln.device;

/** What the stand-ins learn from the program that embeds the VM. */
public final class Host {
    private Host() {}

    /** The setting's text, or null when it is not set. */
    public static native String setting(String name);

    public static native String persistentDataPath();

    public static native String internalPath();

    public static String setting(String name, String fallback) {
        String text = setting(name);
        return text != null ? text : fallback;
    }
}
