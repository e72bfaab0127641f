/*
 * Checks effects laid over images: perspective meshes, a directional blur, particles that start on
 * a sprite's outline, and animated or grey materials. Each test opens a window with its own
 * content, lets frames run and then inspects the built mesh, the screen's pixels or, through Lua,
 * the components and materials. Pictures are plain blocks of colour, so an expected pixel can be
 * worked out by hand.
 */
#include "platform/particles/particle_system.h"
#include "platform/toolkit/graphics/image.h"
#include "support/pixels/pixels.h"
#include "widget_test.h"

namespace zib::test {
namespace {

using namespace kiln::test;
using kiln::Vector2;
using kiln::Vector3;

/// White on the left and black on the right, 64 by 32.
std::string HalfWhitePicture() {
    const auto picture = kiln::Make<kiln::Texture2D>(64, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) picture->SetPixel32(x, y, x < 32 ? kWhite : kBlack);
    }
    return picture->EncodeToPng();
}

using ImageFxTest = WidgetTest;

TEST_F(ImageFxTest, PerspectiveCutsAnImageIntoQuadsAndScalesThemByTheirDepth) {
    Show(R"({"rect": {}, "children": [
        {"name": "Card", "rect": {"sizeDelta": [200, 100]},
         "components": [{"type": "Image"}, {"type": "GraphicPerspectiveFx", "alwaysRefresh": false}]}]})");
    Step();
    const auto image = window->FindChild("Card")->GetComponent<kiln::Image>();
    const kiln::VertexHelper& mesh = image->BuiltMesh();
    // Sixteen vertices are four quads, so the image is cut two by two unless subdivision says
    // otherwise.
    ASSERT_EQ(mesh.VertexCount(), 16);
    EXPECT_THAT(mesh.Vertices()[0].position, IsNear(Vector3(-100, -50, 0)));
    // Vertex 2 is the corner of the first quad opposite its start at the lower left. With two
    // cells a side that is the image's centre, with texture coordinates of one half.
    EXPECT_THAT(mesh.Vertices()[2].position, IsNear(Vector3(0, 0, 0)));
    EXPECT_THAT(mesh.Vertices()[2].uv0, IsNear(Vector2(0.5f, 0.5f)));

    // At depth 0 the points above stay in place. At depth 0.5 the same corner moves out by a
    // factor of 1.5, from (-100, -50) to (-150, -75).
    Lua(R"(local card = window.transform:Find('Card')
           card.localPosition = Vector3(0, 0, 0.5)
           Near(card:GetComponent(GraphicPerspectiveFx):CalcPerspectiveScale(Vector3(-100, -50, 0)), Vector3(-150, -75, 0))
           card:GetComponent(GraphicPerspectiveFx).subdivision = 0)");
    // alwaysRefresh is off in this card, so the rebuild is requested by hand after subdivision
    // changes.
    Lua("window.transform:Find('Card'):GetComponent(Image):SetVerticesDirty()");
    Step();
    EXPECT_EQ(image->BuiltMesh().VertexCount(), 0) << "no cells leave the image empty";
}

TEST_F(ImageFxTest, ABlurSmearsAnEdgeAlongItsDirectionEveryFrame) {
    // The picture is 64 texels wide and shown 640 wide, so one texel covers 10 units.
    Open(R"({"name": "Blurs", "rect": {}, "components": [{"type": "DirectionBlur", "blurRadius": 2}], "children": [
                {"name": "Picture", "rect": {"sizeDelta": [640, 320]},
                 "components": [{"type": "UIWebTextureImage", "material": "@Assets/Res/M/Blur.mat"},
                                {"type": "DirectionBlurItem"}]}]})",
         {{"Assets/Res/M/Blur.mat",
           R"({"shaderName": "UI/DirectionBlur", "textures": {"_MainTex": {"texture": "@Assets/Res/T/Edge.png"}}})"},
          {"Assets/Res/T/Edge.png", HalfWhitePicture()}});
    Step();
    const Vector2 center = CenterOf("Blurs/Picture");
    const Pixels shown = Pixels::OfScreen();
    // Takes x as a distance from the edge between white and black, which lies at the picture's
    // centre.
    const auto at = [&](float x) { return shown.At(static_cast<int>(center.x + x), static_cast<int>(center.y)); };
    EXPECT_THAT(at(-200), IsColor(kWhite));
    EXPECT_THAT(at(200), IsColor(kBlack));
    // 15 units is the centre of the second texel from the edge, where plain filtering would still
    // give pure white or black. Grey on both sides therefore comes from the blur, and the left
    // must remain the lighter one. At 200 units, 20 texels away, the colours are untouched.
    EXPECT_GT(at(-15).r, at(15).r);
    EXPECT_GT(at(15).r, 20) << "the edge is smeared";
    EXPECT_LT(at(-15).r, 235);
}

TEST_F(ImageFxTest, ABlurWhosePictureComesLateBeginsWhenItComes) {
    // The material has no texture at first, so the blur has nothing to work on when the window
    // opens.
    Open(R"({"name": "Blurs", "rect": {}, "components": [{"type": "DirectionBlur"}], "children": [
                {"name": "Picture", "rect": {"sizeDelta": [640, 320]},
                 "components": [{"type": "UIWebTextureImage", "material": "@Assets/Res/M/Blur.mat"},
                                {"type": "DirectionBlurItem"}]}]})",
         {{"Assets/Res/M/Blur.mat", R"({"shaderName": "UI/DirectionBlur"})"},
          {"Assets/Res/T/Edge.png", HalfWhitePicture()}});
    // Takes the errors of that start off the list. Each also accepts an empty list, so this limits
    // what is reported but does not demand a report.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("no picture to blur")));
    Step(2);
    // Giving the material its texture afterwards must be enough to start the blur, without
    // reopening the window or enabling the component again.
    LuaAndLoad(R"(UIManager.Kiln_LoadTexture('Assets/Res/T/Edge.png', 'test', function(texture)
                      Find('Blurs/Picture', UIWebTextureImage).material.mainTexture = texture
                  end))");
    Step();
    EXPECT_THAT(Pixels::OfScreen().At(static_cast<int>(CenterOf("Blurs/Picture").x - 200), 960), IsColor(kWhite));
}

TEST_F(ImageFxTest, ParticlesStartOnAPiecesOutlineOrElseItsRectangle) {
    const std::string star = Content::Picture(kRed, 40, 20);
    // The sprite is 40 by 20 in a rect of 80 by 40. Its name ends in _Item while the outline's
    // ends in _Piece, so the outline is found by the shared part, Star.
    Open(R"({"name": "Piece", "rect": {"sizeDelta": [80, 40]},
             "components": [{"type": "UIImage", "sprite": "@Assets/Res/Pieces/Star_Item.png", "material": "@Assets/Res/M/Plain.mat"},
                            {"type": "EffShapeParent", "image": "#Piece"}],
             "children": [{"name": "Fx", "components": [{"type": "EffShapeChild", "particleSystem": "#Piece/Fx/Sparks"}],
                           "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem"}]}]}]})",
         {{"Assets/Res/Pieces/Star_Item.png", star},
          {"Assets/Res/M/Plain.mat", R"({"shaderName": "UI/Default"})"},
          {"Assets/Res/UI/PolygonData/PolygonNames.asset", R"({"type": "PolygonNames", "names": ["Star_Piece"]})"},
          {"Assets/Res/UI/PolygonData/Star_Piece.asset", R"({"type": "PolygonData", "patchCt": 1, "offest": [-3, -4],
               "pathInfo": [{"points": [[0, 0], [10, 0], [5, 8]]}]})"}});
    // Sparks stay inactive until the piece's children change, which adding another object brings
    // about. The outline's three points become the mesh's three vertices. Its offset of (-3, -4)
    // texels becomes (-6, -8) units, and the shape is scaled by 2 to match the rectangle.
    Lua(R"(
        local piece = window.transform:Find('Piece')
        local fx, sparks = piece:Find('Fx'), piece:Find('Fx/Sparks'):GetComponent(ParticleSystem)
        assert(not sparks.gameObject.activeSelf)
        GameObject('Another').transform.parent = piece
        assert(fx:GetComponent(EffShapeChild).isChanged and sparks.gameObject.activeSelf)
        assert(fx.name == 'Star_Piece')
        assert(#sparks.shape.mesh.vertices == 3)
        -- Two units of the rectangle to each texel of the picture.
        Near(sparks.shape.position, Vector3(-6, -8, 1))
        Near(sparks.shape.scale, Vector3(2, 2, 1))
    )");
}

TEST_F(ImageFxTest, MaterialValuesFollowWhatIsAnimatedAndItemsTurnGrey) {
    // Value1 is a number and Value6 a switch, so one component covers a float property, a shader
    // keyword, a colour and a texture offset. Hidden starts inactive to show which children
    // greying leaves alone.
    Open(R"({"name": "Item", "rect": {}, "children": [
                {"name": "Icon", "rect": {}, "components": [{"type": "Image", "material": "@Assets/Res/M/Plain.mat"},
                    {"type": "MaterialAnimation", "PropKey1": "_Glow", "Value1": 0.5, "PropKey6": "PULSE", "Value6": true,
                     "PropColKey1": "_Tint", "ColVal1": "#FF0000", "TexName": "_MainTex", "TexOffset": [0.25, 0]}]},
                {"name": "Label", "rect": {}, "components": [{"type": "Text"}]},
                {"name": "Hidden", "active": false, "rect": {}, "components": [{"type": "Image"}]}]})",
         {{"Assets/Res/M/Plain.mat", R"({"shaderName": "UI/Default"})"},
          {"Assets/Res/BPActivity/Drovak/Common/Shader/GrayUI.shader",
           "#pragma shader \"Test/Gray\"\nvec4 Fragment() { return vec4(0.5); }"}});
    // The material takes the component's values when a frame runs, so they can be read only after
    // this.
    Step();
    // Greying an item gives the image and the text below it the one shared grey material, passes
    // over the inactive child and can be undone. A nil image must be accepted without an error.
    Lua(R"(
        local material = Find('Item/Icon', Image).material
        assert(material:GetFloat('_Glow') == 0.5 and material:IsKeywordEnabled('PULSE'))
        assert(material:GetColor('_Tint').r == 1 and material:GetColor('_Tint').g == 0)
        Near(material:GetTextureOffset('_MainTex'), Vector2(0.25, 0))

        local item = window.transform:Find('Item')
        UIExtend.SetItemGray(item, true)
        local grey = UIExtend.GetGrayMaterial()
        assert(Find('Item/Icon', Image).material == grey and Find('Item/Label', Text).material == grey)
        assert(window.transform:Find('Item/Hidden'):GetComponent(Image).material ~= grey)
        UIExtend.SetItemGray(item, false)
        assert(Find('Item/Icon', Image).material ~= grey and Find('Item/Label', Text).material ~= grey)
        UIExtend.SetImageGray(nil, true)
    )");
}

}  // namespace
}  // namespace zib::test
