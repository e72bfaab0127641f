package com.hovarin.common.utils;

import android.graphics.drawable.Drawable;

/** Stands in for the SDK's picture helpers. */
public final class BitmapUtils {
    private BitmapUtils() {}

    /** Null for a null picture. */
    public static byte[] drawable2Bytes(Drawable drawable) {
        return drawable == null ? null : drawable.bytes();
    }
}
