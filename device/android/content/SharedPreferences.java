package android.content;

/** Stands in for the phone's interface of this name: typed values under keys, which an editor changes. */
public interface SharedPreferences {
    /** Changes that take effect together. */
    interface Editor {
        Editor putString(String key, String value);

        Editor putInt(String key, int value);

        Editor putBoolean(String key, boolean value);

        Editor remove(String key);

        void apply();

        boolean commit();
    }

    String getString(String key, String fallback);

    int getInt(String key, int fallback);

    boolean getBoolean(String key, boolean fallback);

    boolean contains(String key);

    Editor edit();
}
