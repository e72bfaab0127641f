package android.content.pm;

import kiln.device.Host;

/** Stands in for the phone's class of this name. */
public class ApplicationInfo {
    public int targetSdkVersion = Integer.parseInt(Host.setting("build.targetApiLevel", "34"));
}
