package android.content;

import kiln.device.Host;

/** Stands in for the phone's class of this name. */
public class Context {
    public String getPackageName() {
        return Host.setting("build.packageName", "com.example.zib");
    }
}
