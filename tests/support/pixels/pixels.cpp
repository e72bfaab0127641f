/*
 * Turns the screen, the window, render textures and image files into `Pixels`, which tests search
 * and compare by colour. Counts, bounds and differences all rest on `LooksLike`, so they share one
 * tolerance. Pictures of the screen and the window also pass through `Shown`, which can save them
 * for a person. Row 0 is the bottom one, which is why `MakeTexture` turns its rows over.
 */
#include "support/pixels/pixels.h"

#include <cstdlib>

#include <GLES3/gl3.h>

#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/device/screen.h"
#include "platform/render/rendering.h"

namespace kiln::test {
namespace {

// Holds for each channel by itself, alpha included: 252 still looks like 255, and 251 does not.
constexpr int kTolerance = 3;

template <class Visit>
void ForEachLike(const Texture2D& picture, Color32 color, Visit visit) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (LooksLike(picture.GetPixel32(x, y), color)) visit(Vector2(x, y));
        }
    }
}

/// With the environment variable ZIB_SCREENSHOTS naming a directory, saves the picture there under the test's name.
const Pixels& Shown(const Pixels& pixels) {
    // Counts through the whole process, so several pictures from one test get different names.
    static int taken = 0;
    const char* const directory = std::getenv("ZIB_SCREENSHOTS");
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    // The names of parameterized tests contain slashes, which would be taken for directories.
    if (directory && test)
        pixels.Save(Format("{0}/{1}-{2}.png", directory, ReplaceAll(test->name(), "/", "-"), ++taken));
    return pixels;
}

}  // namespace

bool LooksLike(Color32 actual, Color32 expected) {
    const auto isClose = [&](uint8_t Color32::*c) { return std::abs(actual.*c - expected.*c) <= kTolerance; };
    return isClose(&Color32::r) && isClose(&Color32::g) && isClose(&Color32::b) && isClose(&Color32::a);
}

Pixels Pixels::OfScreen() {
    return Shown(Pixels(Rendering::CaptureScreen()));
}

Pixels Pixels::OfWindow() {
    const Ref<Texture2D> picture = Make<Texture2D>(Screen::NativeWidth(), Screen::NativeHeight());
    // Framebuffer 0 is the window's own. `glReadPixels` gives the bottom row first, as `Pixels`
    // counts, and four bytes a pixel meet the default row alignment at any width.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, picture->Width(), picture->Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture->Texels().data());
    // As on a display, which has nothing behind it.
    const std::span<uint8_t> texels = picture->Texels();
    for (size_t alpha = offsetof(Color32, a); alpha < texels.size(); alpha += sizeof(Color32)) texels[alpha] = 255;
    return Shown(Pixels(picture));
}

int Pixels::Differences(const Pixels& other) const {
    int count = 0;
    for (int y = 0; y < m_Picture->Height(); ++y) {
        for (int x = 0; x < m_Picture->Width(); ++x) count += LooksLike(At(x, y), other.At(x, y)) ? 0 : 1;
    }
    return count;
}

Pixels Pixels::Of(const RenderTexture& texture) {
    return Pixels(Rendering::ReadBack(texture));
}

Pixels Pixels::OfFile(const std::string& path) {
    return Pixels(Texture2D::Decode(ReadFile(path), path));
}

int Pixels::Count(Color32 color) const {
    int count = 0;
    ForEachLike(*m_Picture, color, [&](Vector2) { ++count; });
    return count;
}

Rect Pixels::BoundsOf(Color32 color) const {
    // The corners start at opposite extremes, so the first match sets both. A match at (2, 3)
    // gives the corners (2, 3) and (3, 4), one pixel wide and high, because `max` is the far edge.
    // Any match raises `max` above zero, so a zero `max` means that none was found.
    Vector2 min = m_Picture->Size();
    Vector2 max;
    ForEachLike(*m_Picture, color, [&](Vector2 pixel) {
        min = glm::min(min, pixel);
        max = glm::max(max, pixel + 1.0f);
    });
    return max == Vector2() ? Rect() : Rect::FromCorners(min, max);
}

void Pixels::Save(const std::string& pngPath) const {
    WriteFile(pngPath, m_Picture->EncodeToPng());
}

// The number of texels must be a multiple of `width`. With width 2 and four texels, the first goes
// to (0, 1), the top left, and the last to (1, 0), the bottom right.
Ref<Texture2D> MakeTexture(int width, std::initializer_list<Color32> texels) {
    const int height = static_cast<int>(texels.size()) / width;
    Ref<Texture2D> texture = Make<Texture2D>(width, height);
    texture->filterMode = FilterMode::Point;
    for (int i = 0; const Color32 texel : texels) {
        texture->SetPixel32(i % width, height - 1 - i / width, texel);
        ++i;
    }
    return texture;
}

// The filter mode stays at the texture's default, unlike in `MakeTexture`.
Ref<Texture2D> SolidTexture(Color32 color, int width, int height) {
    Ref<Texture2D> texture = Make<Texture2D>(width, height);
    for (int i = 0; i < width * height; ++i) texture->SetPixel32(i % width, i / width, color);
    return texture;
}

}  // namespace kiln::test
