#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include "platform/render/sprite.h"
#include "support/engine/engine.h"

namespace kiln::test {

inline constexpr Color32 kBlack{0, 0, 0};
inline constexpr Color32 kWhite{255, 255, 255};
inline constexpr Color32 kRed{255, 0, 0};
inline constexpr Color32 kGreen{0, 255, 0};
inline constexpr Color32 kBlue{0, 0, 255};

/// No channel differs by more than rounding and filtering explain.
bool LooksLike(Color32 actual, Color32 expected);

MATCHER_P(IsColor, expected, "looks like " + expected.ToString()) {
    return LooksLike(arg, expected);
}

/// What was drawn, by a real graphics device. Positions count from the bottom left.
///
///     Screen::SetNativeSize(100, 100);
///     ...
///     EXPECT_THAT(Pixels::OfScreen().At(50, 50), IsColor(kRed));
class Pixels {
public:
    /// Draws the screen as things stand. With the environment variable ZIB_SCREENSHOTS naming a directory, the picture
    /// is also saved there under the test's name, for a person to look at.
    static Pixels OfScreen();
    /// What the shown window's buffer holds: after a frame, the picture it was given.
    static Pixels OfWindow();
    static Pixels Of(const RenderTexture& texture);
    static Pixels OfFile(const std::string& path);

    Color32 At(int x, int y) const { return m_Picture->GetPixel32(x, y); }
    /// How many pixels do not look like those of `other`, a picture of the same size.
    int Differences(const Pixels& other) const;
    /// How many pixels look like that colour.
    int Count(Color32 color) const;
    /// The smallest rectangle around them; empty when there are none.
    Rect BoundsOf(Color32 color) const;
    void Save(const std::string& pngPath) const;

private:
    explicit Pixels(Ref<Texture2D> picture) : m_Picture(std::move(picture)) {}

    Ref<Texture2D> m_Picture;
};

/// A texture with point filtering, from its texels as a person reads them: the top row first.
Ref<Texture2D> MakeTexture(int width, std::initializer_list<Color32> texels);
Ref<Texture2D> SolidTexture(Color32 color, int width = 1, int height = 1);

}  // namespace kiln::test

namespace kiln {

inline void PrintTo(const Color32& color, std::ostream* out) {
    *out << color.ToString();
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.ToString();
}

}  // namespace kiln
