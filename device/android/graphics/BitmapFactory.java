package android.graphics;

import java.util.Arrays;

/** Stands in for the phone's class of this name. Decoding keeps the bytes asked for; an empty range decodes to null. */
public final class BitmapFactory {
    private BitmapFactory() {}

    public static Bitmap decodeByteArray(byte[] data, int offset, int length) {
        if (length <= 0) return null;
        return new Bitmap(Arrays.copyOfRange(data, offset, offset + length));
    }
}
