/*
 * Builds small canvases out of boxes, text and masks, and checks them by the pixels they leave on
 * the screen, by the number of draws and by the number of meshes rebuilt. Many tests first let a
 * picture be made and then change one thing, so that updates to an existing drawing are tested as
 * well as the first building of it. The expected rectangles follow from the boxes' own numbers,
 * with x and y counted from the lower left corner of the parent.
 */
#include "platform/device/settings.h"
#include "platform/render/draw_list.h"
#include "platform/scene/layers.h"
#include "platform/toolkit/canvas/canvas_group.h"
#include "platform/toolkit/canvas/canvas_scaler.h"
#include "platform/toolkit/graphics/mask.h"
#include "platform/toolkit/graphics/text.h"
#include "toolkit_test.h"

namespace kiln::test {
namespace {

class CanvasTest : public ToolkitTest {
protected:
    // Runs a frame first, so that pending changes are in, then collects into a fresh list. It
    // therefore advances time and is no mere reading.
    size_t DrawCount() {
        Step();
        DrawList list;
        list.Collect(nullptr);
        return list.Draws().size();
    }

    // Takes a new picture of the screen at each call, so two calls around a change compare before
    // and after.
    static Color32 At(int x, int y) { return Pixels::OfScreen().At(x, y); }
};

TEST_F(CanvasTest, DrawsInHierarchyOrderUnlessANestedCanvasOverridesIt) {
    Settings::Set("sortingLayers", Lua("return {'Default', 'Top'}"));
    const auto red = Box({0, 0, 100, 100}, kRed);
    const auto green = Box({0, 0, 100, 100}, kGreen);
    EXPECT_THAT(At(50, 50), IsColor(kGreen));
    green->GetTransform().SetAsFirstSibling();
    EXPECT_THAT(At(50, 50), IsColor(kRed));

    root->GetComponent<Canvas>()->SetSortingOrder(3);
    const auto nested = green->AddComponent<Canvas>();
    nested->SetSortingOrder(9);
    // Without the override a nested canvas answers with the order of the root, 3, and not with the
    // 9 just set.
    EXPECT_EQ(nested->SortingOrder(), 3);
    EXPECT_THAT(At(50, 50), IsColor(kRed));
    nested->SetOverrideSorting(true);
    // The 9 set before the override was not kept for later, so the order starts at 0 and must be
    // set again.
    EXPECT_EQ(nested->SortingOrder(), 0);
    nested->SetSortingOrder(4);
    EXPECT_THAT(At(50, 50), IsColor(kGreen));

    const auto top = SortOnItsOwn(red, -5);
    // The layer outweighs the order: red at -5 in the later layer covers green at 4 in the default
    // one.
    top->SetSortingLayerName("Top");
    EXPECT_THAT(At(50, 50), IsColor(kRed));
    top->SetEnabled(false);
    EXPECT_THAT(At(50, 50), IsColor(kGreen));
    // Turning off the root also takes away the nested canvas with its own sorting, so nothing but
    // the background is left.
    root->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_THAT(At(50, 50), IsColor(kBlack));
}

TEST_F(CanvasTest, WithACameraLocalUnitsAreDesignPixelsAndWorldUnitsAreSmall) {
    const auto camera = UseCamera();
    const auto scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Only the width counts here: 200 screen pixels over 400 give a scale of 0.5, and the canvas
    // becomes 400 by 400 whatever the 1000 says.
    scaler->referenceResolution = {400, 1000};
    Step();
    const auto box = Box({200, 200, 200, 200}, kRed);
    EXPECT_THAT(root->GetRectTransform().GetRect().Size(), IsNear(Vector2(400, 400)));
    // The box's middle lies at 300, 100 design pixels from the middle of the canvas, which is 2.5
    // in the world, or 0.025 for a design pixel.
    EXPECT_THAT(box->GetTransform().Position(), IsNear(Vector3(2.5f, 2.5f, 100)));
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{100, 100, 100, 100}));

    // 100 over 400 gives a scale of 0.25, so the box from 200 to 400 now covers 50 to 100, and the
    // taller screen does not stretch it.
    Screen::SetNativeSize(100, 300);
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{50, 50, 50, 50}));

    const int hidden = Layers::NameToLayer("UIHide");
    // Clears just the bit of the hidden layer, so the camera goes on seeing the rest.
    camera->cullingMask = ~(1 << hidden);
    box->AddComponent<Canvas>();
    box->SetLayer(hidden);
    EXPECT_EQ(Pixels::OfScreen().Count(kRed), 0);
}

TEST_F(CanvasTest, AWorldCanvasIsPlacedLikeAnyObjectAndRendersIntoATexture) {
    const auto camera = GameObject::Create()->AddComponent<Camera>();
    camera->targetTexture = Make<RenderTexture>(100, 100);
    root->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    root->GetTransform().SetPosition({0, 0, 10});
    root->GetTransform().SetLocalScale(Vector3(0.01f));
    Box({0, 0, 200, 100}, kGreen);
    camera->Render();
    // At a scale of 0.01 the box is 2 by 1 in the world, and 20 by 10 pixels at 10 pixels to the
    // unit. It starts at 40 because the canvas, 200 wide, is centred on its position.
    EXPECT_EQ(Pixels::Of(*camera->targetTexture).BoundsOf(kGreen), (Rect{40, 40, 20, 10}));
}

TEST_F(CanvasTest, GroupsMultiplyTheirAlphasAlsoIntoNestedCanvases) {
    const auto outer = Node({0, 0, 200, 200});
    const auto inner = Box({0, 0, 100, 100}, kWhite, outer);
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    const auto group = inner->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    // Half of a half leaves a quarter of 255, rounded to 64.
    EXPECT_THAT(At(50, 50), IsColor(Color32{64, 64, 64}));
    SortOnItsOwn(inner, 1);
    EXPECT_THAT(At(50, 50), IsColor(Color32{64, 64, 64}));
    // Without the outer group only the inner half counts, which gives 128.
    group->SetIgnoreParentGroups(true);
    EXPECT_THAT(At(50, 50), IsColor(Color32{128, 128, 128}));
    group->SetAlpha(0);
    // A graphic of no alpha is not sent as an invisible draw but left out.
    EXPECT_EQ(DrawCount(), 0);
}

TEST_F(CanvasTest, RectMasksIntersectAndFollowTheirObjects) {
    const auto outer = Node({20, 20, 100, 100});
    const auto inner = Node({50, 50, 100, 100}, outer);
    outer->AddComponent<RectMask2D>();
    inner->AddComponent<RectMask2D>();
    const auto box = Box({-70, -70, 200, 200}, kRed, inner);
    // The inner mask starts at 20 + 50 = 70 and the outer one ends at 120, which leaves 50. The
    // box itself covers the whole screen.
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{70, 70, 50, 50}));
    // Moves only the upper right corner of the outer mask, to 130 and 140, so the overlap grows to
    // 60 by 70 while the inner mask stays in place.
    outer->GetRectTransform().SetOffsetMax({130, 140});
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{70, 70, 60, 70}));

    box->GetRectTransform().SetAnchoredPosition({500, 0});
    EXPECT_EQ(DrawCount(), 0);
    // The position is that of the box's middle: -70 plus half of 200 is 30, which puts it back
    // where it began.
    box->GetRectTransform().SetAnchoredPosition({30, 30});
    box->GetComponent<Image>()->SetMaskable(false);
    EXPECT_EQ(Pixels::OfScreen().Count(kRed), 200 * 200);
}

TEST_F(CanvasTest, StencilMasksTakeTheirPicturesShapeNestAndLeaveNoTrace) {
    const Color32 clear{0, 0, 0, 0};
    const auto leftHalf = Box({0, 0, 100, 100});
    // The right half of the picture is clear, so the mask lets its children through only from 0 to
    // 50 although its box is 100 wide.
    leftHalf->GetComponent<Image>()->SetSprite(Sprite::Create(MakeTexture(2, {kBlue, clear})));
    const auto mask = leftHalf->AddComponent<Mask>();
    const auto band = Box({0, 20, 200, 30}, kWhite, leftHalf);
    band->AddComponent<Mask>()->SetShowMaskGraphic(false);
    const auto material = Material::Builtin("UI/Default")->Copy();
    Box({0, -20, 200, 200}, kWhite, band)->GetComponent<Image>()->SetMaterial(material);
    // A later mask over the same pixels must not let its child through where only the first one was.
    const auto later = Box({0, 80, 10, 10});
    later->AddComponent<Mask>();
    Box({0, -80, 200, 200}, kGreen, later);
    // Lets the masked drawing be built before the material changes, so the red below shows that a
    // later change of colour still reaches it.
    Step();

    material->SetMainColor(kRed.ToColor());
    Pixels pixels = Pixels::OfScreen();
    EXPECT_EQ(pixels.BoundsOf(kRed), (Rect{0, 20, 50, 30}));
    EXPECT_EQ(pixels.BoundsOf(kBlue), (Rect{0, 0, 50, 100}));
    EXPECT_EQ(pixels.BoundsOf(kGreen), (Rect{0, 80, 10, 10}));
    // The band is hidden by its setting, and the later mask's white box is covered wholly by its
    // green child.
    EXPECT_EQ(pixels.Count(kWhite), 0);

    // The disabled mask stops clipping, but the band inside it still does, now over its full width
    // of 200.
    mask->SetEnabled(false);
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{0, 20, 200, 30}));
}

TEST_F(CanvasTest, NeighboursShareADrawAndOnlyWhatChangedIsRebuilt) {
    std::vector<Handle<GameObject>> boxes;
    for (const Color32 color : {kRed, kGreen, kBlue}) {
        boxes.push_back(Box({50.0f * static_cast<float>(boxes.size()), 0, 50, 50}, color));
    }
    const auto text = Node({0, 100, 200, 50})->AddComponent<Text>();
    text->SetText("aa");
    // The three boxes go in one draw and the text in another. Moved between the boxes, the text
    // splits them, which makes three.
    EXPECT_EQ(DrawCount(), 2);
    text->GetTransform().SetSiblingIndex(1);
    EXPECT_EQ(DrawCount(), 3);

    const uint64_t rebuilt = Graphic::MeshRebuildCount();
    boxes[0]->GetRectTransform().SetAnchoredPosition({175, 25});
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{150, 0, 50, 50}));
    // A move only places the vertices anew, so the count of rebuilt meshes must stand still.
    EXPECT_EQ(Graphic::MeshRebuildCount(), rebuilt);

    // The longer mesh moves the vertices of those behind it.
    text->SetText("aaa");
    // Set twice before the next frame, the text is rebuilt once, with the last value.
    text->SetText("aaaa");
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kBlue), (Rect{100, 0, 50, 50}));
    EXPECT_EQ(Graphic::MeshRebuildCount(), rebuilt + 1);

    DestroyImmediate(boxes[1]);
    const Pixels pixels = Pixels::OfScreen();
    EXPECT_EQ(pixels.Count(kGreen), 0);
    EXPECT_EQ(pixels.BoundsOf(kBlue), (Rect{100, 0, 50, 50}));
}

TEST_F(CanvasTest, ChangesToAFewGraphicsShowAndLeaveTheOthersAsTheyWere) {
    std::vector<Handle<GameObject>> boxes;
    for (int i = 0; i < 20; ++i) boxes.push_back(Box({10.0f * static_cast<float>(i), 0, 10, 10}));
    const auto holder = Node({0, 100, 100, 100});
    const auto inner = Node({0, 0, 100, 100}, holder);
    SortOnItsOwn(inner, 1);
    // Enough that a move of one object is not worth a walk over all of them.
    for (int i = 0; i < 20; ++i) Box({5.0f * static_cast<float>(i), 0, 5, 5}, kBlue, inner);
    EXPECT_EQ(Pixels::OfScreen().Count(kWhite), 20 * 100);

    boxes[5]->GetComponent<Image>()->SetColor(kRed.ToColor());
    boxes[7]->GetComponent<Image>()->SetColor(kGreen.ToColor());
    // This box changes colour and place before the same frame, so both changes have to arrive
    // together.
    boxes[7]->GetRectTransform().SetAnchoredPosition({75, 55});
    Pixels pixels = Pixels::OfScreen();
    EXPECT_EQ(pixels.BoundsOf(kRed), (Rect{50, 0, 10, 10}));
    EXPECT_EQ(pixels.BoundsOf(kGreen), (Rect{70, 50, 10, 10}));
    EXPECT_EQ(pixels.Count(kWhite), 18 * 100);

    boxes[3]->GetComponent<Image>()->SetAlpha(0);
    Step();
    EXPECT_EQ(Pixels::OfScreen().Count(kWhite), 17 * 100) << "a graphic that fades out is left out";
    boxes[3]->GetComponent<Image>()->SetAlpha(1);
    EXPECT_EQ(Pixels::OfScreen().Count(kWhite), 18 * 100);

    // The object between the root canvas and a canvas that sorts on its own carries that canvas's graphics along.
    holder->GetRectTransform().SetAnchoredPosition(holder->GetRectTransform().AnchoredPosition() + Vector2(50, 0));
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kBlue), (Rect{50, 100, 100, 5}));

    // Changes to many at once take the long way, with the same result.
    for (const Handle<GameObject>& box : boxes) box->GetComponent<Image>()->SetColor(kRed.ToColor());
    EXPECT_EQ(Pixels::OfScreen().Count(kRed), 20 * 100);
}

TEST_F(CanvasTest, SwitchedGraphicsHideAndShowInTheirPlaces) {
    std::vector<Handle<GameObject>> boxes;
    for (int i = 0; i < 20; ++i) boxes.push_back(Box({10.0f * static_cast<float>(i), 0, 10, 10}));
    const auto text = Node({0, 50, 200, 50})->AddComponent<Text>();
    text->SetText("aa");
    // Grey keeps the letters out of the white pixels that are counted below.
    text->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    // Ten boxes lie before the text and ten after it, hence three draws.
    text->GetTransform().SetSiblingIndex(10);
    EXPECT_EQ(DrawCount(), 3);

    // One box is hidden through its object and one through its component, on either side of the
    // text, since both ways must leave the neighbours alone.
    boxes[4]->SetActive(false);
    boxes[12]->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(Pixels::OfScreen().Count(kWhite), 18 * 100);
    EXPECT_EQ(DrawCount(), 3);
    text->GetGameObject().SetActive(false);
    EXPECT_EQ(DrawCount(), 1) << "the boxes on either side of the text share a draw again";
    text->GetGameObject().SetActive(true);
    boxes[4]->SetActive(true);
    boxes[12]->GetComponent<Image>()->SetEnabled(true);
    EXPECT_EQ(Pixels::OfScreen().Count(kWhite), 20 * 100);
    EXPECT_EQ(DrawCount(), 3);

    // Made while switched off, so that its picture is made only when it first shows.
    const auto late = Node({0, 150, 10, 10});
    late->SetActive(false);
    late->AddComponent<Image>()->SetColor(kRed.ToColor());
    EXPECT_EQ(Pixels::OfScreen().Count(kRed), 0);
    late->SetActive(true);
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{0, 150, 10, 10}));

    // A panel that clips what it holds shapes the drawing, and is collected again when it is switched on.
    const auto panel = Node({100, 100, 50, 50});
    panel->AddComponent<RectMask2D>();
    Box({-25, -25, 50, 50}, kGreen, panel);
    panel->SetActive(false);
    EXPECT_EQ(Pixels::OfScreen().Count(kGreen), 0);
    panel->SetActive(true);
    // The box reaches from 75 to 125 and the panel starts at 100, so a quarter of it shows, if the
    // clipping is back too.
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kGreen), (Rect{100, 100, 25, 25}));

    // Hidden ones in a long run end a draw before them; one switched on in their midst shows all the same.
    std::vector<Handle<GameObject>> many;
    for (int i = 0; i < 300; ++i) {
        // Three rows of a hundred boxes, 2 by 2 without gaps or overlap, so that a box counts for
        // exactly 4 pixels.
        many.push_back(Box({static_cast<float>(i % 100) * 2, 180.0f + static_cast<float>(i / 100) * 2, 2, 2}, kBlue));
    }
    EXPECT_EQ(Pixels::OfScreen().Count(kBlue), 300 * 4);
    for (const Handle<GameObject>& box : many) box->SetActive(false);
    EXPECT_EQ(Pixels::OfScreen().Count(kBlue), 0);
    // One from the middle, the first and the last, as the ends of a run are cases of their own.
    for (const int i : {150, 0, 299}) {
        many[i]->SetActive(true);
        EXPECT_EQ(Pixels::OfScreen().Count(kBlue), 4) << i;
        many[i]->SetActive(false);
    }
    EXPECT_EQ(Pixels::OfScreen().Count(kWhite), 20 * 100) << "and what lies around them stays";
}

}  // namespace
}  // namespace kiln::test
