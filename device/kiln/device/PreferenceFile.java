package kiln.device;

import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.StandardCopyOption;
import java.util.HashMap;
import java.util.Map;
import java.util.Properties;

/** One named set of shared preferences. Each value is stored with its type, as in "Integer:5". */
public final class PreferenceFile {
    private static final Map<String, PreferenceFile> OPEN = new HashMap<>();

    private final File file;
    private final Properties entries = new Properties();

    public static synchronized PreferenceFile named(String name) {
        if (name.contains("/")) throw new IllegalArgumentException("File " + name + " contains a path separator");
        if (!OPEN.containsKey(name)) OPEN.put(name, new PreferenceFile(name));
        return OPEN.get(name);
    }

    private PreferenceFile(String name) {
        file = new File(Host.internalPath(), "shared_prefs/" + name + ".properties");
        try (InputStream in = new FileInputStream(file)) {
            entries.load(in);
        } catch (IOException | IllegalArgumentException missingOrDamaged) {
            // What was read before the damage stays.
        }
    }

    /** The value's text. As on a phone, asking for another type than the stored one throws. */
    public synchronized String get(String key, Class<?> type, Object fallback) {
        String entry = entries.getProperty(key);
        if (entry == null) return fallback == null ? null : fallback.toString();
        if (!entry.startsWith(tagOf(type))) throw new ClassCastException(key + " is no " + type.getSimpleName());
        return entry.substring(tagOf(type).length());
    }

    public synchronized boolean has(String key) {
        return entries.containsKey(key);
    }

    /** Null removes the key. */
    public synchronized void put(String key, Object value) {
        if (value == null) {
            entries.remove(key);
        } else {
            entries.setProperty(key, tagOf(value.getClass()) + value);
        }
        try {
            save();
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }

    private static String tagOf(Class<?> type) {
        return type.getSimpleName() + ":";
    }

    private void save() throws IOException {
        Files.createDirectories(file.toPath().getParent());
        File draft = new File(file + ".writing");
        try (FileOutputStream out = new FileOutputStream(draft)) {
            entries.store(out, null);
            out.getFD().sync();
        }
        Files.move(draft.toPath(), file.toPath(), StandardCopyOption.ATOMIC_MOVE);
    }
}
