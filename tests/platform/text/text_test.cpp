/*
 * Checks text layout through the vertices, lines, runs and measures that a generator yields, and
 * through pixels where the glyph atlas matters. The tests change the fixture's `settings` step by
 * step, and both the generator and the measuring helpers read them, so a later check depends on
 * the changes above it. Room is mostly set by measuring a sample text, which keeps the
 * expectations free of the font's real widths.
 */
#include "platform/device/screen.h"
#include "platform/render/renderer.h"
#include "platform/text/text_generator.h"
#include "support/pixels/pixels.h"

namespace kiln::test {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    // The span does not own its vertices, so use it before generating again.
    std::span<const Vertex> Generate(std::string_view text) {
        generator.Populate(text, settings);
        return generator.Vertices();
    }

    std::vector<int> LineStarts(std::string_view text) {
        Generate(text);
        std::vector<int> starts;
        for (const TextLineInfo& line : generator.Lines()) starts.push_back(line.startCharIdx);
        return starts;
    }

    float WidthOf(std::string_view text) const { return TextGenerator::GetPreferredWidth(text, settings); }
    float HeightOf(std::string_view text) const { return TextGenerator::GetPreferredHeight(text, settings); }

    /// Draws the text alone, on a screen of its rectangle's size.
    Pixels Drawn(std::string_view text) {
        Screen::SetNativeSize(400, 200);
        // The view is 200 units high on 200 pixels, so one unit is one pixel. Camera and mesh
        // share an object, and the negative near plane keeps the text, which lies in the camera's
        // own plane, in view.
        const auto stage = Spawn(R"({"components": [{"type": "Camera", "orthographicSize": 100, "nearClipPlane": -1},
                                                    {"type": "MeshRenderer", "mesh": {}}]})");
        const auto renderer = stage->GetComponent<MeshRenderer>();
        renderer->SetSharedMaterial(Font::Default()->GetMaterial(settings.glyphMode));
        const std::span<const Vertex> v = Generate(text);
        for (size_t i = 0; i < v.size(); i += 4) renderer->mesh->AddQuad(v[i], v[i + 1], v[i + 2], v[i + 3]);
        const Pixels pixels = Pixels::OfScreen();
        // Without this the next call would draw over a stage that still shows the old text.
        DestroyImmediate(stage);
        return pixels;
    }

    TextGenerationSettings settings{.fontSize = 20, .generationExtents = {400, 200}};
    TextGenerator generator;
};

TEST_F(TextTest, EachVisibleCharacterIsOneClockwiseQuadFromItsTopLeft) {
    settings.color = Color::White().WithAlpha(0.2f);
    const auto v = Generate("f <color=#FF0000>i</color>\t\n中");
    ASSERT_EQ(v.size(), 3 * 4);
    EXPECT_TRUE(v[0].position.x == v[3].position.x && v[0].position.x < v[1].position.x);
    EXPECT_TRUE(v[0].position.y == v[1].position.y && v[1].position.y > v[2].position.y);
    // The tag replaces the color but keeps the alpha of the settings: 0.2 * 255 = 51.
    EXPECT_EQ(v[4].color, (Color32{255, 0, 0, 51}));
    EXPECT_EQ(v[8].color, (Color32{255, 255, 255, 51}));

    // An unknown tag, a closing tag without its opening one and a size that is no number: 3 + 4 +
    // 8 characters.
    EXPECT_EQ(Generate("<u></b><size=x>").size(), 15 * 4) << "what is no tag is text";
    EXPECT_EQ(Generate("\xFF").size(), 4);
    settings.richText = false;
    EXPECT_EQ(Generate("<b>").size(), 3 * 4);
}

TEST_F(TextTest, LinksAreRunsOfCharactersWithTheirVertices) {
    settings.links = true;
    // Room for one line, so the third link, after the line break, is cut off.
    settings.generationExtents.y = HeightOf("a");
    const std::string_view text = "a <a href=one><b>bc</b></a> <a href=two>d</a>\n<a href=three>e</a>";
    EXPECT_EQ(Generate(text).size(), 4 * 4);
    ASSERT_EQ(generator.Runs().size(), 3u);
    const auto runOf = [&](size_t character) { return generator.Characters()[character].run; };
    // Zero means outside any link; other values are one more than the index in `Runs()`.
    EXPECT_EQ(runOf(0), 0u);
    EXPECT_EQ(runOf(17), 1u) << "b";
    EXPECT_EQ(runOf(text.find("d")), 2u);
    const TextRun& one = generator.Runs()[0];
    EXPECT_EQ(one.name, "one");
    EXPECT_EQ(text.substr(one.contentStart, one.contentEnd - one.contentStart), "<b>bc</b>");
    // The letter before the link takes vertices 0 to 3, and b and c take 4 to 11; the end is
    // exclusive.
    EXPECT_EQ(std::pair(one.firstVertex, one.endVertex), std::pair(4, 12));
    EXPECT_EQ(std::pair(generator.Runs()[1].firstVertex, generator.Runs()[1].endVertex), std::pair(12, 16));
    EXPECT_EQ(std::pair(generator.Runs()[2].firstVertex, generator.Runs()[2].endVertex), std::pair(16, 16))
        << "truncated away";
    EXPECT_EQ(WidthOf("<a href=x>Hello</a>"), WidthOf("Hello"));

    settings.links = false;
    // 15 characters, of which the space has no quad.
    EXPECT_EQ(Generate("<a href=x>y</a>").size(), 14 * 4);
    EXPECT_TRUE(generator.Runs().empty());
}

TEST_F(TextTest, TagsChangeTheMeasures) {
    EXPECT_GT(WidthOf("<b>Hello</b>"), WidthOf("Hello"));
    EXPECT_EQ(WidthOf("<b><size=40></size></b>Hello"), WidthOf("Hello"));
    EXPECT_NEAR(HeightOf("a<size=40>b</size>"), 2 * HeightOf("a"), 2);
    EXPECT_EQ(WidthOf("Hello\nHi"), WidthOf("Hello"));
    settings.lineSpacing = 2;
    // Spacing stretches the step from line to line but not the last line: 2 + 1 heights.
    EXPECT_EQ(HeightOf("a\n"), 3 * HeightOf(""));
}

TEST_F(TextTest, LinesBreakAtSpacesBetweenIdeographsAndAsALastResortAnywhere) {
    // Starts count characters, not bytes, and include tags: in "one <b>two</b>" the t is number 7.
    // Spaces at a break stay on the old line. The full stop 。 may not begin a line, so it takes 字
    // along. With no room at all, a line still holds one character.
    const struct {
        const char* room;
        const char* text;
        std::vector<int> starts;
    } kCases[] = {
        {"one two", "one two one", {0, 8}},
        {"one two", "one two   \none", {0, 11}},
        {"one tw", "one <b>two</b>", {0, 7}},
        {"中文字", "中文字中文", {0, 3}},
        {"中文字", "中文字。中", {0, 2}},
        {"aaa", "aaaaaaa", {0, 3, 6}},
        {"", "ab", {0, 1}},
    };
    for (const auto& [room, text, starts] : kCases) {
        settings.generationExtents.x = WidthOf(room);
        EXPECT_EQ(LineStarts(text), starts) << text;
    }
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_THAT(LineStarts("one two\n"), ElementsAre(0, 8));
}

TEST_F(TextTest, TruncatingPlacesWholeLinesAndBestFitShrinksInstead) {
    settings.generationExtents.y = HeightOf("a\nb");
    EXPECT_EQ(Generate("a\nb\nc").size(), 2 * 4);
    EXPECT_EQ(generator.CharacterCount(), 4);

    settings.resizeTextForBestFit = true;
    EXPECT_EQ(Generate("a\nb\nc").size(), 3 * 4);
    EXPECT_EQ(generator.CharacterCount(), 5 + 1);
    // One size up must be too tall, which shows that best fit chose the largest size that fits.
    settings.fontSize = generator.FontSizeUsed() + 1;
    EXPECT_GT(HeightOf("a\nb\nc"), settings.generationExtents.y) << "the next size must not fit";
}

TEST_F(TextTest, AnchorsPlaceTheBlockInTheRectangle) {
    // With the pivot at the top left, positions run from 0 to the right and downwards into the
    // negative. Anchor 5, for example, is column 2 and row 1: all of the spare width and half of
    // the spare height.
    settings.pivot = {0, 1};
    settings.scaleFactor = 2;
    const Vector2 spare = Vector2(800, 400) - Vector2(WidthOf("Hi"), HeightOf("Hi"));
    for (int anchor = 0; anchor < 9; ++anchor) {
        settings.textAnchor = static_cast<TextAnchor>(anchor);
        Generate("Hi");
        EXPECT_NEAR(generator.Characters()[0].cursorPos.x, spare.x * (anchor % 3) / 2, 0.5) << anchor;
        EXPECT_NEAR(generator.Characters()[0].cursorPos.y, -spare.y * (anchor / 3) / 2, 0.5) << anchor;
    }
}

TEST_F(TextTest, GlyphsStayRightWhileTheAtlasGrowsAndStartsAfresh) {
    int rebuilds = 0;
    Font::TextureRebuilt().AddListener([&](Font&) { ++rebuilds; });
    const int before = Drawn("L中").Count(kWhite);
    EXPECT_GT(before, 20);
    EXPECT_EQ(rebuilds, 0);

    const Texture2D& atlas = *Font::Default()->GetTexture();
    TextGenerationSettings huge{.horizontalOverflow = HorizontalWrapMode::Overflow,
                                .verticalOverflow = VerticalWrapMode::Overflow};
    bool hasStartedAfresh = false;
    // Each size needs new glyphs for all 23 letters, which fills the atlas. A rebuild that leaves
    // its size unchanged means that it was emptied rather than enlarged, and the small text must
    // look the same after either.
    for (huge.fontSize = Font::kMaxSize; !hasStartedAfresh && huge.fontSize > 400; --huge.fontSize) {
        rebuilds = 0;
        const Vector2 sizeBefore = atlas.Size();
        TextGenerator().Populate("ABCDEFGHIJKLMNOPQRSTUVW", huge);
        hasStartedAfresh = rebuilds > 0 && atlas.Size() == sizeBefore;
        EXPECT_EQ(Drawn("L中").Count(kWhite), before);
    }
    EXPECT_TRUE(hasStartedAfresh);
}

TEST_F(TextTest, DistanceFieldsDrawTheSameShapesAsCoverage) {
    settings.fontSize = 150;
    const Pixels coverage = Drawn("L中");
    settings.glyphMode = GlyphMode::DistanceField;
    const Pixels field = Drawn("L中");
    EXPECT_NEAR(field.Count(kWhite), coverage.Count(kWhite), coverage.Count(kWhite) * 0.08);
    EXPECT_LT(glm::distance(field.BoundsOf(kWhite).Center(), coverage.BoundsOf(kWhite).Center()), 2);

    const Rect letter = Drawn("L").BoundsOf(kWhite);
    // A point near the lower right corner is white only if the L stands upright; equal counts and
    // centers would not show a flipped glyph.
    EXPECT_THAT(field.At(Truncate(letter.Max().x) - 4, Truncate(letter.y) + 4), IsColor(kWhite)) << "its foot is down";
}

TEST_F(TextTest, ABrokenFontIsRefusedAndAnUnloadedOneGeneratesNothing) {
    EXPECT_THAT([] { Make<Font>("no font", "Title.ttf"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Title.ttf")));
    settings.font = Font::Default();
    EXPECT_EQ(Generate("a").size(), 4);
    // The settings now hold a font that is gone. Unlike a font that was never set, it is not
    // replaced by the default one.
    DestroyImmediate(settings.font);
    EXPECT_EQ(Generate("a").size(), 0);
    EXPECT_EQ(WidthOf("a"), 0);
}

}  // namespace
}  // namespace kiln::test
