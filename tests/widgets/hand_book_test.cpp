/*
 * Checks a book whose page is turned by its corner, either dragged to a point or led along a curve
 * by HandBookAutoFlip. The fixture puts the book in the middle of a 600 by 500 screen and counts
 * OnFlip events in the Lua global flips. Points are given in the book's own coordinates, with 0 at
 * its centre, so a screen pixel is such a point plus (300, 250).
 */
#include "platform/device/screen.h"
#include "support/pixels/pixels.h"
#include "widgets/book/hand_book_auto_flip.h"

namespace zib::test {
namespace {

using namespace kiln;
using namespace kiln::test;

/// A book of 400 by 300 in the middle of the screen: a blue page, whose back is red, over a green one.
class HandBookTest : public EngineTest {
protected:
    HandBookTest() {
        Screen::SetNativeSize(600, 500);
        const auto canvas = Spawn(R"({"components": [{"type": "Canvas"}]})");
        // Front covers the right half of the book, from the spine at x = 0 to x = 200, and the
        // green root shows wherever the page is folded away.
        const auto root = Spawn(R"({"rect": {"sizeDelta": [400, 300]},
            "components": [{"type": "RawImage", "color": "#00FF00"}, {"type": "HandBookAutoFlip"},
                           {"type": "HandBookFlip", "BookPanel": "#", "ClippingPlane": "#Clip", "Left": "#Front", "Right": "#Back"}],
            "children": [
                {"name": "Clip", "rect": {"sizeDelta": [1000, 1500]},
                 "components": [{"type": "Image"}, {"type": "Mask", "showMaskGraphic": false}]},
                {"name": "Front", "rect": {"sizeDelta": [200, 300], "pivot": [0, 0], "anchoredPosition": [0, -150]},
                 "components": [{"type": "RawImage", "color": "#0000FF"}]},
                {"name": "Back", "active": false, "rect": {"sizeDelta": [200, 300], "pivot": [0, 0]},
                 "components": [{"type": "RawImage", "color": "#FF0000"}]}]})",
                                canvas->GetTransform());
        book = root->GetComponent<HandBookFlip>();
        turner = root->GetComponent<HandBookAutoFlip>();
        SetGlobal("book", book);
        SetGlobal("turner", turner);
        Lua("flips = 0; book.OnFlip:AddListener(function() flips = flips + 1 end)");
        Step();
    }

    /// Each is a little longer than the page's waits.
    void Steps(int count) { Step(count, 0.026f); }
    // Right's pivot is its lower left corner, so this is where the turning corner is, in the
    // book's coordinates.
    Vector2 Corner() const {
        return Vector2(book->BookPanel->InverseTransformPoint(book->Right->GetTransform().Position()));
    }
    int Flips() { return Lua("return flips").As<int>(); }

    Handle<HandBookFlip> book;
    Handle<HandBookAutoFlip> turner;
};

TEST_F(HandBookTest, ThePaperHoldsTheCornerAndTheFoldStopsAtTheSpine) {
    // The corner may be at most a page width, 200, from the spine's foot at (0, -150). (150, 50)
    // is 250 away, so its offset (150, 200) shrinks to (120, 160), giving (120, 10). It may also
    // be at most the page's diagonal, 360.555, from the spine's top at (0, 150), which stops the
    // third point.
    EXPECT_THAT(book->Calc_C_Position({50, -100, 0}), IsNear(Vector3(50, -100, 0)));
    EXPECT_THAT(book->Calc_C_Position({150, 50, 0}), IsNear(Vector3(120, 10, 0)));
    EXPECT_THAT(book->Calc_C_Position({0, -300, 0}), IsNear(Vector3(0, 150 - 360.555f, 0)));
    // Halfway between x = -300 and the page's corner at 200 is -50, past the spine, so the fold is
    // held at x = 0.
    Lua(R"(local angle, t1 = book:CalcClipAngle(Vector3(-300, -150, 0), book.EndBottomRight)
           assert(t1 == Vector3(0, -150, 0)))");
}

TEST_F(HandBookTest, ADraggedCornerShowsThePagesBackAndThePageBelow) {
    Lua("book:DragRightPageToPoint(Vector3(60, -100, 0))");
    const Pixels pixels = Pixels::OfScreen();
    // In book coordinates these are (20, 130) on the front, (100, -90) on the folded back and
    // (190, -140) where the page has lifted off.
    EXPECT_THAT(pixels.At(320, 380), IsColor(kBlue));
    EXPECT_THAT(pixels.At(400, 160), IsColor(kRed));
    EXPECT_THAT(pixels.At(490, 110), IsColor(kGreen));

    Lua("book:TweenForward()");
    Steps(4);
    EXPECT_EQ(Flips(), 0);
    Steps(1);
    EXPECT_EQ(Flips(), 1);
    EXPECT_EQ(Pixels::OfScreen().Count(kRed), 0);
    EXPECT_NEAR(Pixels::OfScreen().Count(kBlue), 200 * 300, 1);
}

TEST_F(HandBookTest, AnAutomaticTurnFollowsItsParabolaSettlesAndUnlocks) {
    Lua("turner:FlipRightPage()");
    // The corner follows y = -135 * (x / 180)^2: x = 135 gives -75.9375 and, 33 steps later, x =
    // -162 gives -109.35.
    EXPECT_THAT(Corner(), IsNear(Vector2(135, -75.9375f)));
    Steps(33);
    // A second request during a turn must change nothing: the corner stays on its curve and only
    // one flip is counted.
    Lua("turner:FlipRightPage()");
    EXPECT_LT(glm::distance(Corner(), Vector2(-162, -109.35f)), 0.01f);
    Steps(31);
    EXPECT_EQ(Flips(), 0);
    Steps(1);
    EXPECT_EQ(Flips(), 1);
    EXPECT_FALSE(turner->isFlipping || book->pageDragging);

    Lua(R"(book:StartRoutine(book:TweenTo(Vector3.zero, 0.04, function() flips = 10 end)))");
    EXPECT_EQ(Flips(), 10) << "too short for a move";
}

TEST_F(HandBookTest, AnInterruptedTurnLeavesThePageUnlocked) {
    for (const char* interruption : {"turner.gameObject:SetActive(false); turner.gameObject:SetActive(true)",
                                     "turner.enabled = false; turner.enabled = true"}) {
        // A whole turn takes 65 steps. If the interrupted one lived on it would flip 45 steps
        // later, within the 60 below, and if it left the page locked the new request would be
        // ignored and never flip.
        Lua("flips = 0; turner:FlipRightPage()");
        Steps(20);
        Lua(interruption);
        turner->FlipRightPage();
        Steps(60);
        EXPECT_EQ(Flips(), 0) << interruption;
        Steps(10);
        EXPECT_EQ(Flips(), 1) << interruption;
    }
    // A turn cannot start on an inactive object. It must report one error and leave isFlipping
    // off, or later turns would be refused.
    Lua("turner.gameObject:SetActive(false); turner:FlipRightPage(); assert(not turner.isFlipping)");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace zib::test
