package kiln.sdk;

import java.lang.reflect.Array;
import java.util.LinkedHashMap;
import java.util.Map;

/** An object that the SDK hands over. Its getters answer what was put under their names, else zero or null. */
public class Bean {
    private final Map<String, Object> values = new LinkedHashMap<>();

    public final Bean put(String getter, Object value) {
        synchronized (values) {
            values.put(getter, value);
        }
        return this;
    }

    protected final Object value(String getter, Class<?> type) {
        Object value;
        synchronized (values) {
            value = values.get(getter);
        }
        if (value != null || !type.isPrimitive()) return value;
        return Array.get(Array.newInstance(type, 1), 0);
    }

    /** What was put, as a map, for the beans that write themselves as JSON. */
    protected final Map<String, Object> values() {
        synchronized (values) {
            return new LinkedHashMap<>(values);
        }
    }

    @Override
    public String toString() {
        return getClass().getSimpleName() + values();
    }
}
