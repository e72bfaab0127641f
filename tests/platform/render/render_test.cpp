/*
 * Draws small scenes through a real camera and judges them by the pixels read back, plus a few
 * counters and errors. The fixture sets up a screen and a camera in which world units equal
 * pixels, so the expected rectangles can be worked out by hand: a world point (x, y) lands at (50
 * + x, 50 + y), with y pointing up. Show places a sprite, and Pixels::OfScreen or Middle then
 * gives the resulting picture. Many tests change one thing at a time and look again, so their
 * steps depend on the state left by the steps before.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/screen.h"
#include "platform/device/settings.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/rendering.h"
#include "platform/render/sprite_renderer.h"
#include "support/pixels/pixels.h"

namespace kiln::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A screen of 100 by 100 pixels, on which one unit is one pixel and the origin is in the middle.
class RenderTest : public EngineTest {
protected:
    // An orthographic size of 50 is half the visible height, which makes 100 units fill 100
    // pixels. The camera stands at z = -100 and looks towards positive z, so a smaller z is
    // nearer.
    RenderTest() {
        Screen::SetNativeSize(100, 100);
        camera = Spawn(R"({"tag": "MainCamera", "transform": {"localPosition": [0, 0, -100]},
                           "components": [{"type": "Camera", "orthographicSize": 50}]})")
                     ->GetComponent<Camera>();
    }

    // Shows the texture centred on the position and side units wide, by setting its pixels per
    // unit to width / side. The height follows the texture's shape: 3 by 2 texels with a side of
    // 30 cover 30 by 20 pixels. Kind can be another component with a sprite, such as SpriteMask.
    template <class Kind = SpriteRenderer>
    Handle<Kind> Show(const Ref<Texture2D>& texture, float side, Vector3 position = {}) {
        const Handle<Kind> renderer = GameObject::Create()->AddComponent<Kind>();
        renderer->sprite = Sprite::Create(texture, {}, Vector2(0.5f), texture->Width() / side);
        renderer->GetTransform().SetPosition(position);
        return renderer;
    }

    // Takes a fresh picture on each call, so a test can also use it merely to have a frame drawn.
    static Color32 Middle() { return Pixels::OfScreen().At(50, 50); }

    Handle<Camera> camera;
};

TEST_F(RenderTest, APictureSurvivesPngAndShowsTheRightWayUp) {
    const Ref<Texture2D> texture = Texture2D::Decode(MakeTexture(2, {kRed, kGreen, kBlue, kWhite})->EncodeToPng(), "a");
    // Without point filtering the texels would blend into each other and the bounds of a pure
    // colour would shrink.
    texture->filterMode = FilterMode::Point;
    const auto renderer = Show(texture, 40, {10, 0, 0});
    // MakeTexture lists the top row first. The sprite spans x 40 to 80 and y 30 to 70, so red, the
    // first entry, is the upper left quarter.
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{40, 50, 20, 20}));
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kWhite), (Rect{60, 30, 20, 20}));

    renderer->flipX = true;
    // Texel rows count from the bottom, so (0, 1) is the red texel at the top left.
    texture->SetPixel32(0, 1, kBlue);
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{60, 50, 20, 20})) << "a write shows only once it is applied";
    texture->Apply();
    texture->MakeUnreadable();
    // Blue now fills the whole left column of the texture, which flipX puts on the right. Giving
    // up the readable copy must not affect drawing, only GetPixel.
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kBlue), (Rect{60, 30, 20, 40}));
    EXPECT_THROW(texture->GetPixel(0, 0), Error);
}

TEST_F(RenderTest, ALineIsABandThroughItsPointsAndItsTextureRunsAlongIt) {
    const Handle<LineRenderer> line = GameObject::Create()->AddComponent<LineRenderer>();
    line->GetTransform().SetPosition({0, 10, 0});
    // Positions are relative to the transform, which is raised by 10: the corner (0, 0) appears at
    // pixel (50, 60).
    line->SetPositions({{-40, -40, 0}, {0, 0, 0}, {40, 0, 0}});
    line->startWidth = line->endWidth = 6;
    line->OwnMaterial()->SetMainTexture(MakeTexture(2, {kRed, kBlue}));
    const Pixels picture = Pixels::OfScreen();
    // Half the length lies on either side of the corner, so the first half of the texture ends there.
    EXPECT_THAT(picture.At(30, 40), IsColor(kRed));
    EXPECT_THAT(picture.At(70, 60), IsColor(kBlue));
    // A width of 6 reaches 3 pixels to either side of y = 60, so 66 is already outside the band.
    EXPECT_THAT(picture.At(70, 66), IsColor(kBlack));
    EXPECT_THAT(picture.At(50, 40), IsColor(kBlack));

    // The texture now runs twice along the line, so the point that was in the red half of one run
    // falls in the blue half of a shorter one.
    line->OwnMaterial()->SetTextureScale(PropertyId::MainTexture(), {2, 1});
    EXPECT_THAT(Pixels::OfScreen().At(30, 40), IsColor(kBlue));
    // A single point has no length, so nothing at all is drawn.
    line->SetPositionCount(1);
    EXPECT_EQ(Pixels::OfScreen().Count(kBlack), 100 * 100);
}

TEST_F(RenderTest, ASixteenBitPictureKeepsFourBitsOfEachChannelEverywhere) {
    const Ref<Texture2D> texture = Make<Texture2D>(3, 2, TextureFormat::RGBA4444);
    EXPECT_EQ(texture->Texels().size(), 3 * 2 * sizeof(uint16_t));
    // Four bits give 16 levels that lie 17 apart. 200 / 17 is 11.8, which rounds to 12 and comes
    // back as 204; likewise 100 becomes 102, 50 becomes 51 and 250 becomes 255.
    const Color32 rounded{204, 102, 51, 255};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 2; ++y) texture->SetPixel32(x, y, {200, 100, 50, 250});
    }
    EXPECT_EQ(texture->GetPixel32(2, 1), rounded);
    EXPECT_EQ(Texture2D::Decode(texture->EncodeToPng(), "shot")->GetPixel32(0, 0), rounded);

    Show(texture, 30);
    EXPECT_EQ(Pixels::OfScreen().Count(rounded), 30 * 20);
}

TEST_F(RenderTest, BrokenPicturesAreRefusedByName) {
    const std::string png = SolidTexture(kRed, 64, 64)->EncodeToPng();
    // Three ways to fail: no bytes, another format's signature, and a PNG cut off halfway.
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), png.substr(0, png.size() / 2)}) {
        EXPECT_THAT([&] { Texture2D::Decode(bytes, "Card.png"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("Card.png")));
    }
    EXPECT_THAT(LuaError("Texture2D(0, 5)"), HasSubstr("cannot be 0 by 5"));
}

TEST_F(RenderTest, DrawsSortByLayerThenOrderThenDistance) {
    Settings::Set("sortingLayers", std::vector<std::string>{"Back", "Default", "Front"});
    const auto red = Show(SolidTexture(kRed), 10);
    const auto green = Show(SolidTexture(kGreen), 10);
    // Both sprites tie in layer, order and distance, and the one created later ends up on top.
    EXPECT_THAT(Middle(), IsColor(kGreen));
    // Moves red nearer to the camera. Each step after this one uses a stronger criterion to
    // overturn the last result: order beats distance, and layer beats order.
    red->GetTransform().SetPosition({0, 0, -1});
    EXPECT_THAT(Middle(), IsColor(kRed));
    green->SetSortingOrder(1);
    EXPECT_THAT(Middle(), IsColor(kGreen));
    green->SetSortingLayerName("Back");
    EXPECT_THAT(Middle(), IsColor(kRed));
    red->SetEnabled(false);
    EXPECT_THAT(Middle(), IsColor(kGreen));
    // Layer values are relative to Default, so the layer listed just before it has the value -1.
    Lua(R"(assert(SortingLayer.GetLayerValueFromID(SortingLayer.NameToID("Back")) == -1))");
}

TEST_F(RenderTest, CamerasStackByDepthInTheirViewportsAndSeeOnlyTheirLayers) {
    // The sprite is larger than the screen and sits on layer 5. The inset's culling mask of 1
    // admits layer 0 alone, so its viewport shows nothing but its background.
    Show(SolidTexture(kRed), 200)->GetGameObject().SetLayer(5);
    const auto inset = Spawn(R"({"components": [{"type": "Camera", "depth": 1, "rect": [0.5, 0, 0.5, 0.25],
                                                 "backgroundColor": "#0000FF", "cullingMask": 1}]})");
    inset->GetTransform().SetPosition({0, 0, -10});
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kBlue), (Rect{50, 0, 50, 25}));
    EXPECT_EQ(Pixels::OfScreen().Count(kRed), 100 * 100 - 50 * 25);
    // The main camera now draws after the inset and covers it.
    camera->depth = 2;
    EXPECT_EQ(Pixels::OfScreen().Count(kBlue), 0);
}

TEST_F(RenderTest, ScreenPointsAgreeWithWhatAPerspectiveCameraDraws) {
    camera->orthographic = false;
    camera->fieldOfView = 90;
    const Transform& plane = Show(SolidTexture(kRed), 40, {40, 0, 100})->GetTransform();
    // The plane is 200 units away. With a 90 degree field of view the visible height there is 400
    // units, or 4 units per pixel. The sprite's x range of 20 to 60 therefore maps to pixels 55 to
    // 65.
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{55, 45, 10, 10}));
    EXPECT_THAT(camera->WorldToScreenPoint({60, 20, 100}), IsNear(Vector3(65, 55, 200)));
    // Undoes the projection: pixel (65, 55) is world (60, 20) on the plane, which is (20, 20) from
    // the sprite's centre at (40, 0).
    EXPECT_THAT(*RectTransformUtility::ScreenPointToLocalPoint(plane, {65, 55}, camera.Get()), IsNear(Vector2(20, 20)));

    // Turned around, the camera has the plane behind it, so no point can be returned.
    camera->GetTransform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPoint(plane, {65, 55}, camera.Get()));
}

TEST_F(RenderTest, SpriteMasksCutByTheirPicture) {
    const auto red = Show(SolidTexture(kRed), 100);
    // The mask covers 40 by 20 pixels, but its right texel is transparent. Just the left half, x
    // 30 to 50, lets red through.
    Show<SpriteMask>(MakeTexture(2, {kWhite, {0, 0, 0, 0}}), 40);
    red->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{30, 40, 20, 20}));
    red->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kBlack), (Rect{30, 40, 20, 20}));
}

TEST_F(RenderTest, ScriptsChangeMaterialsAndBlocksHoldOverThem) {
    const auto renderer = Show(MakeTexture(2, {kWhite, kBlue}), 100);
    SetGlobal("renderer", renderer);
    // The scale of 0.25 stretches the first quarter of the texture over the sprite, so even its
    // right side samples white. _Unknown is kept and copied although the shader has no such
    // property, which is why HasProperty denies it.
    Lua(R"(renderer.material:SetColor(Shader.PropertyToID("_Color"), Color(1, 0, 0, 0.5))
           renderer.material:SetFloat("_Unknown", 3)
           renderer.material:SetTextureScale("_MainTex", Vector2(0.25, 1))
           local copy = Material(renderer.material)
           copy.color = Color.white
           assert(copy:GetFloat("_Unknown") == 3 and not copy:HasProperty("_Unknown") and copy:HasProperty("_MainTex")))");
    // Red at half alpha over black gives 128. White set on the copy must not show here.
    EXPECT_THAT(Pixels::OfScreen().At(90, 50), IsColor(Color32{128, 0, 0}));
    // Changing renderer.material affected the renderer's own material and left the shared built-in
    // one alone.
    EXPECT_EQ(Material::Builtin("Sprites/Default")->MainColor(), Color::White());
    renderer->Properties().SetColor("_Color", kGreen.ToColor());
    EXPECT_THAT(Middle(), IsColor(kGreen));
}

TEST_F(RenderTest, WhatWasUnloadedDrawsNothing) {
    const Ref<Shader> shader =
        Shader::Parse("#pragma shader \"A\"\n#include \"tinted.glsl\"\nvec4 Fragment() { return Tinted(); }", "a");
    // The three sprites lie on the same spot and each loses something different: its texture, its
    // material, or the shader of its material. Black in the middle means that none of them is
    // drawn.
    const auto first = Show(SolidTexture(kRed), 10);
    const auto second = Show(SolidTexture(kRed), 10);
    const auto third = Show(SolidTexture(kRed), 10);
    third->SetSharedMaterial(Make<Material>(shader));
    EXPECT_THAT(Middle(), IsColor(kRed));
    Destroy(first->sprite->GetTexture());
    Destroy(second->OwnMaterial());
    Destroy(shader);
    Step();
    EXPECT_THAT(Middle(), IsColor(kBlack));
    EXPECT_FALSE(Shader::Find("A"));
}

TEST_F(RenderTest, BlitsChoosePassKeywordsAndBlending) {
    const Ref<Material> material = Make<Material>(Shader::Parse(R"(
        #pragma shader "Test/Two Passes"
        #pragma keywords SWAP
        uniform sampler2D _MainTex;
        uniform vec4 _Added = vec4(0, 0, 1, 0);  // Blue.
        uniform float _Kept = 0.0;

        #pragma pass
        #pragma blend One Zero
        vec4 Fragment() {
        #ifdef SWAP
            return texture(_MainTex, v_uv0).grba;
        #else
            return texture(_MainTex, v_uv0);
        #endif
        }

        #pragma pass
        #pragma blend One [_Kept]
        vec4 Fragment() { return _Added; })",
                                                                "test"));
    // One texel wide and two high, red above black. Reading the target's top row thus also shows
    // that a blit does not turn the picture upside down.
    const Ref<Texture2D> source = MakeTexture(1, {kRed, kBlack});
    const Ref<RenderTexture> target = RenderTexture::GetTemporary(4, 4);
    const auto topAfter = [&](int pass) {
        Rendering::Blit(source, *target, material, pass);
        return Pixels::Of(*target).At(0, 3);
    };
    EXPECT_THAT(topAfter(0), IsColor(kRed));
    material->EnableKeyword("SWAP");
    // The keyword selects the .grba branch, which swaps red and green.
    EXPECT_THAT(topAfter(0), IsColor(kGreen));
    // _Kept is 0 by default, so the second pass replaces the target completely, alpha included.
    EXPECT_THAT(topAfter(1), IsColor(Color32{0, 0, 255, 0}));
    material->SetInt("_Kept", static_cast<int>(BlendMode::One));
    // With _Kept as One, the second pass adds to what is there: green from the first pass plus
    // blue gives cyan.
    EXPECT_THAT(topAfter(Rendering::kAllPasses), IsColor(Color32{0, 255, 255}));
    EXPECT_THROW(topAfter(2), RangeError);

    RenderTexture::ReleaseTemporary(target);
    // The second release must not put the target into the pool twice, or the two requests below
    // would share one texture.
    RenderTexture::ReleaseTemporary(target);
    EXPECT_EQ(RenderTexture::GetTemporary(4, 4), target);
    EXPECT_NE(RenderTexture::GetTemporary(4, 4), target);
}

TEST_F(RenderTest, AShaderMayMoveItsVerticesByAMatrixAndTheTrafficIsCounted) {
    const Ref<Material> material = Make<Material>(Shader::Parse(R"(
        #pragma shader "Test/Moved"
        #pragma vertex
        uniform mat4 _Move;
        uniform float _Lift = 0.0;
        vec3 Vertex(vec3 position) {
            return (_Move * vec4(position, 1.0)).xyz + vec3(0, _Lift, 0);
        }
        #pragma fragment
        vec4 Fragment() { return vec4(0, 1, 0, 1); })",
                                                                "test"));
    const Handle<MeshRenderer> renderer = Spawn(R"({"components": [{"type": "MeshRenderer",
        "mesh": {"vertices": [[[-10, -10, 0]], [[-10, 10, 0]], [[10, 10, 0]], [[10, -10, 0]]], "triangles": [0, 1, 2, 0, 2, 3]}}]})")
                                              ->GetComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    // _Move has not been set yet. The quad still appears in place, so an unset matrix has to act
    // as the identity.
    EXPECT_THAT(Middle(), IsColor(kGreen));
    // The matrix moves the quad 30 to the right and _Lift moves it 30 up, so its centre goes from
    // (50, 50) to (80, 80).
    material->SetMatrix("_Move", glm::translate(Matrix4(), Vector3(30, 0, 0)));
    material->SetFloat("_Lift", 30);
    // The traffic counters are running totals, so the test compares differences.
    const int64_t readBefore = Rendering::BytesReadBack();
    const Pixels moved = Pixels::OfScreen();
    EXPECT_EQ(Rendering::BytesReadBack() - readBefore, 100 * 100 * 4);
    EXPECT_THAT(moved.At(50, 50), IsColor(kBlack));
    EXPECT_THAT(moved.At(80, 80), IsColor(kGreen));
    EXPECT_EQ(moved.Count(kGreen), 20 * 20);

    const int64_t sentBefore = Rendering::BytesUploaded();
    Show(MakeTexture(2, {kRed, kRed, kRed, kRed}), 10);
    Middle();
    Middle();
    EXPECT_EQ(Rendering::BytesUploaded() - sentBefore, 2 * 2 * 4) << "sent once, when first drawn";

    // A picture whose rows change one at a time sends only those rows.
    const Ref<Texture2D> stripes = SolidTexture(kRed, 4, 8);
    stripes->filterMode = FilterMode::Point;
    // Each texel covers 20 pixels, and row 4 spans y 50 to 70, so Middle looks at that very row.
    // The smaller z puts the stripes in front of the earlier sprite.
    Show(stripes, 80, {0, 0, -1});
    Middle();
    const int64_t beforeRows = Rendering::BytesUploaded();
    for (int x = 0; x < 4; ++x) stripes->SetPixel32(x, 4, kBlue);
    // The arguments are the first and the last row, both included: (4, 4) sends a single row of 4
    // texels at 4 bytes each, 16 bytes in total.
    stripes->ApplyRows(4, 4);
    EXPECT_THAT(Middle(), IsColor(kBlue));
    EXPECT_EQ(Rendering::BytesUploaded() - beforeRows, 4 * 4);
    // Apply sends the whole texture again, 4 by 8 texels or 128 bytes, though nothing has changed
    // since.
    stripes->Apply();
    Middle();
    EXPECT_EQ(Rendering::BytesUploaded() - beforeRows, 4 * 4 + 4 * 8 * 4);
    EXPECT_THAT([] { Shader::Parse("#pragma shader \"A\"\nuniform mat4 _M = 1.0;", "a.shader"); },
                testing::Throws<ContentError>());
}

TEST_F(RenderTest, ABrokenShaderComplainsOnceAndTheFrameGoesOn) {
    for (const char* line :
         {"#pragma blend One Most", "uniform float a, b;", "uniform vec2 a = up;", "#include \"no\""}) {
        EXPECT_THAT([&] { Shader::Parse(Format("#pragma shader \"A\"\n{0}", line), "a.shader"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("a.shader: line 2")));
    }
    Show(SolidTexture(kGreen), 10);
    const Ref<Shader> broken = Shader::Parse("#pragma shader \"Broken\"\n\nvec4 Fragment() { return oops; }", "b");
    Show(SolidTexture(kRed), 10)->SetSharedMaterial(Make<Material>(broken));
    // The sprite with the broken shader was created later and would cover the green one, so green
    // means that it was skipped. Two frames are drawn, yet a single error may be logged.
    EXPECT_THAT(Middle(), IsColor(kGreen));
    EXPECT_THAT(Middle(), IsColor(kGreen));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("\"Broken\""), HasSubstr(":3("))));
}

TEST_F(RenderTest, AScriptRendersACameraIntoATextureAndReadsItBack) {
    Show(SolidTexture(kRed), 50, {25, 25, 0});
    // The sprite fills the upper right quarter, texels 4 to 7 of the 8 by 8 target. The rectangle
    // read starts at (3, 3), so it straddles the centre: its clear first texel lands at (1, 1) of
    // the picture and red from (4, 4) lands at (2, 2). ReadPixels takes its data from
    // RenderTexture.active, which has to be set beforehand.
    Lua(R"(local camera, target = Camera.main, RenderTexture(8, 8)
           camera.enabled, camera.targetTexture, camera.backgroundColor = false, target, Color.clear
           camera:Render()
           RenderTexture.active = target
           local picture = Texture2D(3, 3)
           picture:ReadPixels(Rect(3, 3, 2, 2), 1, 1)
           assert(picture:GetPixel(2, 2).r == 1 and picture:GetPixel(1, 1).a == 0))");
    // The camera is disabled, so it draws on an explicit Render and not for the screen.
    EXPECT_EQ(Pixels::OfScreen().Count(kRed), 0);
}

TEST_F(RenderTest, MeshesAndMaterialsCanBeAuthoredAndABadIndexDrawsNothing) {
    const auto renderer = Spawn(R"({"components": [{"type": "MeshRenderer",
        "mesh": {"vertices": [[[-50, -50, 0]], [[-50, 50, 0]], [[50, -50, 0]]], "triangles": [0, 1, 2]},
        "material": {"shaderName": "Particles/Additive", "colors": {"_Color": "#00FF00"}}}]})")
                              ->GetComponent<MeshRenderer>();
    camera->backgroundColor = kRed.ToColor();
    // The triangle covers the lower left half of the screen. Additive green on the red background
    // makes yellow.
    EXPECT_THAT(Pixels::OfScreen().At(10, 10), IsColor(Color32{255, 255, 0}));
    EXPECT_THAT(Pixels::OfScreen().At(90, 90), IsColor(kRed));
    // The mesh has vertices 0 to 2, so index 3 is out of range. The whole mesh is then dropped,
    // including its valid first triangle.
    renderer->mesh->EditIndices() = {0, 1, 2, 0, 1, 3};
    EXPECT_THAT(Pixels::OfScreen().At(10, 10), IsColor(kRed));
}

}  // namespace
}  // namespace kiln::test
