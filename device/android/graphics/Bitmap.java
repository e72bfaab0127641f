package android.graphics;

/** Stands in for the phone's class of this name: a decoded picture, kept here as the bytes it was decoded from. */
public final class Bitmap {
    private final byte[] bytes;

    Bitmap(byte[] bytes) {
        this.bytes = bytes.clone();
    }

    /** The bytes it was decoded from. */
    public byte[] bytes() {
        return bytes.clone();
    }

    @Override
    public String toString() {
        return "Bitmap(" + bytes.length + " bytes)";
    }
}
