/*
 * Plays a mouse and two fingers against draggable puzzle pieces that lie in a horizontally
 * scrolling strip. A piece leaves the strip after a long press or a mostly upward drag, its
 * neighbours close the gap, and it then either snaps into the slot or goes home. Two Lua callbacks
 * note these moments as "out" and "done", and Heard returns what was noted since it was last
 * asked, so the order of those calls matters. Times are checked from both sides, just before and
 * just after the expected moment.
 */
#include "support/pixels/pixels.h"
#include "widget_test.h"

namespace zib::test {
namespace {

using namespace kiln::test;
using kiln::Vector2;

/// Four pieces in a strip of 800 by 300 low on the screen, and the first piece's slot high above it.
class PuzzleTest : public WidgetTest {
protected:
    void SetUp() override {
        std::string pieces;
        for (int i = 1; i <= 4; ++i) {
            // Each capital N becomes the piece's number, also the one in New: its name and the
            // reference to it change together and still match. Any further text with a capital N
            // in this template changes too.
            pieces += kiln::ReplaceAll(R"({"name": "PN", "rect": {"sizeDelta": [150, 200]},
                "components": [{"type": "Image", "color": "#00000000"}, {"type": "UIPuzzleDrag", "iconImg": "#Strip/Content/PN/Icon",
                               "scrollRect": "#Strip", "newImg": "#Strip/Content/PN/New", "PuzzleTopFxPivot": "#Strip/Content/PN/Fx"}],
                "children": [{"name": "Icon", "rect": {"sizeDelta": [150, 200]},
                              "components": [{"type": "Image"}, {"type": "PartPictureShowUtil"}]},
                             {"name": "New", "rect": {}, "components": [{"type": "Image"}]},
                             {"name": "Fx", "rect": {}}]})",
                                       "N", std::to_string(i));
            if (i < 4) pieces += ",";
        }
        // Four pieces of 150 with three gaps of 50 take 750 of the 800 units, so they all fit in
        // view.
        Show(kiln::ReplaceAll(R"({"rect": {}, "children": [
            {"name": "Slot", "rect": {"sizeDelta": [150, 200], "anchoredPosition": [0, 500]}},
            {"name": "Strip", "rect": {"sizeDelta": [800, 300], "anchoredPosition": [0, -400]},
             "components": [{"type": "Image", "color": "#404040"}, {"type": "ScrollRect", "content": "#Strip/Content", "vertical": false}],
             "children": [{"name": "Content", "rect": {"sizeDelta": [800, 300]},
                           "components": [{"type": "HorizontalLayoutGroup", "spacing": 50}],
                           "children": [PIECES]}]}]})",
                              "PIECES", pieces));
        // Ids are 101 to 104 and places 1 to 4, so a report of an id cannot be mistaken for a
        // place.
        Lua(R"(
            slot = window.transform:Find('Slot').gameObject
            pieces = {}
            for i = 1, 4 do
                local piece = Find('Strip/Content/P' .. i, UIPuzzleDrag)
                piece:SetPuzzleInfo(100 + i, i, slot)
                piece:SetLuaFunction(function(id) Note('out', id) end, function(id) Note('done', id) end)
                pieces[i] = piece
            end
            function Where(i) return pieces[i].transform.position end
        )");
        // The layout group needs a frame to place the pieces before a test reads their centres.
        Step();
    }

    Vector2 CenterOfPiece(int i) { return CenterOf(kiln::Format("Strip/Content/P{0}", i)); }
    bool IsOut(int i) { return Lua(kiln::Format("return pieces[{0}].canDrag", i)).As<bool>(); }
};

// The press has to last longer than 0.4 and at most about 0.5 seconds. Leaving the strip is
// reported with -1, not with the piece's id.
TEST_F(PuzzleTest, ALongPressOrADragUpwardPullsAPieceOut) {
    mouse.Press(CenterOfPiece(1));
    StepSeconds(0.4f);
    mouse.Release();
    EXPECT_FALSE(IsOut(1));
    mouse.Press(CenterOfPiece(1));
    StepSeconds(0.5f);
    EXPECT_TRUE(IsOut(1));
    EXPECT_EQ(Heard(), "out:-1");
    mouse.Release();
    StepSeconds(0.3f);
    EXPECT_FALSE(IsOut(1));

    mouse.Press(CenterOfPiece(3));
    mouse.MoveTo(CenterOfPiece(3) + Vector2(60, 50));
    EXPECT_FALSE(IsOut(3)) << "more sideways than upward: the strip scrolls";
    mouse.Release();
    // The sideways drag scrolled the strip, so it gets time to settle before the centre is read
    // again.
    StepSeconds(1);
    mouse.Press(CenterOfPiece(3));
    mouse.MoveTo(CenterOfPiece(3) + Vector2(50, 60));
    EXPECT_TRUE(IsOut(3));
    mouse.Release();
}

TEST_F(PuzzleTest, ThePiecesBehindCloseUpAndAllGoHomeWhenThePieceIsLetGo) {
    Lua("homes = {} for i = 1, 4 do homes[i] = Where(i) end");
    const Vector2 start = CenterOfPiece(2);
    mouse.Press(start);
    // The first move pulls the piece out; the second carries it 300 up, past the strip's upper
    // edge 150 above its middle, which sets exceedBound.
    mouse.MoveTo(start + Vector2(0, 100));
    mouse.MoveTo(start + Vector2(0, 300), 3);
    StepSeconds(0.3f);
    Lua("Near(Where(3), homes[2]) Near(Where(4), homes[3]) Near(Where(1), homes[1])");
    Lua("assert(pieces[2].exceedBound)");

    mouse.Release();
    StepSeconds(0.3f);
    Lua("for i = 1, 4 do Near(Where(i), homes[i]) end");
    Lua("Near(pieces[2].transform.localEulerAngles.z, 6) "
        "assert(window.transform:Find('Strip'):GetComponent(ScrollRect).enabled)");
}

TEST_F(PuzzleTest, APieceThatCoversHalfItsSlotSnapsAndReportsAfterItsAnimation) {
    const Vector2 start = CenterOfPiece(2);
    // Read now, because the slot is switched off when the piece snaps and the point is still
    // needed for the pixel check.
    const Vector2 slot = CenterOf("Slot");
    mouse.Press(start);
    mouse.MoveTo(start + Vector2(0, 100));
    // Beside the slot, by a little more than half of the piece's width and then by half: overlaps of 0.49 and 0.5. The
    // piece rides a fifth of a unit above the finger.
    mouse.MoveTo(slot + Vector2(76.5f, -0.2f), 4);
    Lua("assert(not pieces[2].adsorptioned)");
    // Exactly half is enough, and the piece snaps while the button is still down.
    mouse.MoveTo(slot + Vector2(75, -0.2f));
    Lua("assert(pieces[2].adsorptioned)");
    StepSeconds(0.2f);
    EXPECT_EQ(Heard(), "out:-1 out:102");
    Lua("Near(Where(2), slot.transform.position) assert(not slot.activeSelf)");
    EXPECT_THAT(Pixels::OfScreen().At(static_cast<int>(slot.x), static_cast<int>(slot.y)), IsColor(kWhite));
    Lua("assert(pieces[1].idx == 1 and pieces[3].idx == 2 and pieces[4].idx == 3)");
    mouse.Release();
    // The "done" report follows between 1.3 and 1.5 seconds after the release, and the piece is
    // then switched off.
    StepSeconds(1.3f);
    EXPECT_EQ(Heard(), "");
    StepSeconds(0.2f);
    EXPECT_EQ(Heard(), "done:102");
    Lua("assert(not pieces[2].gameObject.activeSelf)");
}

TEST_F(PuzzleTest, OneFingerAtATimeAndAPieceThatGoesLetsThePointerGo) {
    kiln::test::Pointer finger(*this, 1);
    finger.Press(CenterOfPiece(1));
    kiln::test::Pointer other(*this, 2);
    other.Press(CenterOfPiece(3));
    StepSeconds(0.6f);
    EXPECT_TRUE(IsOut(1));
    EXPECT_FALSE(IsOut(3));
    other.Release();

    // The first finger is still down here, so it is the disabling, not a release, that must free
    // the pointer for piece 4.
    Lua("pieces[1].gameObject:SetActive(false)");
    other.Press(CenterOfPiece(4));
    StepSeconds(0.6f);
    EXPECT_TRUE(IsOut(4)) << "the piece that was disabled under the finger kept the pointer";
}

}  // namespace
}  // namespace zib::test
