/*
 * Keeps pictures as texels in memory, decodes and encodes them, and lends out render textures from
 * a pool. Row 0 of the texels is the bottom one, so decoding and encoding both turn the rows over.
 * Writes change only the program's copy; `Apply` or `ApplyRows` then raises the version and notes
 * which rows changed. The functions that touch texels first check that the program still has them.
 * The white texture, the active render texture and the pool live in one `Shared` object, and a
 * task at the present stage empties the pool of what has lain there too long.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/base/clock.h"
#include "platform/base/immortal.h"
#include "platform/reflect/class.h"
#include "platform/render/rendering.h"
#include "platform/scene/frame.h"

namespace kiln {
namespace {

// Both picture libraries are given this count, so it has to match the bytes of a `Color32`.
constexpr int kChannels = 4;
constexpr int64_t kFramesInPool = 60;

// A texture waiting in the pool, and the frame in which it was given back.
struct Spare {
    Ref<RenderTexture> texture;
    int64_t since;
};

// The pool's references keep its textures alive until `GetTemporary` takes them out or the task
// below drops them.
struct Shared {
    Ref<Texture2D> white;
    Handle<RenderTexture> active;
    std::vector<Spare> spares;
};

// A texture given back in frame 100 is still there in frame 160, and goes in frame 161.
const FrameTask kDropSpares(Stage::Present, [] {
    std::erase_if(Immortal<Shared>().spares,
                  [](const Spare& spare) { return Time::FrameCount() - spare.since > kFramesInPool; });
});

/// The decoder knows more formats than content may use, and pictures also come from the network.
bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

}  // namespace

void Texture::SetSize(int width, int height) {
    // Tests the shorter side against 1 and the longer against the limit, before either field is
    // written, so a refused size leaves the old one in place.
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSize) {
        throw ArgumentError("a texture cannot be {0} by {1}", width, height);
    }
    m_Width = width;
    m_Height = height;
}

Texture2D::Texture2D(int width, int height, TextureFormat format) : Texture(width, height), m_Format(format) {
    // The offset of the row just past the last is the size of the whole. `resize` fills with
    // zeros, which is transparent in every format.
    m_Texels.resize(OffsetOf(0, height));
}

Ref<Texture2D> Texture2D::Decode(std::string_view bytes, std::string name) {
    const auto* const data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = Truncate(bytes.size());
    int width = 0;
    int height = 0;
    // The signature is tested first, so other formats never reach the decoder. The second call
    // reads only the header, for the size.
    if (!IsPngOrJpeg(bytes) || !stbi_info_from_memory(data, length, &width, &height, nullptr)) {
        throw ContentError("{0}: not a PNG or JPEG picture", name);
    }
    // Refused before the call below would allocate memory for all the texels.
    if (std::max(width, height) > kMaxSize) throw ContentError("{0}: {1} by {2} is too large", name, width, height);
    // Asks for four channels whatever the file has. The deleter frees the rows on every way out,
    // also when something below throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows(
        stbi_load_from_memory(data, length, &width, &height, nullptr, kChannels), &stbi_image_free);
    // A good header does not mean that the rest can be decoded.
    if (!rows) throw ContentError("{0}: the picture is damaged", name);

    Ref<Texture2D> texture = Make<Texture2D>(width, height);
    texture->SetName(std::move(name));
    // One stride serves both buffers, so the texture made above must take `kChannels` bytes a
    // texel, as the decoded rows do.
    const size_t stride = texture->OffsetOf(0, 1);
    for (int y = 0; y < height; ++y) {
        // The decoder puts the top row first. With a height of 3, row 0 comes from decoded row 2.
        std::memcpy(&texture->m_Texels[y * stride], rows.get() + (height - 1 - y) * stride, stride);
    }
    return texture;
}

const Ref<Texture2D>& Texture2D::White() {
    Ref<Texture2D>& white = Immortal<Shared>().white;
    // Made when first asked for; later calls return the same texture.
    if (!white) {
        white = Make<Texture2D>(1, 1);
        white->SetName("White");
        white->SetPixel(0, 0, Color::White());
    }
    return white;
}

size_t Texture2D::BytesPerTexel() const {
    switch (m_Format) {
        case TextureFormat::Alpha8: return 1;
        case TextureFormat::RGBA4444: return sizeof(uint16_t);
        default: return sizeof(Color32);
    }
}

size_t Texture2D::OffsetOf(int x, int y) const {
    // Widened before multiplying, so that a large texture does not overflow an int. In `RGBA4444`
    // at a width of 10, texel (3, 2) is at (2 * 10 + 3) * 2 = 46 bytes.
    return (static_cast<size_t>(y) * Width() + x) * BytesPerTexel();
}

void Texture2D::RequireReadable() const {
    if (!m_Readable) throw Error("the texture \"{0}\" is not readable", Name());
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    RequireReadable();
    // Reading clamps to the nearest edge texel, whereas `SetPixel32` ignores what lies outside.
    const uint8_t* const texel = &m_Texels[OffsetOf(Clamp(x, 0, Width() - 1), Clamp(y, 0, Height() - 1))];
    if (m_Format == TextureFormat::Alpha8) return {255, 255, 255, *texel};
    if (m_Format == TextureFormat::RGBA4444) {
        uint16_t packed = 0;
        // Copied out because the bytes are not held as `uint16_t` objects.
        std::memcpy(&packed, texel, sizeof packed);
        // Red has the top four bits and alpha the lowest. Multiplying by 0x11 spreads 0..15 evenly
        // over 0..255: 8 becomes 136 and 15 becomes 255.
        const auto channel = [packed](int shift) { return static_cast<uint8_t>((packed >> shift & 0xF) * 0x11); };
        return {channel(12), channel(8), channel(4), channel(0)};
    }
    return {texel[0], texel[1], texel[2], texel[3]};
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    RequireReadable();
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    uint8_t* const texel = &m_Texels[OffsetOf(x, y)];
    if (m_Format == TextureFormat::Alpha8) {
        *texel = color.a;
    } else if (m_Format == TextureFormat::RGBA4444) {
        // To the nearest of the sixteen levels, each of which is a multiple of 17.
        const auto level = [](uint8_t value) { return (value + 8) / 17; };
        // A red of 200 becomes level 208 / 17 = 12, which `GetPixel32` reads back as 204.
        const auto packed =
            static_cast<uint16_t>(level(color.r) << 12 | level(color.g) << 8 | level(color.b) << 4 | level(color.a));
        std::memcpy(texel, &packed, sizeof packed);
    } else {
        std::memcpy(texel, &color, sizeof color);
    }
}

std::span<uint8_t> Texture2D::Texels() {
    // The span is into the texture's own storage, which `Resize` replaces, so it must not be kept
    // across that call. Writes through it need `Apply` or `ApplyRows` as well.
    RequireReadable();
    return m_Texels;
}

void Texture2D::Apply() {
    ++m_Version;
    // No texture is higher than `kMaxSize`, so this covers all rows whatever the height.
    m_ChangedRows = {0, kMaxSize};
}

// Both ends are included. Rows outside the texture are cut off, and when none are left the version
// stays as it is.
void Texture2D::ApplyRows(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, Height() - 1);
    if (first > last) return;
    ++m_Version;
    // Widens the range already noted, so that earlier changes are not lost: rows 2 to 5 followed
    // by 9 to 12 give 2 to 12.
    m_ChangedRows = {std::min(m_ChangedRows.first, first), std::max(m_ChangedRows.second, last)};
}

void Texture2D::Resize(int width, int height) {
    RequireReadable();
    // The old stride and height have to be read before `SetSize`, since `OffsetOf` goes by the
    // current width.
    const size_t oldStride = OffsetOf(0, 1);
    const int rows = std::min(Height(), height);
    // Throws for a bad size while the old texels are still in place.
    SetSize(width, height);
    // The new buffer starts as zeros, so whatever the old picture does not cover is transparent.
    const std::vector<uint8_t> old = std::exchange(m_Texels, std::vector<uint8_t>(OffsetOf(0, height)));
    const size_t stride = OffsetOf(0, 1);
    // Keeps the lower left part. From 4 by 4 to 2 by 6 in `RGBA32`, four rows are copied, 8 of the
    // old 16 bytes each, and the top two stay empty.
    for (int y = 0; y < rows; ++y) std::memcpy(&m_Texels[y * stride], &old[y * oldStride], std::min(stride, oldStride));
    Apply();
}

void Texture2D::ReadPixels(const Rect& source, int x, int y) {
    RequireReadable();
    const Handle<RenderTexture> active = RenderTexture::Active();
    // Fetches the whole picture, of which the loops below take their part.
    const Ref<Texture2D> picture = active ? Rendering::ReadBack(*active) : Rendering::CaptureScreen();
    // What to add to a column here to get the column in the picture: for a source at 10 and an `x`
    // of 3 it is 7. Done in 64 bits, since a script may pass any `x`.
    const int64_t shiftX = int64_t{FloorToInt(source.x)} - x;
    const int64_t shiftY = int64_t{FloorToInt(source.y)} - y;
    const Rect whole{0, 0, picture->Size().x, picture->Size().y};
    // Starts inside the texture even for a negative `y`, and ends at its top or at the end of the
    // source. A source height of 2.5 still takes three rows. The difference is taken in floats,
    // where a far negative `y` cannot overflow.
    for (int row = std::max(y, 0); row < Height() && static_cast<float>(row) - y < source.height; ++row) {
        for (int column = std::max(x, 0); column < Width() && static_cast<float>(column) - x < source.width; ++column) {
            const Vector2 from(column + shiftX, row + shiftY);
            // Texels whose source lies outside the picture keep their old value. Nothing here
            // calls `Apply`; that is left to the caller.
            if (whole.Contains(from)) SetPixel32(column, row, picture->GetPixel32(Truncate(from.x), Truncate(from.y)));
        }
    }
}

std::string Texture2D::EncodeToPng() const {
    // PNG stores the top row first. Going through `GetPixel32` turns every format into four bytes
    // a texel, and throws if the texels were given up.
    std::vector<Color32> fromTop;
    fromTop.reserve(static_cast<size_t>(Width()) * Height());
    for (int y = Height() - 1; y >= 0; --y) {
        for (int x = 0; x < Width(); ++x) fromTop.push_back(GetPixel32(x, y));
    }
    std::string png;
    // Captures nothing, so that it converts to the plain function pointer that the library takes;
    // the string comes in as `out`.
    const auto append = [](void* out, void* bytes, int count) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
    };
    // The last argument, a stride of 0, stands for rows without gaps between them.
    if (!stbi_write_png_to_func(append, &png, Width(), Height(), kChannels, fromTop.data(), 0)) {
        throw Error("the texture \"{0}\" cannot be encoded", Name());
    }
    return png;
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    auto& spares = Immortal<Shared>().spares;
    // Only an exact match in size will do.
    const auto found = std::ranges::find_if(
        spares, [&](const Spare& spare) { return spare.texture && spare.texture->Size() == Vector2(width, height); });
    if (found == spares.end()) return Make<RenderTexture>(width, height);
    // Moved out and erased, so the pool cannot lend the same texture to a second caller before it
    // is given back.
    Ref<RenderTexture> texture = std::move(found->texture);
    spares.erase(found);
    return texture;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
    auto& spares = Immortal<Shared>().spares;
    // Giving back null or a texture already in the pool does nothing. Listed twice, one texture
    // could be lent to two callers at once.
    if (!texture || std::ranges::any_of(spares, [&](const Spare& spare) { return spare.texture == texture; })) return;
    spares.push_back({texture, Time::FrameCount()});
}

Handle<RenderTexture> RenderTexture::Active() {
    return Immortal<Shared>().active;
}

void RenderTexture::SetActive(const Handle<RenderTexture>& texture) {
    // An empty handle makes `ReadPixels` read the screen again.
    Immortal<Shared>().active = texture;
}

void Texture::Describe(Class<Texture>& type) {
    type.Summary("A picture that shaders can sample.")
        .Property("width", &Texture::Width)
        .Doc("The width in texels.")
        .Property("height", &Texture::Height)
        .Doc("The height in texels.")
        .Property("texelSize", &Texture::TexelSize)
        .Doc("The size of one texel in texture coordinates: 1 over the width and 1 over the height.")
        .StoredField("filterMode", &Texture::filterMode)
        .Doc("How it is sampled between texels, a `FilterMode`.")
        .StoredField("wrapMode", &Texture::wrapMode)
        .Doc("How it is sampled outside 0..1, a `TextureWrapMode`.");
}

// `Resize`, `ApplyRows` and `Texels` are not offered to scripts, which publish their writes with
// `Apply`, always for the whole texture.
void Texture2D::Describe(Class<Texture2D>& type) {
    type.Summary("A texture whose texels the program can read and write. Making and decoding one is for any thread.")
        .Constructor<int, int, TextureFormat>({TextureFormat::RGBA32})
        .Doc("A transparent texture of that size; throws `ArgumentError` for a side outside 1 to the largest size.",
             {"width", "height", "format"})
        .StaticProperty("whiteTexture", &White)
        .Doc("One opaque white texel.")
        .Property("format", &Texture2D::Format)
        .Doc("How it keeps its texels, a `TextureFormat`.")
        .Property("isReadable", &Texture2D::IsReadable)
        .Doc("Whether the program still has the texels; reading or writing throws once they were given up.")
        .Method("GetPixel", &Texture2D::GetPixel)
        .Doc("The `Color` of the texel; coordinates outside the texture are clamped.", {"x", "y"})
        .Method("SetPixel", &Texture2D::SetPixel)
        .Doc("Writes the texel, which shows after `Apply`; outside the texture it does nothing.", {"x", "y", "color"})
        .Method("ReadPixels", &Texture2D::ReadPixels)
        .Doc("Copies from the active render texture, or from the screen when none is active.", {"source", "x", "y"})
        .Method("Apply", &Texture2D::Apply)
        .Doc("Makes the writes so far show.")
        .Method("EncodeToPNG", &Texture2D::EncodeToPng)
        .Doc("The texels as the bytes of a PNG file, in a string.");
}

void RenderTexture::Describe(Class<RenderTexture>& type) {
    type.Summary(
            "A texture that cameras and blits draw into. It starts out transparent, and has a stencil buffer for "
            "masks.")
        .Constructor<int, int>()
        .Doc("A transparent render texture of that size.", {"width", "height"})
        .Static("GetTemporary", &GetTemporary)
        .Doc("A texture from a pool, with whatever it last held. The pool drops what nobody has asked for in a while.",
             {"width", "height"})
        .Static("ReleaseTemporary", &ReleaseTemporary)
        .Doc("Gives a texture from `GetTemporary` back to the pool.", {"texture"})
        .StaticProperty("active", &Active, &SetActive)
        .Doc("What `Texture2D::ReadPixels` reads; nil for the screen.")
        .Method("Release", &RenderTexture::Release)
        .Doc("Frees the memory on the graphics device. The next use starts from transparent again.");
}

KILN_CLASS(Texture, Asset);
KILN_CLASS(Texture2D, Texture);
KILN_CLASS(RenderTexture, Texture);
KILN_ENUM(FilterMode, Point, Bilinear);
KILN_ENUM_SUMMARY(FilterMode, "How a texture is sampled.",
                  "Point: Each pixel takes the nearest texel, so that enlarged textures look blocky.",
                  "Bilinear: Each pixel blends the four nearest texels, so that enlarged textures look smooth.");
KILN_ENUM(TextureWrapMode, Repeat, Clamp, Mirror);
KILN_ENUM_SUMMARY(TextureWrapMode, "What a texture does outside its coordinates.",
                  "Repeat: The texture repeats, tile after tile.", "Clamp: The edge texels stretch outwards.",
                  "Mirror: The texture repeats, every other tile mirrored.");
KILN_ENUM(TextureFormat, RGBA32, RGBA4444, Alpha8);
KILN_ENUM_SUMMARY(TextureFormat,
                  "`RGBA4444` keeps four bits of each channel in 16 bits. `Alpha8` is white with that alpha.",
                  "RGBA32: Eight bits of each channel, four bytes a texel.",
                  "RGBA4444: Four bits of each channel, two bytes a texel; colours are rounded to sixteen levels.",
                  "Alpha8: One byte a texel: white, with that byte as its alpha.");

}  // namespace kiln
