package android.graphics.drawable;

/** Stands in for the phone's class of this name: a picture, kept as its encoded bytes. */
public class Drawable {
    private final byte[] bytes;

    public Drawable(byte[] bytes) {
        this.bytes = bytes.clone();
    }

    /** The encoded picture. */
    public byte[] bytes() {
        return bytes.clone();
    }
}
