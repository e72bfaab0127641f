package android.os;

import java.util.HashMap;
import java.util.Map;

/** Stands in for the phone's class of this name. */
public final class Bundle {
    private final Map<String, Object> values = new HashMap<>();

    public synchronized void putString(String key, String value) {
        values.put(key, value);
    }

    public synchronized void putLong(String key, long value) {
        values.put(key, value);
    }

    /** Null when absent or of another type. */
    public synchronized String getString(String key) {
        return values.get(key) instanceof String text ? text : null;
    }

    /** 0 when absent or of another type. */
    public synchronized long getLong(String key) {
        return values.get(key) instanceof Long number ? number : 0L;
    }

    @Override
    public synchronized String toString() {
        return "Bundle" + values;
    }
}
