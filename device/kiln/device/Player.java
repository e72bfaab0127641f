package kiln.device;

import android.app.Activity;

/** Where native code finds the activity that the engine runs in. */
public final class Player {
    public static final Activity currentActivity = new Activity();

    private Player() {}
}
