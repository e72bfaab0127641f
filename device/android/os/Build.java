package android.os;

import kiln.device.Host;

/** Stands in for the phone's class of this name. */
public final class Build {
    private Build() {}

    public static final class VERSION {
        public static final int SDK_INT = Integer.parseInt(Host.setting("device.apiLevel", "33"));

        private VERSION() {}
    }
}
