/*
 * Tests effects that rewrite a text's mesh: the chain that orders them, and the thick outline and
 * its shadow. An effect puts its copies ahead of the glyph, six vertices for each quad, so the
 * tests tell the layers apart by their index in the built mesh. The quality level decides shader,
 * width and shadow, and texts of one font share a material. SetLevel therefore has to run before
 * the text whose material a test looks at. The last test compares drawn pixels instead of
 * vertices.
 */
#include "core/quality/quality_manager.h"
#include "platform/base/files.h"
#include "platform/device/screen.h"
#include "platform/toolkit/canvas/canvas.h"
#include "support/core/core.h"
#include "support/pixels/pixels.h"
#include "widgets/mesh_effects/outline_mesh.h"
#include "widgets/mesh_effects/thick_outline_opt.h"

namespace zib::test {
namespace {

using namespace kiln;
using namespace kiln::test;
using ZKVD::UI::MeshEffectRegistry;

// Shared by all links, whatever their priority, so that it shows the order across the whole chain.
std::string s_Ran;

template <int kPriority>
struct Link final : ChainedMeshEffect<MeshEffect, kPriority> {
    void RunModifyMesh(VertexHelper&) override { s_Ran += letter; }

    char letter = 0;
};

class MeshEffectsTest : public CoreTest {
protected:
    static constexpr char kOutline[] = R"({"type": "ThickOutlineOpt", "OutlineColor": "#FF0000", "OutlineWidth": 5})";
    static constexpr char kShadow[] =
        R"({"type": "ThickOutlineOptShadow", "effectColor": "#0000FF", "effectDistance": [30, 0]})";

    // The canvas has to be there first, because Show parents each text to it.
    MeshEffectsTest() {
        Screen::SetNativeSize(300, 200);
        canvas = Spawn(R"({"components": [{"type": "Canvas"}]})")->GetComponent<Canvas>();
    }

    // The level is read through a Lua function, so that is replaced before the manager is asked.
    // Clearing the shared materials makes the next outline build its own; otherwise it could take
    // over a shader chosen at the former level.
    void SetLevel(QualityLevel level) {
        SetGlobal("level", level);
        Lua("function GetAndroidQualityLevel() return level end");
        QualityManager::GetQualityLevel();
        QualityManager::ChangeQualityLevel(level);
        ThickOutlineOpt::SharedFontMaterials.clear();
    }

    /// A large white I, with those components after it.
    Handle<Text> Show(const std::string& effects) {
        // The comma is added only when effects follow, since the component list would not parse
        // with one left hanging.
        const auto object = Spawn(R"({"rect": {"sizeDelta": [300, 200]}, "components": [
            {"type": "Text", "text": "I", "fontSize": 60, "alignment": "MiddleCenter"})" +
                                      (effects.empty() ? "" : "," + effects) + "]}",
                                  canvas->GetTransform());
        Step();
        return object->GetComponent<Text>();
    }

    /// Capitals have the leading priority.
    static std::vector<Handle<Behaviour>> AddLinks(const Text& text, std::string_view letters) {
        std::vector<Handle<Behaviour>> links;
        // A generic lambda, because the links of the two priorities are different types.
        const auto add = [&](auto link, char letter) {
            link->letter = letter;
            links.push_back(link);
        };
        GameObject& object = text.GetGameObject();
        // In ASCII the capitals come before 'a', so they get priority 2 and the others 1. The
        // result keeps the order of the letters: for "abG", links[2] is G.
        for (const char c : letters)
            c < 'a' ? add(object.AddComponent<Link<2>>(), c) : add(object.AddComponent<Link<1>>(), c);
        return links;
    }

    // Earlier rebuilds may already have left letters, so they are dropped before the mesh is made
    // dirty and one step rebuilds it.
    std::string RunOrder(Text& text) {
        s_Ran.clear();
        text.SetVerticesDirty();
        Step();
        return s_Ran;
    }

    static std::string ShaderOf(const Text& text) { return text.GetMaterial()->GetShader()->Name(); }

    Handle<Canvas> canvas;
};

TEST_F(MeshEffectsTest, AChainRunsOnceWithItsLeadersAhead) {
    // A leader doesn't pass every link already there: in "aGbH", H runs before b but after a.
    for (const auto& [added, expected] : {std::pair{"a", "a"}, {"abG", "Gab"}, {"aGbH", "GaHb"}}) {
        const auto text = Show("");
        AddLinks(*text, added);
        EXPECT_EQ(RunOrder(*text), expected);
    }
    const auto text = Show("");
    const auto links = AddLinks(*text, "abG");
    links[2]->SetEnabled(false);
    links[0]->SetEnabled(false);
    EXPECT_EQ(RunOrder(*text), "b");
    links[0]->SetEnabled(true);
    // The link b is already in the chain. Registering it again must not run it twice, so the
    // result is "ab" and not "abb".
    MeshEffectRegistry::Instance().RegisterModifyMesh(text, links[1].As<ZKVD::UI::IMeshEffectController>());
    EXPECT_EQ(RunOrder(*text), "ab");
}

TEST_F(MeshEffectsTest, AChainGoesWithItsLastLinkEvenAfterItsGraphic) {
    const auto text = Show("");
    const auto links = AddLinks(*text, "ab");
    // Only the text component goes; its object and the two links remain, and the chain has to last
    // until the second link is destroyed too.
    DestroyImmediate(text);
    DestroyImmediate(links[0]);
    EXPECT_EQ(MeshEffectRegistry::Instance().ChainCount(), 1);
    DestroyImmediate(links[1]);
    EXPECT_EQ(MeshEffectRegistry::Instance().ChainCount(), 0);
}

TEST_F(MeshEffectsTest, OutlineCopiesCarryTheirGlyphAndAFlatOneKeepsItsCoordinates) {
    VertexHelper mesh;
    // 0.1 of the atlas over a width of 10 and 0.4 over a height of 20 give 0.01 and 0.02 per unit,
    // the factors used below.
    mesh.AddRect({0, 0, 10, 20}, {0.5f, 0.25f, 0.1f, 0.4f}, {255, 255, 255, 100});
    mesh.AddRect({0, 0, 0, 0}, {0.5f, 0.25f, 0, 0}, {});
    std::vector<Vertex> glyphs;
    mesh.GetTriangleStream(glyphs);
    AddOutlineCopies(mesh, {{255, 0, 0, 100}, 3, true});

    // Two quads become 12 vertices as triangles, and the outline adds as many copies in front of
    // them.
    ASSERT_EQ(mesh.VertexCount(), 24);
    EXPECT_TRUE(std::ranges::equal(mesh.Vertices().last(12), glyphs));
    for (const Vertex& copy : mesh.Vertices().first(6)) {
        // Half the glyph is 5 by 10, and the width of 3 pushes each corner out to 8 by 13.
        EXPECT_THAT(glm::abs(copy.position - Vector3(5, 10, 0)), IsNear(Vector3(8, 13, 0)));
        // The coordinates go on past the glyph at the same rate: the corner at (-3, -3) gets
        // (0.47, 0.19).
        EXPECT_THAT(copy.uv0, IsNear(Vector2(0.5f, 0.25f) + Vector2(copy.position) * Vector2(0.01f, 0.02f)));
        // These are the glyph's lowest and highest coordinates, (0.5, 0.25) and (0.6, 0.65). The
        // width travels in the third number, as 3 * 100 + 0.6 = 300.6.
        EXPECT_THAT(Vector4(copy.uv1, copy.uv2), IsNear(Vector4(0.5f, 0.25f, 300.6f, 0.65f)));
        EXPECT_EQ(copy.uv3, Vector2(1, 0));
        // The alphas of text and outline are multiplied: 100 * 100 / 255 gives 39.
        EXPECT_EQ(copy.color, (Color32{255, 0, 0, 39}));
    }
    // The second glyph has no size to derive a rate from, so its copies keep the one coordinate
    // they have.
    for (const Vertex& copy : mesh.Vertices().subspan(6, 6)) EXPECT_EQ(copy.uv0, Vector2(0.5f, 0.25f));
}

TEST_F(MeshEffectsTest, TheQualityLevelChoosesShaderWidthAndShadow) {
    using enum QualityLevel;
    // Vertex counts show which effects ran: 4 is the untouched quad, 12 is outline and glyph, and
    // 24 is both doubled by the shadow. Low cuts a width of 6 to 4 but leaves 3 alone, and Lowest
    // cuts 5 to 2 and drops the shadow. An exempt text keeps its width and shadow but gets the
    // plain shader, even at High.
    const struct {
        QualityLevel level;
        bool exempt;
        int width;
        int widthUsed;
        const char* shader;
        int vertices;
    } kCases[] = {
        {Lowest, false, 5, 2, "", 12}, {Lowest, false, 0, 0, "", 4},        {Lowest, false, -1, -1, "", 12},
        {Lowest, true, 5, 5, "", 24},  {Low, false, 6, 4, "", 24},          {Low, false, 3, 3, "", 24},
        {High, true, 6, 6, "", 24},    {Medium, false, 6, 6, "Medium", 24}, {High, false, 6, 6, "High", 24},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(Format("{0} {1} {2}", c.level, c.exempt, c.width));
        SetLevel(c.level);
        // The closing brace is part of the text, so the same piece ends both components.
        const std::string exempt = c.exempt ? R"("NotReduceEffect": true})" : R"("NotReduceEffect": false})";
        const auto text = Show(R"({"type": "ThickOutlineOpt", "OutlineWidth": )" + ToText(c.width) + "," + exempt +
                               R"(, {"type": "ThickOutlineOptShadow", )" + exempt);
        EXPECT_EQ(text->GetComponent<ThickOutlineOpt>()->OutlineWidth, c.widthUsed);
        EXPECT_EQ(ShaderOf(*text), std::string("UI/BetterOutlineOpt") + c.shader);
        EXPECT_EQ(text->BuiltMesh().VertexCount(), c.vertices);
    }
}

TEST_F(MeshEffectsTest, ALevelThatSettlesLateIsTakenAtTheNextRebuild) {
    const auto text = Show(Format("{0}, {1}", kOutline, kShadow));
    EXPECT_EQ(text->BuiltMesh().VertexCount(), 24);
    SetLevel(QualityLevel::Lowest);
    // Called only to force a rebuild, which is when the new level is noticed; the empty order it
    // returns is of no use here.
    RunOrder(*text);
    EXPECT_EQ(text->BuiltMesh().VertexCount(), 12);
    EXPECT_EQ(text->GetComponent<ThickOutlineOpt>()->OutlineWidth, 2);
}

TEST_F(MeshEffectsTest, TextsOfAFontShareTheFirstOutlinesMaterialWhichFollowsTheAtlas) {
    SetLevel(QualityLevel::High);
    Screen::SetNativeSize(1536, 2048);
    const auto first = Show(R"({"type": "ThickOutlineOpt", "OutlineWidth": 1, "NotReduceEffect": true})");
    const auto second = Show(kOutline);
    const Ref<Material> shared = first->GetMaterial();
    EXPECT_EQ(second->GetMaterial(), shared);
    // On its own the second text would get the High shader. It shows the plain one because the
    // exempt first text made the material for this font.
    EXPECT_EQ(ShaderOf(*second), "UI/BetterOutlineOpt");
    EXPECT_EQ(static_cast<int>(canvas->AdditionalShaderChannels()), 7);
    EXPECT_FLOAT_EQ(shared->GetVector("_ScreenSizeInfo").y, 2048.0f / 1920);

    // Size 450 is taller than the rect of 200, so overflow is allowed first. The large glyph makes
    // the atlas grow, and the shared material has to follow with the new size and its inverse.
    first->SetVerticalOverflow(VerticalWrapMode::Overflow);
    first->SetFontSize(450);
    Step();
    const Vector2 atlas = Font::Default()->GetTexture()->Size();
    EXPECT_GT(atlas.y, 256);
    EXPECT_EQ(shared->GetVector("_FontTexelSize"), Vector4(1.0f / atlas, atlas));

    Screen::SetNativeSize(2340, 1080);
    // Another font has no shared material yet, so this one is made for the second text's own
    // settings and the new screen size. No step comes between, so the change is expected at once.
    second->SetFont(Make<Font>(ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"), "Serif"));
    EXPECT_EQ(ShaderOf(*second), "UI/BetterOutlineOptHigh");
    EXPECT_EQ(second->GetMaterial()->GetVector("_ScreenSizeInfo"), Vector4(1, 1, 0, 0));
    EXPECT_EQ(second->GetMaterial()->GetInt("_OutlineWidth"), 5);
}

TEST_F(MeshEffectsTest, ShadowCopiesAreMarkedUnlessAnOutlineIsMadeOfThem) {
    SetLevel(QualityLevel::High);
    // Takes one vertex from each block of six, in drawing order from back to front.
    const auto marks = [&](const char* first, const char* second) {
        const auto vertices = Show(Format("{0}, {1}", first, second))->BuiltMesh().Vertices();
        return std::vector{vertices[0].uv3, vertices[6].uv3, vertices[12].uv3, vertices[18].uv3};
    };
    // x marks an outline copy and y a shadow copy. A shadow added last copies outline and glyph,
    // so its outline copy has both marks. An outline added last marks the copies it makes of the
    // shadow as outline only.
    EXPECT_EQ(marks(kOutline, kShadow), (std::vector<Vector2>{{1, 1}, {0, 1}, {1, 0}, {0, 0}}));
    EXPECT_EQ(marks(kShadow, kOutline), (std::vector<Vector2>{{1, 0}, {1, 0}, {0, 1}, {0, 0}}));
}

TEST_F(MeshEffectsTest, EveryShaderDrawsTheWidthThatAScriptSets) {
    canvas->SetScaleFactor(2);
    for (const QualityLevel level :
         {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High, QualityLevel::Unknown}) {
        SCOPED_TRACE(ToText(level));
        SetLevel(level);
        ThickOutlineOpt::UseBetterOutlineOpt = level != QualityLevel::Unknown;
        const auto text = Show(Format("{0}, {1}", kOutline, kShadow));
        SetGlobal("outline", text->GetComponent<ThickOutlineOpt>());
        // The outline starts red and 5 wide, so green pixels at the new width can only come from
        // what the script sets.
        Lua("outline.effectWidth = 3; outline.effectColor = Color(0, 1, 0)");

        const Pixels pixels = Pixels::OfScreen();
        const Rect glyph = pixels.BoundsOf(kWhite);
        const Rect outline = pixels.BoundsOf(kGreen);
        // The canvas scale of 2 turns the width of 3 into 6 pixels, and the shadow's distance of
        // 30 into 60.
        EXPECT_LT(glm::distance(outline.Min(), glyph.Min() - 6.0f), 1.5f);
        EXPECT_LT(glm::distance(outline.Max(), glyph.Max() + 6.0f), 1.5f);
        EXPECT_NEAR(pixels.BoundsOf(kBlue).x, outline.x + 60, 1);

        Lua("Object.Destroy(outline)");
        Step();
        EXPECT_NEAR(Pixels::OfScreen().Count(kWhite), pixels.Count(kWhite), 100) << "the text outlives its outline";
        // All levels draw on the same canvas, so a text left over would spoil the next one's
        // bounds.
        DestroyImmediate(text->GetGameObject());
    }
}

}  // namespace
}  // namespace zib::test
