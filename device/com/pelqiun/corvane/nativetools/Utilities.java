package com.pelqiun.corvane.nativetools;

import java.io.File;
import kiln.device.Host;
import kiln.device.PreferenceFile;

/** The framework's utility class, for a desktop. What a desktop cannot tell comes from the settings. */
public final class Utilities {
    private static final long MEGABYTE = 1024 * 1024;

    private Utilities() {}

    /** 0 for none, 1 for a local area network, 2 for the carrier's. */
    public static int GetNetworkInfo() {
        return switch (Host.setting("device.reachability", "")) {
            case "NotReachable" -> 0;
            case "ViaCarrierDataNetwork" -> 2;
            default -> 1;
        };
    }

    /** The same, except that the carrier's network goes by its generation, from 2 up. */
    public static int GetDetailNetworkInfo() {
        int kind = GetNetworkInfo();
        return kind < 2 ? kind : Integer.parseInt(Host.setting("device.carrierGeneration", "4"));
    }

    /** In megabytes. */
    public static long GetFreeDiskSpace() {
        return freeMegabytes(Host.persistentDataPath());
    }

    /** In megabytes. */
    public static long GetFreeDiskSpaceInternal() {
        return freeMegabytes(Host.internalPath());
    }

    public static String GetInternalPath() {
        return Host.internalPath();
    }

    /** From 0 to 100. */
    public static float GetBatteryLevel() {
        return Float.parseFloat(Host.setting("device.batteryLevel", "100"));
    }

    public static String GetSharedPreferencesValue(String name, String key, String fallback) {
        return PreferenceFile.named(name).get(key, String.class, fallback);
    }

    public static boolean GetSharedPreferencesValue(String name, String key, boolean fallback) {
        return Boolean.parseBoolean(PreferenceFile.named(name).get(key, Boolean.class, fallback));
    }

    public static int GetSharedPreferencesValue(String name, String key, int fallback) {
        return Integer.parseInt(PreferenceFile.named(name).get(key, Integer.class, fallback));
    }

    public static long GetSharedPreferencesValue(String name, String key, long fallback) {
        return Long.parseLong(PreferenceFile.named(name).get(key, Long.class, fallback));
    }

    public static float GetSharedPreferencesValue(String name, String key, float fallback) {
        return Float.parseFloat(PreferenceFile.named(name).get(key, Float.class, fallback));
    }

    public static void SetSharedPreferencesValue(String name, String key, Object value) {
        PreferenceFile.named(name).put(key, value);
    }

    private static long freeMegabytes(String directory) {
        String fixed = Host.setting("device.freeDiskMegabytes");
        return fixed != null ? Long.parseLong(fixed) : new File(directory).getUsableSpace() / MEGABYTE;
    }
}
