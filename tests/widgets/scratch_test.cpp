/*
 * Scratches a red cover off a green field by mouse or by a recorded stroke, and compares the
 * erased texel count with the pixels on the screen. Each test opens the scene with its own
 * settings, plays input and reads the reports: a press and a release give the key with the count
 * so far, a finish gives the key alone. The cover has one texel for each unit of its rectangle, so
 * counts, offsets and screen pixels can be compared directly. Scratch.Init covers the picture
 * again, which some tests use to start over.
 */
#include "support/pixels/pixels.h"
#include "widget_test.h"

namespace zib::test {
namespace {

using namespace kiln::test;
using kiln::Vector2;

/// A red cover of 100 by 100 texels over a green field, under key 0 with its three events.
class ScratchTest : public WidgetTest {
protected:
    // The settings go straight after another JSON value, so they must begin with a comma or be
    // empty. The default record is valid but has no points.
    void OpenScratch(std::string_view settings,
                     std::string record = R"({"type": "EraseRecordPoint", "RecordPoint": []})") {
        Open(kiln::ReplaceAll(R"({"name": "Field", "rect": {"sizeDelta": [300, 300]},
                                  "components": [{"type": "Image", "color": "#00FF00"}]},
                                 {"name": "Scratch", "rect": {"sizeDelta": [100, 100]},
                                  "components": [{"type": "RawImage", "texture": "@Assets/Res/A/Cover.png",
                                                  "material": "@Assets/Res/A/Cover.mat"},
                                                 {"type": "UIEraseHandler", "image": "#Scratch" SETTINGS}]})",
                              "SETTINGS", settings),
             {{"Assets/Res/A/Cover.png", Content::Picture(kRed, 100, 100)},
              {"Assets/Res/A/Cover.mat", R"({"shaderName": "UI/ScratchOff"})"},
              {"Assets/Res/Gameplay/EraseRecordPoint.asset", std::move(record)}});
        Lua("scratch = Widget('Scratch', UIEraseHandler, 'OnPointerDown', 'OnPointerUp', 'OnEraseFinish')");
        // Offsets in the tests count from this middle, so the edges of the cover are at -50 and
        // 50.
        center = CenterOf("Scratch");
    }

    kiln::Color32 ShownAt(Vector2 offset) {
        const Vector2 point = center + offset;
        return Pixels::OfScreen().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    Vector2 center;
};

TEST_F(ScratchTest, AFingerScratchesDiscsAwayAndReportsHowMuchIsGone) {
    OpenScratch(R"(, "brushRadius": 10)");
    EXPECT_THAT(ShownAt({0, 0}), IsColor(kRed));
    // The press reports the count before its own disc, 0, and the release the count after it.
    mouse.Click(center);
    // The texels within 10 of the middle, which a second scratch there finds gone already.
    EXPECT_EQ(Heard(), "0:0.0 0:317.0");
    EXPECT_THAT(ShownAt({0, 0}), IsColor(kGreen));
    EXPECT_THAT(ShownAt({9, 0}), IsColor(kGreen));
    EXPECT_THAT(ShownAt({12, 0}), IsColor(kRed));

    // The press takes a second full disc, hence 2 * 317 = 634, before any move.
    mouse.Press(center + Vector2(-30, -30));
    mouse.MoveTo(center + Vector2(-30, -21));
    Lua("assert(scratch.eraseLength == 634, 'a move of 9 pixels scratches nothing')");
    mouse.MoveTo(center + Vector2(-30, -11));
    Lua("assert(scratch.eraseLength > 634)");
    // This disc reaches past the left edge at -50; the pixel checked below, 9 above its centre, is
    // still inside it.
    mouse.MoveTo(center + Vector2(-49, 40));
    mouse.Release();
    // Empties the reports of this stroke, whose exact count is not checked.
    Heard();
    EXPECT_THAT(ShownAt({-30, -11}), IsColor(kGreen));
    EXPECT_THAT(ShownAt({-49, 49}), IsColor(kGreen)) << "a disc across the edge keeps to the mask";
    EXPECT_THAT(ShownAt({30, 30}), IsColor(kRed));

    Lua("scratch:Init()");
    EXPECT_EQ(Pixels::OfScreen().Count(kRed), 100 * 100);
}

TEST_F(ScratchTest, ThePictureIsDoneOnceEnoughIsGoneAndThenIgnoresTheFinger) {
    // With a drawOffset of 1000 the move of 60 scratches nothing, so discs come from presses and
    // releases alone. One disc is 317 of 10,000 texels, about 0.03; two are 0.0634 and pass the
    // limit of 0.06.
    OpenScratch(R"(, "brushRadius": 10, "finishPercent": 0.06, "drawOffset": 1000)");
    mouse.Click(center + Vector2(-30, 0));
    EXPECT_EQ(Heard(), "0:0.0 0:317.0");
    Lua("Near(scratch.tempPercent, 0.03)");
    // The same spot again, so the press adds nothing and it is the release at the other side that
    // reaches the limit.
    mouse.Press(center + Vector2(-30, 0));
    mouse.MoveTo(center + Vector2(30, 0));
    mouse.Release();
    EXPECT_EQ(Heard(), "0:317.0 0 0:634.0") << "the finish comes before the release that completed it";
    Lua("assert(scratch.isFinish)");

    mouse.Click(center);
    EXPECT_EQ(Heard(), "");
    EXPECT_THAT(ShownAt({0, 0}), IsColor(kRed));
}

TEST_F(ScratchTest, ARecordedStrokeUncoversThePictureAndReportsTheFinishAfterItsLastWait) {
    std::string points;
    // The points run from x = 5 to 81, counted from the left edge, so 5 is the offset -45. With
    // the last one, far outside the picture, there are 40, and at 0.05 seconds each the replay
    // takes 2 seconds: silent at 1.95, finished by 2.05.
    for (int i = 0; i < 39; ++i) points += kiln::Format("[{0}, 50], ", 5 + 2 * i);
    OpenScratch(R"(, "brushRadius": 5)", R"({"type": "EraseRecordPoint", "RecordPoint": [)" + points + "[500, 50]]}");
    Lua("Command(0, UIEraseCMDType.AutoErase)");
    StepSeconds(1.95f);
    EXPECT_EQ(Heard(), "");
    StepSeconds(0.1f);
    EXPECT_EQ(Heard(), "0");
    EXPECT_THAT(ShownAt({-45, 0}), IsColor(kGreen));
    EXPECT_THAT(ShownAt({30, 0}), IsColor(kGreen));
    EXPECT_THAT(ShownAt({0, 20}), IsColor(kRed));
    // The point outside the picture must not raise an error.
    EXPECT_FALSE(TakeErrors().size());

    mouse.Click(center + Vector2(0, 20));
    EXPECT_EQ(Heard(), "") << "a replayed picture ignores the finger until it is covered again";
    Lua("scratch:Init() assert(not scratch.m_IsAuto)");
    mouse.Click(center + Vector2(0, 20));
    EXPECT_EQ(Heard(), "0:0.0 0:81.0");
}

TEST_F(ScratchTest, WithoutAPictureOrAStrokeThereIsNothingToScratch) {
    Open(R"({"name": "Scratch", "rect": {"sizeDelta": [100, 100]},
             "components": [{"type": "RawImage"}, {"type": "UIEraseHandler", "image": "#Scratch"}]})",
         {{"Assets/Res/Gameplay/EraseRecordPoint.asset", R"({"type": "EraseRecordPoint", "RecordPoint": []})"}});
    // The missing texture is reported once on opening; later clicks are ignored without a word.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    Lua("scratch = Widget('Scratch', UIEraseHandler, 'OnPointerDown', 'OnPointerUp', 'OnEraseFinish')");
    mouse.Click(CenterOf("Scratch"));
    EXPECT_EQ(Heard(), "");
    Lua("Command(0, UIEraseCMDType.AutoErase)");
    EXPECT_EQ(Heard(), "0") << "no record, so the replay ends at once";
}

TEST_F(ScratchTest, ADamagedRecordIsReportedOnceAndTheReplayEndsAtOnce) {
    // The second entry spoils the whole record: the valid point before it is not scratched either,
    // as the full red count shows.
    OpenScratch(R"(, "brushRadius": 5)", R"({"type": "EraseRecordPoint", "RecordPoint": [[1, 2], "no point"]})");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    Lua("Command(0, UIEraseCMDType.AutoErase)");
    EXPECT_EQ(Heard(), "0");
    EXPECT_THAT(Pixels::OfScreen().Count(kRed), 100 * 100);
}

}  // namespace
}  // namespace zib::test
