#include "support/pixels/pixels.h"

#include <cstdlib>

#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/render/rendering.h"

namespace kiln::test {
namespace {

constexpr int kTolerance = 3;

template <class Visit>
void ForEachLike(const Texture2D& picture, Color32 color, Visit visit) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (LooksLike(picture.GetPixel32(x, y), color)) visit(Vector2(x, y));
        }
    }
}

}  // namespace

bool LooksLike(Color32 actual, Color32 expected) {
    const auto isClose = [&](uint8_t Color32::*c) { return std::abs(actual.*c - expected.*c) <= kTolerance; };
    return isClose(&Color32::r) && isClose(&Color32::g) && isClose(&Color32::b) && isClose(&Color32::a);
}

Pixels Pixels::OfScreen() {
    static int taken = 0;
    const Pixels pixels(Rendering::CaptureScreen());
    const char* const directory = std::getenv("ZIB_SCREENSHOTS");
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    if (directory && test)
        pixels.Save(Format("{0}/{1}-{2}.png", directory, ReplaceAll(test->name(), "/", "-"), ++taken));
    return pixels;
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

Ref<Texture2D> SolidTexture(Color32 color, int width, int height) {
    Ref<Texture2D> texture = Make<Texture2D>(width, height);
    for (int i = 0; i < width * height; ++i) texture->SetPixel32(i % width, i / width, color);
    return texture;
}

}  // namespace kiln::test
