package android.app;

import android.content.pm.ApplicationInfo;

/** Stands in for the phone's class of this name. */
public class Activity extends android.content.Context {
    public ApplicationInfo getApplicationInfo() {
        return new ApplicationInfo();
    }
}
