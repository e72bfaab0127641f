/*
 * Tests an outline that keeps one material for all texts, whatever their font or width. What
 * differs between texts therefore travels in the vertices, with the width and the text's alpha in
 * the tangent. The tests look at the built mesh, then at the shared material and its screen ratio,
 * and at last at the drawn pixels.
 */
#include "widgets/mesh_effects/outline_opt.h"

#include "platform/device/screen.h"
#include "platform/toolkit/canvas/canvas.h"
#include "support/core/core.h"
#include "support/pixels/pixels.h"

namespace zib::test {
namespace {

using namespace kiln;
using namespace kiln::test;

class OutlineOptTest : public CoreTest {
protected:
    OutlineOptTest() {
        Screen::SetNativeSize(300, 200);
        canvas = Spawn(R"({"components": [{"type": "Canvas"}]})")->GetComponent<Canvas>();
    }

    /// A large I, with those components after it.
    Handle<Text> Show(const std::string& effects, std::string_view color = "#FFFFFF") {
        // Doubled braces come out of Format as single ones; only {0} and {1} are filled in.
        const auto object = Spawn(Format(R"({{"rect": {{"sizeDelta": [300, 200]}}, "components": [
            {{"type": "Text", "text": "I", "fontSize": 100, "alignment": "MiddleCenter", "color": "{0}"}}, {1}]}})",
                                         color, effects),
                                  canvas->GetTransform());
        Step();
        return object->GetComponent<Text>();
    }

    Handle<Canvas> canvas;
};

TEST_F(OutlineOptTest, CopiesCarryTheColourAsItIsAndTheWidthAndTextAlphaInTheTangent) {
    // A width of 0 still makes copies, so both cases have 12 vertices: six copies, then the six of
    // the glyph, matched by index.
    for (const int width : {0, 3}) {
        SCOPED_TRACE(width);
        const auto text =
            Show(Format(R"({{"type": "OutlineOpt", "OutlineColor": "#FF000080", "OutlineWidth": {0}}})", width),
                 "#FFFFFF80");
        const auto vertices = text->BuiltMesh().Vertices();
        ASSERT_EQ(vertices.size(), 12u);
        for (int i = 0; i < 6; ++i) {
            const Vertex& copy = vertices[i];
            const Vertex& glyph = vertices[i + 6];
            // The colour keeps its own alpha of 0x80, which is 128, although the text is half
            // transparent too. The text's alpha goes separately into the tangent as 128 / 255.
            EXPECT_EQ(copy.color, (Color32{255, 0, 0, 128}));
            EXPECT_THAT(copy.tangent, IsNear(Vector4(0, 0, 128 / 255.0f, width)));
            EXPECT_EQ(copy.uv3, Vector2(1, 0));
            EXPECT_THAT(glm::abs(copy.position - glyph.position), IsNear(Vector3(width, width, 0)));
            EXPECT_LE(copy.uv2.x, 1) << "no width in the coordinates";
        }
    }
}

TEST_F(OutlineOptTest, AllTextsShareOneMaterialThatTheLastRebuiltWritesTo) {
    // Set before the texts are built, because the ratio written to the material, 1080 / 1920 =
    // 0.5625, comes from the screen at that time.
    Screen::SetNativeSize(1080, 2340);
    const auto first = Show(R"({"type": "OutlineOpt", "OutlineWidth": 2})");
    const auto second = Show(R"({"type": "OutlineOpt", "OutlineWidth": 4})");
    const Ref<Material> shared = OutlineOpt::SharedMaterial();
    ASSERT_TRUE(shared);
    EXPECT_EQ(first->GetMaterial(), shared);
    // The widths are 2 and 4, yet the material is the same, so neither width can be stored in it.
    EXPECT_EQ(second->GetMaterial(), shared);
    EXPECT_EQ(shared->GetShader()->Name(), "UI/OutlineOpt");
    EXPECT_EQ(static_cast<int>(canvas->AdditionalShaderChannels()), 23);
    const Vector2 atlas = Font::Default()->GetTexture()->Size();
    EXPECT_THAT(shared->GetVector("_FontTex_PixelSize"), IsNear(Vector4(1.0f / atlas, 0.5625f, 0.5625f)));

    // In these cases the ratio is the width over 1920, held at 1 for wider screens: 2340 gives 1
    // and 1600 gives about 0.83.
    for (const auto& [width, height, ratio] : {std::tuple(2340, 1080, 1.0f),
                                               {2560, 1080, 1},
                                               {1080, 2340, 0.5625f},
                                               {1920, 1200, 1},
                                               {1600, 1200, 1600.0f / 1920}}) {
        EXPECT_FLOAT_EQ(OutlineOpt::RetriveCacheRatio(width, height), ratio) << width << " by " << height;
    }
}

TEST_F(OutlineOptTest, AShadowBehindTheOutlineCopiesItTooAndMarksItsCopies) {
    const auto text = Show(R"({"type": "OutlineOpt", "OutlineWidth": 2},
                              {"type": "OutlineOptShadow", "effectDistance": [20, -20]})");
    const auto vertices = text->BuiltMesh().Vertices();
    ASSERT_EQ(vertices.size(), 24u);
    // The shadow doubles the 12 vertices of outline and glyph. In uv3, x marks outline copies and
    // y shadow copies; the glyph itself, drawn last, has neither.
    EXPECT_EQ((std::vector{vertices[0].uv3, vertices[6].uv3, vertices[12].uv3, vertices[18].uv3}),
              (std::vector<Vector2>{{1, 1}, {0, 1}, {1, 0}, {0, 0}}));
}

TEST_F(OutlineOptTest, TheShaderDrawsTheOutlineAroundTheGlyphAtTheScreensScale) {
    Screen::SetNativeSize(1920, 1080);
    Step();
    // Counted before the text exists, so that red found later can only come from the outline.
    const int plain = Pixels::OfScreen().Count(kRed);
    Show(R"({"type": "OutlineOpt", "OutlineColor": "#FF0000", "OutlineWidth": 4})");
    const Pixels pixels = Pixels::OfScreen();
    EXPECT_EQ(plain, 0);
    // The text is white and its outline red, so both counts are needed to show that the outline
    // leaves the glyph visible.
    EXPECT_GT(pixels.Count(kRed), 200);
    EXPECT_GT(pixels.Count(kWhite), 200);
}

}  // namespace
}  // namespace zib::test
