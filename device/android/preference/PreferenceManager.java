package android.preference;

import android.content.Context;
import android.content.SharedPreferences;
import java.util.LinkedHashMap;
import java.util.Map;
import kiln.device.PreferenceFile;

/** Stands in for the phone's class of this name. The default preferences are the file named for the package. */
public final class PreferenceManager {
    private PreferenceManager() {}

    public static SharedPreferences getDefaultSharedPreferences(Context context) {
        return new FilePreferences(PreferenceFile.named(context.getPackageName() + "_preferences"));
    }

    private record FilePreferences(PreferenceFile file) implements SharedPreferences {
        @Override
        public String getString(String key, String fallback) {
            return file.get(key, String.class, fallback);
        }

        @Override
        public int getInt(String key, int fallback) {
            return Integer.parseInt(file.get(key, Integer.class, fallback));
        }

        @Override
        public boolean getBoolean(String key, boolean fallback) {
            return Boolean.parseBoolean(file.get(key, Boolean.class, fallback));
        }

        @Override
        public boolean contains(String key) {
            return file.has(key);
        }

        @Override
        public Editor edit() {
            return new FileEditor(file);
        }
    }

    private static final class FileEditor implements SharedPreferences.Editor {
        private final PreferenceFile file;
        private final Map<String, Object> changes = new LinkedHashMap<>();

        FileEditor(PreferenceFile file) {
            this.file = file;
        }

        @Override
        public SharedPreferences.Editor putString(String key, String value) {
            changes.put(key, value);
            return this;
        }

        @Override
        public SharedPreferences.Editor putInt(String key, int value) {
            changes.put(key, value);
            return this;
        }

        @Override
        public SharedPreferences.Editor putBoolean(String key, boolean value) {
            changes.put(key, value);
            return this;
        }

        @Override
        public SharedPreferences.Editor remove(String key) {
            changes.put(key, null);
            return this;
        }

        @Override
        public void apply() {
            commit();
        }

        @Override
        public boolean commit() {
            for (Map.Entry<String, Object> change : changes.entrySet()) file.put(change.getKey(), change.getValue());
            changes.clear();
            return true;
        }
    }
}
