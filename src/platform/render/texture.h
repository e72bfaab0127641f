#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/math/math.h"
#include "platform/reflect/fwd.h"
#include "platform/render/gpu_cache.h"

// Texels and texture coordinates count from the bottom left.

namespace kiln {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };
/// `RGBA4444` keeps four bits of each channel in 16 bits. `Alpha8` is white with that alpha.
enum class TextureFormat { RGBA32, RGBA4444, Alpha8 };

/// A picture that shaders can sample.
class Texture : public Asset {
public:
    static constexpr int kMaxSize = 16384;

    static void Describe(Class<Texture>& type);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vector2 Size() const { return {m_Width, m_Height}; }
    Vector2 TexelSize() const { return 1.0f / Size(); }
    /// Goes up with each change of what it shows: new texels applied, or a draw into a render texture.
    uint64_t Version() const { return m_Version; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

protected:
    /// Throws `ArgumentError` for a side outside 1 to `kMaxSize`, as `SetSize` does.
    Texture(int width, int height) { SetSize(width, height); }

    void SetSize(int width, int height);
    void TearDown() override { m_Gpu.reset(); }

    mutable GpuCache m_Gpu;
    mutable uint64_t m_Version = 1;

private:
    friend class GlTexture;
    friend class GlTarget;

    int m_Width = 0;
    int m_Height = 0;
};

/// A texture whose texels the program can read and write. Making and decoding one is for any thread.
class Texture2D final : public Texture {
public:
    static void Describe(Class<Texture2D>& type);

    /// Starts out transparent.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    /// From a PNG or JPEG file's bytes. Throws `ContentError`, naming `name`.
    static Ref<Texture2D> Decode(std::string_view bytes, std::string name);
    /// One opaque white texel.
    static const Ref<Texture2D>& White();

    TextureFormat Format() const { return m_Format; }

    /// Coordinates outside the texture are clamped.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    /// Does nothing outside the texture.
    void SetPixel32(int x, int y, Color32 color);
    void SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32::From(color)); }
    /// Row after row: one byte a texel for `Alpha8`; for `RGBA4444` one 16-bit number, red in its highest bits and
    /// alpha in its lowest; and otherwise red, green, blue and alpha.
    std::span<uint8_t> Texels();
    /// Takes another size; the texels that fit stay where they are.
    void Resize(int width, int height);
    /// Copies from the active render texture, or from the screen when none is active.
    void ReadPixels(const Rect& source, int x, int y);
    /// Makes the writes so far show.
    void Apply();
    /// The same for writes to the rows `first` to `last` alone: only those rows go to the graphics device again.
    void ApplyRows(int first, int last);
    /// Gives up the program's copy of the texels once the graphics device has them. Reading or writing then throws.
    void MakeUnreadable() { m_Readable = false; }
    bool IsReadable() const { return m_Readable; }

    std::string EncodeToPng() const;

private:
    friend class GlTexture;

    size_t BytesPerTexel() const;
    size_t OffsetOf(int x, int y) const;
    void RequireReadable() const;

    mutable std::vector<uint8_t> m_Texels;
    /// The first and last rows written since the graphics device took the texels; first > last for none.
    mutable std::pair<int, int> m_ChangedRows{0, kMaxSize};
    TextureFormat m_Format;
    bool m_Readable = true;
};

/// A texture that cameras and blits draw into. It starts out transparent, and has a stencil buffer for masks.
class RenderTexture final : public Texture {
public:
    static void Describe(Class<RenderTexture>& type);

    RenderTexture(int width, int height) : Texture(width, height) {}

    /// A texture from a pool, with whatever it last held. The pool drops what nobody has asked for in a while.
    static Ref<RenderTexture> GetTemporary(int width, int height);
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);

    /// What `Texture2D::ReadPixels` reads; null for the screen.
    static Handle<RenderTexture> Active();
    static void SetActive(const Handle<RenderTexture>& texture);

    /// Frees the memory on the graphics device. The next use starts from transparent again.
    void Release() { m_Gpu.reset(); }
};

}  // namespace kiln
