/*
 * Checks what graphics draw by rendering the screen and counting or bounding pixels of a pure
 * colour, and in places by reading the built mesh. The screen is 200 by 200 pixels on black, and
 * the fixture's image covers the 100 by 100 square at the origin, so a quarter of the screen is
 * 100 * 100 pixels. A configurable effect component lets a test alter, break or interrupt a mesh
 * while it is being built. Errors logged on the way are taken out and compared where a test
 * provokes them.
 */
#include <numeric>

#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/reflect/type.h"
#include "platform/toolkit/graphics/raw_image.h"
#include "platform/toolkit/graphics/shadow.h"
#include "platform/toolkit/graphics/text.h"
#include "toolkit_test.h"

namespace kiln::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Effect final : public MeshEffect, public IMaterialModifier {
public:
    void ModifyMesh(VertexHelper& mesh) override { modify(mesh); }
    // With no material set, the given one passes through, so an Effect used just for its mesh
    // leaves the material alone.
    Ref<Material> GetModifiedMaterial(const Ref<Material>& given) override { return material ? material : given; }

    Callback<void(VertexHelper&)> modify = [](VertexHelper&) {};
    Ref<Material> material;
};

class GraphicsTest : public ToolkitTest {
protected:
    Handle<Image> image = Box({0, 0, 100, 100})->GetComponent<Image>();
};

TEST_F(GraphicsTest, SlicedBordersKeepTheirSizeAndTilesRepeat) {
    const auto texture = MakeTexture(4, {kRed, kRed, kRed, kRed,     //
                                         kRed, kGreen, kBlue, kRed,  //
                                         kRed, kRed, kRed, kRed});
    // Ten units to the texel.
    image->SetSprite(Sprite::Create(texture, {}, Vector2(0.5f), 10, Vector4(1)));
    // The one-texel border stays 10 units wide, leaving 80 by 80 inside. Green and blue are a
    // texel each there, stretched to 40, so green starts at 10 and is 40 wide.
    image->SetImageType(ImageType::Sliced);
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kGreen), (Rect{10, 10, 40, 80}));

    image->SetImageType(ImageType::Tiled);
    // At width 70 the inside runs from 10 to 60. The 20 wide tile repeats two and a half times:
    // green at 10, 30 and 50, blue at 20 and 40, so green totals 30 columns and blue spans 20 to
    // 50.
    image->GetRectTransform().SetOffsetMax({70, 100});
    Pixels pixels = Pixels::OfScreen();
    EXPECT_EQ(pixels.Count(kGreen), 30 * 80);
    EXPECT_EQ(pixels.BoundsOf(kBlue), (Rect{20, 10, 30, 80}));

    image->SetFillCenter(false);
    EXPECT_THAT(Pixels::OfScreen().At(35, 50), IsColor(kBlack));
    // Both borders together need 20 units but only 8 are there, so they must shrink rather than
    // stick out of the rectangle.
    image->GetRectTransform().SetOffsetMax({8, 100});
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{0, 0, 8, 100}));

    // 4 by 3 texels at ten units each give 40 by 30.
    image->SetNativeSize();
    EXPECT_THAT(image->GetRectTransform().GetRect().Size(), IsNear(Vector2(40, 30)));
}

TEST_F(GraphicsTest, FillsGrowFromTheirOrigins) {
    using enum FillMethod;
    const struct {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        // A pixel that must be filled and one that must not, set on either side of the fill's
        // edge. Radial sweeps follow the rectangle's diagonals, not true angles: a quarter of
        // Radial180 from the bottom ends on the line from (50, 0) to (0, 100), so (5, 70) is
        // filled and (20, 90) is empty.
        glm::ivec2 filled;
        glm::ivec2 empty;
    } cases[] = {
        {Horizontal, 0, true, 0.25f, {20, 50}, {30, 50}}, {Horizontal, 1, true, 0.25f, {80, 50}, {70, 50}},
        {Vertical, 1, true, 0.75f, {50, 30}, {50, 20}},   {Radial90, 0, true, 0.5f, {20, 80}, {80, 20}},
        {Radial90, 2, false, 0.5f, {20, 80}, {80, 20}},   {Radial180, 0, true, 0.25f, {5, 70}, {20, 90}},
        {Radial180, 1, false, 0.5f, {90, 40}, {90, 60}},  {Radial360, 2, true, 0.125f, {80, 95}, {95, 80}},
        {Radial360, 0, true, 0.75f, {95, 95}, {95, 5}},   {Radial360, 1, false, 0.625f, {5, 20}, {20, 5}},
    };
    image->SetImageType(ImageType::Filled);
    for (const auto& [method, origin, clockwise, amount, filled, empty] : cases) {
        SCOPED_TRACE(Format("{0} from {1}", method, origin));
        image->SetFillMethod(method);
        image->SetFillOrigin(origin);
        image->SetFillClockwise(clockwise);
        image->SetFillAmount(amount);
        const Pixels pixels = Pixels::OfScreen();
        EXPECT_THAT(pixels.At(filled.x, filled.y), IsColor(kWhite));
        EXPECT_THAT(pixels.At(empty.x, empty.y), IsColor(kBlack));
        // The tolerance of 100 pixels, one percent of the square, leaves room for pixels cut by
        // slanted edges.
        EXPECT_NEAR(pixels.Count(kWhite), amount * 100 * 100, 100);
    }
}

TEST_F(GraphicsTest, TheSpriteComesBeforeTheMaterialsTextureAndWhatIsUnloadedDrawsNothing) {
    const auto material = image->GetMaterial()->Copy();
    material->SetMainTexture(SolidTexture(kGreen));
    image->SetMaterial(material);
    // Without a sprite, the image shows its material's main texture.
    EXPECT_EQ(Pixels::OfScreen().Count(kGreen), 100 * 100);

    const auto texture = SolidTexture(kRed, 2, 1);
    image->SetSprite(Sprite::Create(texture));
    // A 2 by 1 sprite in a 100 by 100 square keeps its shape as 100 by 50, centred, so it starts
    // at y 25.
    image->SetPreserveAspect(true);
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{0, 25, 100, 50}));

    const auto raw = Node({100, 100, 100, 100})->AddComponent<RawImage>();
    raw->SetTexture(MakeTexture(2, {kGreen, kBlue}));
    // The right half of a two-texel texture is blue alone.
    raw->SetUvRect({0.5f, 0, 0.5f, 1});
    // The image must now draw nothing, not fall back to the material's green. Blue fills one
    // quarter of the screen and the other three stay black.
    DestroyImmediate(texture);
    const Pixels pixels = Pixels::OfScreen();
    EXPECT_EQ(pixels.Count(kBlue), 100 * 100);
    EXPECT_EQ(pixels.Count(kBlack), 3 * 100 * 100);
}

TEST_F(GraphicsTest, ModifiersRunInComponentOrder) {
    GameObject& object = image->GetGameObject();
    const auto shadow = object.AddComponent<Shadow>();
    shadow->SetEffectColor(kBlue.ToColor());
    shadow->SetEffectDistance({10, 20});
    const auto effect = object.AddComponent<Effect>();
    effect->modify = [](VertexHelper& mesh) {
        // The shadow ran first and put its copy ahead of the original, so the last six vertices
        // are the graphic's own two triangles. This relies on the effect being added after the
        // shadow.
        for (Vertex& vertex : mesh.Vertices().last(6)) vertex.color = kRed;
    };
    Pixels pixels = Pixels::OfScreen();
    EXPECT_EQ(pixels.Count(kRed), 100 * 100);
    // Blue is partly hidden under red, yet what shows still spans the whole shifted square, offset
    // by (10, 20).
    EXPECT_EQ(pixels.BoundsOf(kBlue), (Rect{10, 20, 100, 100}));

    shadow->SetEnabled(false);
    // Without the shadow the mesh has four vertices, too few for last(6), so the old callback has
    // to go.
    effect->modify = [](VertexHelper&) {};
    effect->material = image->GetMaterial()->Copy();
    effect->material->SetMainColor(kGreen.ToColor());
    int dirtied = 0;
    image->onMaterialDirty.AddListener([&] { ++dirtied; });
    image->SetMaterialDirty();
    pixels = Pixels::OfScreen();
    EXPECT_EQ(pixels.Count(kGreen), 100 * 100);
    EXPECT_EQ(pixels.Count(kBlue), 0);
    EXPECT_EQ(dirtied, 1);
    // The listener refers to the local dirtied, while the image outlives this function.
    image->onMaterialDirty.RemoveAllListeners();
}

TEST_F(GraphicsTest, ABrokenMeshCostsOnlyItsOwnGraphic) {
    // The image has vertices 0 to 3, so index 5 points outside the mesh.
    image->GetGameObject().AddComponent<Effect>()->modify = [](VertexHelper& mesh) { mesh.AddTriangle(0, 1, 5); };
    const auto doomed = Box({100, 0, 100, 100}, kBlue);
    // Destroying the object in the middle of its own build drops it without a logged error; the
    // one expected below belongs to the image.
    doomed->AddComponent<Effect>()->modify = [doomed](VertexHelper&) { DestroyImmediate(doomed); };
    Box({100, 100, 100, 100}, kRed);
    const Pixels pixels = Pixels::OfScreen();
    EXPECT_EQ(pixels.Count(kRed), 100 * 100);
    EXPECT_EQ(pixels.Count(kBlack), 3 * 100 * 100);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Node (Image) has a triangle outside")));
}

TEST_F(GraphicsTest, AMeshHoldsWhatItsLastBuildMadeAndNothingOfTheGraphicBuiltBefore) {
    // Ten units to the texel, with green and blue inside a red border.
    const auto texture = MakeTexture(4, {kRed, kRed, kRed, kRed,     //
                                         kRed, kGreen, kBlue, kRed,  //
                                         kRed, kRed, kRed, kRed});
    image->SetSprite(Sprite::Create(texture, {}, Vector2(0.5f), 10, Vector4(1)));
    const auto effect = image->GetGameObject().AddComponent<Effect>();
    const auto box = Box({100, 100, 100, 100})->GetComponent<Image>();
    // Each step follows one of a different kind, so leftovers would show: 36 vertices shrink to 4,
    // then a broken build gives none, then a good one recovers. In the Simple step a texel is 25
    // wide and 33.3 high, which puts green on pixel rows 33 to 66, 34 in all.
    const struct {
        ImageType type;
        bool broken;
        int vertices;
        Rect green;
    } steps[] = {
        {ImageType::Sliced, false, 9 * 4, {10, 10, 40, 80}},
        {ImageType::Simple, false, 4, {25, 33, 25, 34}},
        {ImageType::Sliced, true, 0, {}},
        {ImageType::Sliced, false, 9 * 4, {10, 10, 40, 80}},
    };
    for (const auto& [type, broken, vertices, green] : steps) {
        SCOPED_TRACE(Format("{0}{1}", type, broken ? ", broken" : ""));
        image->SetImageType(type);
        effect->modify = [broken](VertexHelper& mesh) {
            // The index equals the vertex count, one past the last vertex, and that is enough to
            // discard the mesh.
            if (broken) mesh.AddTriangle(0, 1, mesh.VertexCount());
        };
        image->SetVerticesDirty();
        // Built right after the image, in the same frame.
        box->SetVerticesDirty();
        const Pixels pixels = Pixels::OfScreen();
        EXPECT_EQ(image->BuiltMesh().VertexCount(), vertices);
        EXPECT_EQ(pixels.BoundsOf(kGreen), green);
        EXPECT_EQ(box->BuiltMesh().VertexCount(), 4);
        EXPECT_EQ(pixels.BoundsOf(kWhite), (Rect{100, 100, 100, 100}));
        EXPECT_EQ(pixels.Count(kWhite), 100 * 100);
        EXPECT_EQ(TakeErrors().size(), broken ? 1U : 0U);
    }
}

TEST_F(GraphicsTest, DrawingFromWithinAMeshRebuildLeavesTheUnfinishedMeshOut) {
    // Builds and draws the image once, so that a finished white mesh exists before the rebuild is
    // interrupted.
    Pixels::OfScreen();
    image->GetGameObject().AddComponent<Effect>()->modify = [&](VertexHelper& mesh) {
        mesh.Clear();
        // Adding a graphic and moving the image change the toolkit's state in mid-rebuild. The
        // nested draw must cope with both and show neither the old white mesh nor the unfinished
        // one.
        Node({})->AddComponent<Graphic>();
        image->GetTransform().SetLocalPosition({});
        EXPECT_EQ(Pixels::OfScreen().Count(kWhite), 0);
        mesh.AddRect({0, 0, 10, 10}, {}, kRed);
    };
    // Local position zero is the middle of the screen, so the small rectangle appears at (100,
    // 100).
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{100, 100, 10, 10}));
}

TEST_F(GraphicsTest, ATextHasTwoTrianglesForEachVisibleCharacterFromItsTopLeft) {
    const auto text = Node({0, 0, 200, 100})->AddComponent<Text>();
    text->SetText("a <b>b</b>");
    Step();
    const VertexHelper& mesh = text->BuiltMesh();
    ASSERT_EQ(mesh.VertexCount(), 2 * 4);
    // The space and the tags add no vertices, so "a" and "b" have four each. Corners run clockwise
    // from the top left, which the position checks below confirm for "b".
    EXPECT_THAT(mesh.Indices(), ElementsAre(0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4));
    const std::span<const Vertex> v = mesh.Vertices();
    EXPECT_TRUE(v[4].position.y == v[5].position.y && v[5].position.x == v[6].position.x);
    EXPECT_TRUE(v[4].position.x < v[5].position.x && v[5].position.y > v[6].position.y);
}

TEST_F(GraphicsTest, ATextsMeshHasAllItsCharactersWhetherLongOrShort) {
    const auto text = Node({0, 0, 200, 100})->AddComponent<Text>();
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // The lengths go up and down so that both growing and shrinking would betray stale or missing
    // vertices.
    for (const int length : {2, 300, 1, 40}) {
        SCOPED_TRACE(length);
        text->SetText(std::string(length, 'x'));
        Step();
        const std::span<const Vertex> vertices = text->BuiltMesh().Vertices();
        ASSERT_EQ(vertices.size(), 4U * length);
        EXPECT_TRUE(std::ranges::equal(vertices, text->CachedTextGenerator().Vertices()));
    }
}

TEST_F(GraphicsTest, ATextGoesBlankWithItsFont) {
    const auto font = Make<Font>(ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"), "Serif");
    const auto text = Add(R"({"components": [{"type": "Text", "text": "H", "fontSize": 60, "color": "#FF0000"}]})");
    text->GetComponent<Text>()->SetFont(font);
    EXPECT_GT(Pixels::OfScreen().Count(kRed), 0);
    DestroyImmediate(font);
    EXPECT_EQ(Pixels::OfScreen().Count(kRed), 0);
}

TEST_F(GraphicsTest, TextsThatCannotShareTheAtlasDoNotTakeItFromEachOtherForever) {
    // The two runs of 60 characters start far enough apart to have none in common, so at the
    // largest size the texts compete for atlas room.
    for (const char32_t first : {U'一', U'天'}) {
        std::u32string characters(60, 0);
        std::iota(characters.begin(), characters.end(), first);
        const auto text = Node({})->AddComponent<Text>();
        text->SetFontSize(Font::kMaxSize);
        text->SetVerticalOverflow(VerticalWrapMode::Overflow);
        text->SetText(ToUtf8(characters));
    }
    Step();
    const uint64_t rebuilt = Graphic::MeshRebuildCount();
    Step();
    // The first frame may rebuild as often as it needs; after that an idle frame must rebuild
    // nothing.
    EXPECT_EQ(Graphic::MeshRebuildCount(), rebuilt);
}

TEST_F(GraphicsTest, TextsKeepTheirPlaceAndSizeAtAnyScaleAndWhenTheAtlasGrows) {
    image->SetEnabled(false);
    for (const char* type : {"Text", "SdfText"}) {
        SCOPED_TRACE(type);
        const auto object = Node({0, 0, 100, 100});
        const auto text = object->AddComponent(*TypeInfo::Find(type)).As<Text>();
        text->SetText("<color=red>H</color>");
        text->SetFontSize(60);
        text->SetAlignment(TextAnchor::MiddleCenter);
        const Rect plain = Pixels::OfScreen().BoundsOf(kRed);
        EXPECT_LT(glm::distance(plain.Center(), Vector2(50)), 5);
        EXPECT_NEAR(plain.height, 43, 4);

        // Lies beyond the 200 pixel screen, so it adds no pixels but still asks for glyphs. It has
        // no H, which leaves that letter to the text under test.
        const auto crowd = Node({500, 0, 100, 100})->AddComponent(*TypeInfo::Find(type)).As<Text>();
        const Vector2 atlasSize = text->MainTexture()->Size();
        crowd->SetText("abcdefghijklmnopqrstuvwxyzABCDEFGIJKLMNOPQRSTUVWXYZ0123456789天地玄黄宇宙洪荒日月盈昃辰宿列张");
        crowd->SetFontSize(120);
        crowd->SetVerticalOverflow(VerticalWrapMode::Overflow);
        // The bounds must match exactly although the atlas has changed size, so the text has to
        // pick up its glyph's new place.
        EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), plain);
        EXPECT_NE(text->MainTexture()->Size(), atlasSize);
        DestroyImmediate(crowd->GetGameObject());

        const float width = text->PreferredWidth();
        // Scaling doubles the letter on screen, but the preferred width is in canvas units and
        // must hardly move.
        root->GetComponent<Canvas>()->SetScaleFactor(2);
        EXPECT_NEAR(Pixels::OfScreen().BoundsOf(kRed).height, plain.height * 2, 4);
        EXPECT_NEAR(text->PreferredWidth(), width, 1);
        root->GetComponent<Canvas>()->SetScaleFactor(1);
        // Goes before the next type is tried, or two red letters would be measured together.
        DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace kiln::test
