/*
 * Checks two kinds of effects on the table: those that fly from one seat to another, and those
 * that a snapshot saves as JSON and spawns again. Each fixture defines Lua helpers that start
 * effects and write the state of the scene as one line of text, which the tests compare after
 * finishing loads and stepping time. Objects stay in the scene between the steps of a test, so
 * later expectations build on what earlier sends or loads left there.
 */
#include "support/table/table.h"
#include "table/card_table_mgr.h"

namespace zib::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The Lua function glow() below spells out the same path; the two must stay equal, since the
// expected snapshot text is built from this one.
constexpr char kGlow[] = "Assets/Res/Fx/Table/Glow.prefab";

class InteractiveTest : public TableTest {
protected:
    void SetUp() override {
        OpenTable();
        // The control points are children of the same area, so Shown() skips them by name. Adding
        // 0.5 before floor rounds to the nearest pixel: -560.4 becomes -559.9 and then -560. gsub
        // also returns a count, which Lua drops here because more arguments follow.
        Lua(R"(area = window.transform:Find('Interactive')
               function send(move, arrive, from, to)
                   mgr:PlayInteractiveEffect('Assets/Res/Fx/Table/' .. move .. '.prefab',
                                             'Assets/Res/Fx/Table/' .. arrive .. '.prefab', from, to)
               end
               -- What stands in the area: name, shown or not, and the place in whole pixels.
               function Shown()
                   local all = {}
                   for i = 0, area.childCount - 1 do
                       local child = area:GetChild(i)
                       if not child.name:find('ControlPoint') then
                           local at = child.localPosition
                           all[#all + 1] = string.format('%s:%s@%d,%d', child.name:gsub('%(Clone%)', ''),
                               child.gameObject.activeSelf and 'on' or 'off', math.floor(at.x + 0.5),
                               math.floor(at.y + 0.5))
                       end
                   end
                   return table.concat(all, ' ')
               end)");
    }

    // Finishes the loads but steps no frame, so an effect that was just sent is listed at its
    // starting place.
    std::string Shown() {
        content.FinishLoads();
        return Lua("return Shown()").ToString();
    }
};

// Seat 1 sends from (0, -560) in the area, and seat 3 receives at (0, 700); their curve bends through (400, 70).
TEST_F(InteractiveTest, AnEffectFliesOnTheSeatsCurveAndShowsItsArrivalAtTheReceiver) {
    Lua("send('Heart', 'HeartHit', 1, 3)");
    EXPECT_EQ(Shown(), "Heart:on@0,-560");
    StepSeconds(0.15f);
    // Children 0 and 1 of the area are the control points, so the first effect is child 2.
    const kiln::Vector3 midway = Lua("return area:GetChild(2).localPosition").As<kiln::Vector3>();
    EXPECT_GT(midway.x, 100) << "it bends towards its control point";
    EXPECT_GT(midway.y, -560);
    // 0.32 s since the send: landed, but not yet at the 350 ms of its timer. The next step brings
    // it to 0.37 s.
    StepSeconds(0.17f);
    EXPECT_EQ(Shown(), "Heart:on@0,700 HeartHit:on@0,700") << "landed; its timer hides it 350 ms after it came";
    StepSeconds(0.05f);
    EXPECT_EQ(Shown(), "Heart:off@0,700 HeartHit:on@0,700");
    StepSeconds(0.9f);
    EXPECT_EQ(Shown(), "Heart:off@0,700 HeartHit:off@0,700");

    // From seat 2 at (420, 140) to seat 4 at (-420, 20) the point is the 24th, at (0, 500). Without it a send flies
    // straight, with a warning.
    Lua("send('Heart', 'HeartHit', 2, 4)");
    // A straight flight from y 140 to y 20 would never rise above 140, so a height over 300 can
    // only come from the bend.
    StepSeconds(0.06f);
    EXPECT_GT(Lua("return area:GetChild(2).localPosition.y").As<float>(), 300) << "bent up";
    // Long enough for the first flight to be hidden again, so that the next send can reuse its
    // object.
    StepSeconds(1.2f);
    Lua("Object.Destroy(area:Find('InteractiveControlPoint24').gameObject)");
    // The destruction needs a frame to take effect before the next send looks for the point.
    Step();
    Lua("send('Heart', 'HeartHit', 2, 4)");
    StepSeconds(0.06f);
    // With one control point gone, the effect has moved from child 2 to child 1.
    const kiln::Vector3 straight = Lua("return area:GetChild(1).localPosition").As<kiln::Vector3>();
    // The start itself lies on the line, so without this check an effect that never moved would
    // pass the next one. The slope is (140 - 20) / (420 + 420) = 1/7: at x 280 the expected y is
    // 120.
    EXPECT_LT(straight.x, 300) << "under way";
    EXPECT_NEAR(straight.y, 140 + (straight.x - 420) / 7, 1) << "on the line between the seats";
    EXPECT_THAT(Logged(), Contains(HasSubstr("there is no InteractiveControlPoint24")));
    EXPECT_THAT(LuaError("send('Heart', 'HeartHit', 1, 5)"), HasSubstr("outside 1 to 4"));
}

TEST_F(InteractiveTest, AnEffectWithCurvesFliesAtTheSpeedOfItsFirst) {
    Lua("send('SlowHeart', 'HeartHit', 1, 3)");
    EXPECT_EQ(Shown(), "SlowHeart:on@0,-560");
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), "SlowHeart:on@0,-560") << "its curve holds it back until 90 % of the time";
    // 0.32 s in all, when the plain Heart has landed too: the curve changes the course of the
    // flight, not its length.
    StepSeconds(0.12f);
    EXPECT_EQ(Shown(), "SlowHeart:on@0,700 HeartHit:on@0,700");
}

TEST_F(InteractiveTest, HiddenObjectsAreReusedOnlyForTheirOwnPath) {
    Lua("send('Heart', 'HeartHit', 1, 3)");
    content.FinishLoads();
    StepSeconds(0.1f);
    Lua("send('Heart', 'HeartHit', 1, 3)");
    // The first is in flight, so its place is left open. The pattern allows no minus sign, so
    // neither coordinate may still be negative.
    EXPECT_THAT(Shown(), testing::MatchesRegex("Heart:on@[0-9]+,[0-9]+ Heart:on@0,-560"))
        << "the first is still shown, so a second one loads";
    StepSeconds(1.5f);
    EXPECT_EQ(Shown(), "Heart:off@0,700 Heart:off@0,700 HeartHit:off@0,700 HeartHit:off@0,700");

    Lua("first = area:GetChild(2).gameObject  send('Heart', 'HeartHit', 3, 1)");
    // Seat 3 sends from (0, 820), although it receives at (0, 700).
    EXPECT_EQ(Shown(), "Heart:on@0,820 Heart:off@0,700 HeartHit:off@0,700 HeartHit:off@0,700");
    EXPECT_TRUE(Lua("return first.activeSelf").As<bool>()) << "the first hidden one found";

    // The path of "HeartHit" contains the name "Heart", but only a "HeartHit" may serve for it. It has no mover, so it
    // stays where it came, and its timer still hides it.
    Lua("send('HeartHit', 'Heart', 1, 3)");
    // The two hidden HeartHit objects came as arrivals and are not taken for this flight: a fifth
    // object appears.
    EXPECT_EQ(Shown(), "Heart:on@0,820 Heart:off@0,700 HeartHit:off@0,700 HeartHit:off@0,700 HeartHit:on@0,0");
    StepSeconds(0.4f);
    // Only a part is compared, because the Heart sent from seat 3 has moved on during the same
    // step.
    EXPECT_THAT(Shown(), HasSubstr("HeartHit:off@0,0"));
}

// A template that does not load leaves nothing cached, and no id that the table would unload when it goes.
TEST_F(InteractiveTest, AnEffectThatFailsToLoadLeavesNothingBehind) {
    Lua("send('Missing', 'HeartHit', 1, 3)");
    EXPECT_EQ(Shown(), "");
    Lua("send('Heart', 'Missing', 1, 3)");
    content.FinishLoads();
    StepSeconds(0.4f);
    EXPECT_EQ(Shown(), "Heart:off@0,700");
    Lua("send('Heart', 'Missing', 1, 3)");
    EXPECT_EQ(Shown(), "Heart:on@0,-560") << "the hidden one serves again";
    TakeErrors();

    // The handle turns false once its object is gone, so it can be tested after the table is
    // destroyed.
    const auto heart = Lua("return area:GetChild(2).gameObject").As<kiln::Handle<kiln::GameObject>>();
    Lua("Object.Destroy(mgr.gameObject)");
    Step();
    EXPECT_FALSE(heart) << "unloaded with the table";
    EXPECT_THAT(Logged(), Not(Contains(HasSubstr("is not record"))));
}

class SnapshotTest : public TableTest {
protected:
    void SetUp() override {
        OpenTable();
        // glow() appends to glows only when its load completes, so loads must be finished before
        // an entry is used. The true passed to GetComponentsInChildren makes Glows() list hidden
        // effects as well. %g prints whole numbers without decimals, as in 5,6,30*2.
        Lua(R"(glows = {}
               function glow(parent)
                   local id = FXEffectManager.Instance:GetNewInstanceId()
                   FXEffectManager.Instance:LoadFX(id, 'Assets/Res/Fx/Table/Glow.prefab', parent, Vector3.zero,
                                                   Vector3.zero, Vector3.one, 0, function(_, effect)
                                                       glows[#glows + 1] = effect end)
               end
               function at(path) return window.transform:Find(path).gameObject end
               -- The recoverable effects under the table: parent, place and animation state.
               function Glows()
                   local all = {}
                   for _, recover in ipairs(window:GetComponentsInChildren(GameEffRecover, true)) do
                       local effect = recover.transform
                       local anim = effect:Find('Anim'):GetComponent(Animator)
                       all[#all + 1] = string.format('%s@%g,%g,%g*%g:%s', effect.parent.name, effect.localPosition.x,
                           effect.localPosition.y, effect.localEulerAngles.z, effect.localScale.x,
                           anim:GetCurrentStateInfo(0):IsName('Shine') and 'Shine' or 'Idle')
                   end
                   return table.concat(all, ' ')
               end)");
    }

    // Unlike Shown(), this also steps a frame, so the text shows the scene after unloads and
    // restarts have had one frame to act.
    std::string Glows() {
        content.FinishLoads();
        Step();
        return Lua("return Glows()").ToString();
    }
};

TEST_F(SnapshotTest, ASnapshotNamesEachShownEffectsTemplateAndParentPath) {
    EXPECT_TRUE(Lua("return mgr:GetEffSnapData() == nil").As<bool>()) << "nothing to save";
    Lua("glow(at('MidBack'))  glow(at('Hosts/Buff'))");
    // The next call needs glows[2] as a parent, and it exists only after this.
    content.FinishLoads();
    // One below the other: the ancestor named like the effect is left out of the path. One right under the root.
    Lua("glow(glows[2])  glow(mgr.gameObject)");
    content.FinishLoads();
    Lua(R"(glows[1]:SetActive(false)
           glows[2].transform.localPosition = Vector3(1, 2, 0)
           glows[3]:GetComponent(GameEffRecover).staticVector = true
           glows[3].transform.localPosition = Vector3(7, 7, 0))");
    // Of the four effects, glows[1] is hidden and left out. The second and the third share the
    // path Hosts/Buff, and the one right under the root has null. Places are not part of the text.
    // The doubled braces are Format's escape for single ones.
    EXPECT_EQ(Lua("return mgr:GetEffSnapData()").ToString(),
              kiln::Format(R"([{{"resPath":"{0}","resTree":"Hosts/Buff"}},{{"resPath":"{0}","resTree":"Hosts/Buff"}},)"
                           R"({{"resPath":"{0}","resTree":null}}])",
                           kGlow));
    EXPECT_EQ(Lua("return tostring(glows[2]:GetComponent(GameEffRecover).pos)").ToString(),
              Lua("return tostring(Vector3(1, 2, 0))").ToString());
    EXPECT_EQ(Lua("return tostring(glows[3]:GetComponent(GameEffRecover).pos)").ToString(),
              Lua("return tostring(Vector3(5, 6, 0))").ToString())
        << "a static effect keeps its authored place";

    Lua("for i = 2, 4 do glows[i]:SetActive(false) end");
    EXPECT_TRUE(Lua("return mgr:GetEffSnapData() == nil").As<bool>()) << "none shown: none, not an empty array";
}

TEST_F(SnapshotTest, LoadingASnapshotRespawnsEachEffectUnderItsParentAndRestartsIt) {
    Lua("glow(at('Hosts/Buff'))  glow(mgr.gameObject)");
    content.FinishLoads();
    Lua(R"(glows[1].transform.localPosition = Vector3(1, 2, 0)
           saved = mgr:GetEffSnapData()
           FXEffectManager.Instance:UnloadFXByOwner(at('Hosts/Buff'))
           FXEffectManager.Instance:UnloadFXByOwner(mgr.gameObject))");
    EXPECT_EQ(Glows(), "");

    Lua("mgr:LoadEffSnapData(saved)");
    EXPECT_EQ(Glows(), "Buff@5,6,30*2:Shine Table@5,6,30*2:Shine")
        << "the fresh copies restore their templates' places";
    // Asking for a new id uses one up, so one less is the last id given out before: that of the
    // second effect to respawn.
    const int lastId = Lua("return FXEffectManager.Instance:GetNewInstanceId() - 1").As<int>();
    EXPECT_EQ(CardTableMgr::GetTimelineArg<int>("PlayEffectFrame_EffectIns"), lastId);

    // Bad settings are logged; the place and the key are restored all the same.
    Lua(R"(local recover = at('Hosts/Buff'):GetComponentInChildren(GameEffRecover)
           recover.animName = ''
           recover.framEffIdParam = 'AddCardCount'
           recover.transform.localPosition = Vector3.zero
           recover:DoRecover(77))");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Game's eff Recover fail, animTyp or animName is error, obj's "
                                                    "name:Glow(Clone)")));
    // The id passed to DoRecover is stored under the key that framEffIdParam names.
    EXPECT_EQ(CardTableMgr::GetTimelineArg<int>("AddCardCount"), 77);
    EXPECT_THAT(Glows(), HasSubstr("Buff@5,6,30*2"));
}

// Each broken entry is logged and passed over; the one good entry still loads.
TEST_F(SnapshotTest, ABrokenSnapshotRestoresWhatItCanPlace) {
    // The first of each pair is Lua source: the quoted ones are string literals, while 5 and nil
    // are passed as a number and as nil.
    const std::pair<const char*, const char*> wholes[] = {
        {"'[{'", "not JSON"}, {"'{}'", "a JSON array"}, {"5", "a JSON array"}, {"nil", "not JSON"}};
    for (const auto& [text, error] : wholes) {
        Lua(kiln::Format("mgr:LoadEffSnapData({0})", text));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error))) << text;
    }
    EXPECT_THAT(LuaError("mgr:LoadEffSnapData({})"), Not(IsEmpty())) << "a table is no text";

    // Passed as a global, so the JSON needs no quoting inside Lua source. Entries are counted from
    // 1, so the bare 7 is entry 2. A resTree of null means the root, while entry 4 lacks the key
    // altogether, which is an error.
    SetGlobal("broken",
              kiln::Format(R"([{{"resPath":"{0}","resTree":"Nowhere/At/All"}}, 7, {{"resPath":5,"resTree":null}},
        {{"resPath":"{0}"}}, {{"resTree":null}}, {{"resPath":"{0}","resTree":["Hosts"]}}, [],
        {{"resPath":"Assets/Res/Fx/Table/Nothing.prefab","resTree":null}},
        {{"resPath":"Assets/Res/Fx/Table/HeartHit.prefab","resTree":"Hosts/Zib"}},
        {{"resPath":"{0}","resTree":"Hosts/Zib"}}])",
                           kGlow));
    Lua("mgr:LoadEffSnapData(broken)");
    // Entry 9 loads too, but Glows() lists only objects with a GameEffRecover, so just entry 10
    // appears.
    EXPECT_EQ(Glows(), "Zib@5,6,30*2:Shine");
    // Taken after Glows(), which finishes the loads: the failure of entry 8 is logged only then,
    // with its path in lower case.
    const std::vector<std::string> errors = TakeErrors();
    for (const char* expected :
         {"no \"Nowhere/At/All\" under the table", "entry 2 is not an object", "entry 3 has no \"resPath\" text",
          "entry 4 has no \"resTree\"", "entry 5 has no \"resPath\" text", "entry 6 has a \"resTree\" that is neither",
          "entry 7 is not an object", "nothing.prefab"}) {
        EXPECT_THAT(errors, Contains(HasSubstr(expected)));
    }
    EXPECT_THAT(Logged(), Contains(HasSubstr("HeartHit(Clone) has no GameEffRecover")));
    EXPECT_TRUE(Lua("return at('Hosts/Zib').transform:Find('HeartHit(Clone)') ~= nil").As<bool>());
}

}  // namespace
}  // namespace zib::test
