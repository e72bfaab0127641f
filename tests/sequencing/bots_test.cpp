/*
 * Runs behaviour trees written as JSON against a small card table in Lua, and checks their
 * choices, their timing and the release of what they loaded. The manager keeps a tree under an id
 * and ticks it. The tasks call Lua functions by name through the interface registry, and those
 * functions change the table and add to `notes`. The checks compare the notes as one string, so a
 * missing, repeated or early report shows. A tree has to be loaded under its id before it can run,
 * and a run replaces the current shared one.
 */
#include "core/scripts/lua_host_manager.h"
#include "sequencing/bots/gameplay_behavior_tree_mgr.h"
#include "sequencing/bots/zib_play_interface_mgr.h"
#include "support/content/content.h"
#include "support/core/core.h"

namespace zib::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// A bot's turn: win with its last card, else play a card, else draw.
constexpr std::string_view kBotTree = R"({"name": "Bot", "root": "turn", "tasks": {
    "turn": {"kind": "Selector", "children": ["canWin", "canPlay", "draw"]},
    "canWin": {"kind": "ZibCheckCanDirectWin", "Pos": 1, "children": ["win"]},
    "win": {"kind": "ZibPlayDoDirectWinCard"},
    "canPlay": {"kind": "ZibCheckCardCanPlay", "ChainFlag": "Have", "children": ["play"]},
    "play": {"kind": "ZibPlayDoPlayCard"},
    "draw": {"kind": "ZibPlayDoDrawCard"}}})";

/// Waits for ever.
constexpr std::string_view kStuckTree = R"({"tasks": {"wait": {"kind": "Wait", "seconds": 1}}})";

/// Calls "Probe" with its name, and succeeds as the script says.
constexpr std::string_view kProbeTree = R"({"tasks": {"probe": {"kind": "ComAction", "FuncName": "Probe"}}})";

/// A detector over a second probe, and a wait; "Swap" runs tree 3 instead.
constexpr std::string_view kGateTree = R"({"tasks": {
    "all": {"kind": "Sequence", "children": ["gate", "swap", "after"]},
    "gate": {"kind": "ZibCheckRoundCt", "TarRoundCt": 3, "children": ["wait"]},
    "wait": {"kind": "Sequence", "children": ["probe", "pause"]},
    "probe": {"kind": "ComAction", "FuncName": "Gate", "Params": ["a", "", "b"]},
    "pause": {"kind": "Wait", "seconds": 0.05},
    "swap": {"kind": "ZibPlayDoRunBehaviorTree", "BehaviorTreeId": 3},
    "after": {"kind": "ComAction", "FuncName": "After"}}})";

/// A table of four seats in Lua: seat 1 is the player, the others are bots. Cards are colour and number, as "2/5".
/// `notes` keeps what happened, and `turn` is the seat whose bot decides.
constexpr std::string_view kTable = R"(
    notes, turn = {}, 2
    top, deck = {2, 5}, {{2, 9}}
    hands = {{}, {{1, 5}, {3, 7}}, {{3, 1}}, {{1, 8}}}
    local function name(card) return card[1] .. '/' .. card[2] end
    local function playable(card) return card[1] == top[1] or card[2] == top[2] end
    function note(what) notes[#notes + 1] = what end
    function Notes() local all = table.concat(notes, ' ') notes = {} return all end

    local function play(index)
        local card = table.remove(hands[turn], index)
        top = card
        return card
    end

    local I = ZibPlayInterfaceMgr.Instance
    I:RegistInterface('CheckCanDirectWin', function(pos, negate, canPlay)
        local hand = hands[turn]
        return (#hand == 1 and playable(hand[1])) ~= negate
    end)
    I:RegistInterface('DoDirectWinPlayCard', function() note(turn .. ':wins ' .. name(play(1))) return true end)
    I:RegistInterface('CheckCardCanPlay', function(...)
        local given = table.pack(...)
        for i = 1, given.n do given[i] = tostring(given[i]) end
        asked = table.concat(given, ',')
        for _, card in ipairs(hands[turn]) do if playable(card) then return true end end
        return false
    end)
    I:RegistInterface('DoPlayCard', function(isUseFilted)
        for index, card in ipairs(hands[turn]) do
            if playable(card) then note(turn .. ':plays ' .. name(play(index))) return true end
        end
        return false
    end)
    I:RegistInterface('DoDrawCard', function()
        local card = table.remove(deck, 1)
        table.insert(hands[turn], card)
        note(turn .. ':draws ' .. name(card))
        return true
    end)

    mgr = GameplayBehaviorTreeMgr.Instance
    mgr:SetBehaviorTreeDoneCallback(function(id) note('done:' .. id) end)
)";

// Sets up the manager, the tree files and the Lua table for a test. The registry is a singleton
// that outlives the fixture, so it is emptied on both sides of a test.
class BotsTest : public CoreTest {
protected:
    void SetUp() override {
        // A name can be registered once, so one left over from elsewhere would make the
        // registrations in kTable raise an error.
        ZibPlayInterfaceMgr::Instance().Reset();
        // A bot's load and a stuck one's stay under way for a few frames.
        content.Boot(Content::LoadingLate(
            {{"Assets/Res/Bots/Bot.tree", std::string(kBotTree)},
             {"Assets/Res/Bots/Stuck.tree", std::string(kStuckTree)},
             {"Assets/Res/Bots/Probe.tree", std::string(kProbeTree)},
             {"Assets/Res/Bots/Gate.tree", std::string(kGateTree)},
             {"bundles.json", R"({"assets/res/bots/pair": ["Assets/Res/Bots/Pair"]})"},
             {"Assets/Res/Bots/Pair/One.tree", std::string(kProbeTree)},
             {"Assets/Res/Bots/Pair/Two.tree", std::string(kProbeTree)},
             {"Assets/Res/Bots/Bad.tree", R"({"tasks": {"a": {"kind": "ZibCheckCardNum", "Num": "two"}}})"}},
            {"Assets/Res/Bots/Bot.tree", "Assets/Res/Bots/Stuck.tree"}));
        // Has to come before kTable, which stores GameplayBehaviorTreeMgr.Instance in `mgr` and
        // sets the done callback on it.
        Spawn(R"({"name": "Bots", "components": [{"type": "GameplayBehaviorTreeMgr"}]})");
        Lua(kTable);
    }

    void TearDown() override {
        ZibPlayInterfaceMgr::Instance().Reset();
        CoreTest::TearDown();
    }

    // Reading empties the notes, so a check sees what has happened since the last reading. A
    // second call straight afterwards returns an empty string.
    std::string Notes() { return Lua("return Notes()").ToString(); }

    std::string NotesAfter(int frames) {
        Step(frames);
        return Notes();
    }

    Content content{*this};
};

// The top card is 2/5. Seat 2 holds two cards, so it cannot win, and plays 1/5 because the number
// matches. Seat 3 has 3/1, which shares neither colour nor number with 1/5, and draws 2/9. Seat
// 4's last card, 1/8, matches colour 1 and wins.
TEST_F(BotsTest, TheBotsOfATableChooseTheirPlaysThroughTreesLoadedFromFiles) {
    Lua("mgr:DoLoadBehavior(1, 'Bots/Bot.tree')");
    content.FinishLoads();
    // The third argument makes the run synchronous: a tree ends and reports before `turn` moves to
    // the next seat. The functions read `turn` when they are called, so overlapping runs would
    // play for the wrong seat.
    Lua(R"(for seat = 2, 4 do turn = seat mgr:RunBehaviorTree(1, false, true) end)");
    EXPECT_EQ(Notes(), "2:plays 1/5 done:1 3:draws 2/9 done:1 4:wins 1/8 done:1");
    // These arguments come from seat 3's turn. Seat 4 won in the first branch of the selector, so
    // the play check was not asked again.
    EXPECT_EQ(Lua("return asked").ToString(), "0,false,2,false,true,1,1")
        << "the card type, its colour, the chain flag by its name, and the defaults";
    EXPECT_FALSE(Lua("return mgr:IsCurrentBTHasRunning()").IsTruthy());

    // Seat 3 took the last card of the deck, and `turn` is still 4, whose hand is now empty. That
    // bot has to draw, and without a new card the draw function would fail on a nil card.
    Lua("deck = {{4, 4}} mgr.EnableTaskDebugLog = true mgr:RunBehaviorTree(1, false, true) "
        "mgr:DestroyAllLoadedBehavior()");
    EXPECT_THAT(Logged(),
                testing::IsSupersetOf({"[AIBT]RunBehaviorTree: Bot", "[AIBT]ClearLoadedBehavior is complete"}));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    Lua("mgr:RunBehaviorTree(1, false, false)");
    EXPECT_THAT(TakeErrors(), ElementsAre("RunBehaviorTree Fail, cannt find behavior: behaviorId = 1"));
}

// The callback queues the next seat from inside the report of the last one, until seat 4 ends the
// chain. Spreading the run over frames shows when a queued request starts, ticks and reports.
TEST_F(BotsTest, TheDoneFunctionMayRunTheNextBotAsItHearsOfTheLast) {
    Lua(R"(mgr:DoLoadBehaviorSync(1, 'Bots/Bot.tree')
           mgr:SetBehaviorTreeDoneCallback(function(id)
               note('done:' .. id)
               if turn < 4 then turn = turn + 1 mgr:AsyncRunBehaviorTree(1, false, false) end
           end)
           mgr:AsyncRunBehaviorTree(1, false, false))");
    EXPECT_EQ(NotesAfter(1), "") << "a queued run starts in the next frame, and ticks in the one after";
    EXPECT_EQ(NotesAfter(1), "2:plays 1/5");
    EXPECT_EQ(NotesAfter(1), "done:1");
    // The first run took three frames from its request to its report. One queued inside the
    // callback takes two: it is requested in frame 3 and has reported by frame 5.
    EXPECT_EQ(NotesAfter(2), "3:draws 2/9 done:1");
    // Two of these four frames would be enough. The others show that nothing follows, as `turn` is
    // 4 and the callback queues no more.
    EXPECT_EQ(NotesAfter(4), "4:wins 1/8 done:1");
}

TEST_F(BotsTest, TwoQueuedRunsReportTheCurrentOneOnceAndStartAFrameApart) {
    // Tree 3 is running when two requests are queued. The first request reports it as done at
    // once, and the second must not report it again.
    Lua(R"(mgr:DoLoadBehaviorSync(1, 'Bots/Bot.tree')
           mgr:DoLoadBehaviorSync(3, 'Bots/Probe.tree')
           ZibPlayInterfaceMgr.Instance:RegistInterface('ComAction', function(name) note(name) return true end)
           mgr:RunBehaviorTree(3, false, false)
           mgr:AsyncRunBehaviorTree(1, false, false)
           mgr:AsyncRunBehaviorTree(3, false, false))");
    EXPECT_EQ(Notes(), "done:3");
    EXPECT_EQ(NotesAfter(1), "Probe") << "the tree still runs until the first request replaces it";
    // The first request replaced tree 3 in the frame before and ticks now. The second then
    // replaces tree 1 in turn, so the next note is Probe, with no done:1 in between.
    EXPECT_EQ(NotesAfter(1), "2:plays 1/5");
    EXPECT_EQ(NotesAfter(1), "Probe");
    EXPECT_EQ(NotesAfter(1), "done:3");
}

// The callback starts tree 3 while the synchronous run of tree 1 is still being reported. If
// ending tree 1 also cleared the run begun in the callback, neither Probe nor done:3 would be
// heard.
TEST_F(BotsTest, ARunFromTheDoneFunctionIsReportedInItsTurn) {
    Lua(R"(mgr:DoLoadBehaviorSync(1, 'Bots/Bot.tree')
           mgr:DoLoadBehaviorSync(3, 'Bots/Probe.tree')
           ZibPlayInterfaceMgr.Instance:RegistInterface('ComAction', function(name) note(name) return true end)
           mgr:SetBehaviorTreeDoneCallback(function(id)
               note('done:' .. id)
               if id == 1 then mgr:RunBehaviorTree(3, false, false) end
           end)
           mgr:RunBehaviorTree(1, false, true))");
    EXPECT_EQ(Notes(), "2:plays 1/5 done:1");
    EXPECT_EQ(NotesAfter(1), "Probe");
    EXPECT_EQ(NotesAfter(1), "done:3");
}

// The tree waits for a second, but no time passes between the ticks of a synchronous run, so the
// wait cannot run out. The limit of 10000 ticks keeps the call from hanging; the run is then
// stopped, logged as an error and still reported as done.
TEST_F(BotsTest, ASynchronousRunThatNeverEndsIsStopped) {
    Lua(R"(mgr:DoLoadBehaviorSync(2, 'Bots/Stuck.tree')
           mgr:RunBehaviorTree(2, false, true))");
    EXPECT_EQ(Notes(), "done:2");
    EXPECT_FALSE(Lua("return mgr:IsCurrentBTHasRunning()").IsTruthy());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[AIBT]RunBehaviorTree: behavior 2 still runs after 10000 ticks")));
    EXPECT_EQ(NotesAfter(2), "") << "it was reported once";
}

TEST_F(BotsTest, TasksCallTheirScriptFunctionsByNameWithTheirArguments) {
    Lua(R"(calls = {}
           local I = ZibPlayInterfaceMgr.Instance
           I:RegistInterface('DoZibCheckRoundCt', function(count, ignoreTeam)
               note('round:' .. count .. ':' .. tostring(ignoreTeam)) return open end)
           I:RegistInterface('ComAction', function(name, params)
               note(name .. ':' .. tostring(params)) return true end)
           I:RegistInterface('DoRunBehaviorTree', function(id) mgr:RunBehaviorTree(id, false, false) return true end)
           mgr:DoLoadBehaviorSync(3, 'Bots/Probe.tree')
           mgr:DoLoadBehaviorSync(5, 'Bots/Gate.tree'))");
    // `open` is a global that the round check returns as its answer, so each run can set the gate
    // beforehand.
    Lua("open = false mgr:RunBehaviorTree(5, false, true)");
    EXPECT_EQ(Notes(), "round:3:true done:5") << "a closed gate fails the sequence without running its child";

    Lua("open = true mgr:RunBehaviorTree(5, false, false)");
    // The tree's parameters are "a", "" and "b", yet the script is given [a,b]: the empty one is
    // left out.
    EXPECT_EQ(NotesAfter(1), "round:3:true Gate:[a,b]");
    EXPECT_EQ(NotesAfter(2), "") << "the gate asks once per start, and its waiting child keeps it running";
    // Once the pause of 0.05 seconds is over, the gate succeeds and the swap task runs tree 3. The
    // task "After" stands next in the sequence but leaves no note, because its tree has been
    // replaced. Tree 3's action has no Params, hence the nil.
    StepSeconds(0.05f);
    EXPECT_EQ(Notes(), "Probe:nil done:3") << "the task swapped its own tree for tree 3, which ran in the next frame";
}

TEST_F(BotsTest, TheRegistryRefusesANameTwiceAndAnswersNothingForAnUnknownOne) {
    EXPECT_THAT(LuaError(R"(local I = ZibPlayInterfaceMgr.Instance
                            I:RegistInterface('DoDrawCard', function() return false end))"),
                HasSubstr("An item with the same key has already been added. Key: DoDrawCard"));
    // Seat 3's card 3/1 does not match 2/5, so the bot reaches the draw task. The note can come
    // only from the first DoDrawCard, as the refused one returns false without noting anything.
    Lua("mgr:DoLoadBehaviorSync(1, 'Bots/Bot.tree') turn = 3 mgr:RunBehaviorTree(1, false, true)");
    EXPECT_EQ(Notes(), "3:draws 2/9 done:1") << "the first registration stays";

    // A registered function that answers false and a name nobody registered have to stay distinct
    // in Lua: the first gives false, the second nil.
    EXPECT_TRUE(Lua("return ZibPlayInterfaceMgr.Instance:CallInterface('CheckCanDirectWin', 1, false, true) == false")
                    .IsTruthy());
    EXPECT_TRUE(Lua("return ZibPlayInterfaceMgr.Instance:CallInterface('Nobody', 1) == nil").IsTruthy());
    Lua("ZibPlayInterfaceMgr.Instance:Reset() turn = 2 mgr:RunBehaviorTree(1, false, true)");
    EXPECT_EQ(Notes(), "done:1") << "with no functions every task fails, silently";
}

// The registry and the done callback hold Lua functions, which are of no use once the environment
// is gone. Calls through them must then give a default, here false, and a run must get through
// without them.
TEST_F(BotsTest, RegisteredFunctionsAreInertOnceTheirEnvironmentHasClosed) {
    Lua("mgr:DoLoadBehaviorSync(1, 'Bots/Bot.tree')");
    // Taken as a C++ handle before the environment closes, because the Lua global `mgr` goes with
    // it.
    const kiln::Handle<GameplayBehaviorTreeMgr> manager = GameplayBehaviorTreeMgr::Instance;
    LuaHostManager::DisposeLuaEnv();
    EXPECT_FALSE(ZibPlayInterfaceMgr::Instance().CallInterface<bool>("CheckCanDirectWin", 1, false, true));
    manager->RunBehaviorTree(1, false, true);
    ZibPlayInterfaceMgr::Instance().Reset();
    // Registering the name again works only because the Reset before it removed the old entry;
    // otherwise it would be refused as a duplicate.
    Lua(R"(ZibPlayInterfaceMgr.Instance:RegistInterface('DoDrawCard', function() return true end))");
}

// Follows one id through loading, cancelling and failing. The list of loaded bundles is the
// measure: it is empty again only when every request has been given back.
TEST_F(BotsTest, LoadsAreCountedAndCancelledPerId) {
    Lua(R"(mgr:DoLoadBehavior(1, 'Bots/Bot.tree')
           mgr:DoLoadBehavior(1, 'Bots/Bot.tree')
           mgr:RunBehaviorTree(1, false, false))");
    // The load is still on its way, so the id does not count as known yet.
    EXPECT_THAT(TakeErrors(), ElementsAre("RunBehaviorTree Fail, cannt find behavior: behaviorId = 1"));
    content.FinishLoads();
    EXPECT_TRUE(Lua("return mgr.ExternalBTPool.entries[1] ~= nil").IsTruthy());
    Lua("mgr:DestroyBehavior(1)");
    Step();
    EXPECT_THAT(Content::LoadedBundles(), IsEmpty()) << "two loads of one id started one";

    // Everything is destroyed while both loads are pending. When they end, they must neither fill
    // an entry nor hold on to a bundle.
    Lua("mgr:DoLoadBehavior(2, 'Bots/Stuck.tree') mgr:DoLoadBehavior(3, 'Bots/None.tree') "
        "mgr:DestroyAllLoadedBehavior()");
    content.FinishLoads();
    EXPECT_TRUE(Lua("return mgr.ExternalBTPool.entries[2] == nil").IsTruthy());
    EXPECT_THAT(Content::LoadedBundles(), IsEmpty());

    // Two ways to fail: None.tree does not exist, while Bad.tree is found but has the text "two"
    // where a number is wanted. Both end in the same load error, and the second also names the
    // task and the field.
    Lua("mgr:DoLoadBehavior(3, 'Bots/None.tree') mgr:DoLoadBehavior(4, 'Bots/Bad.tree')");
    content.FinishLoads();
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("[AIBT]DoLoadBehavior Error: Load Bots/None.tree fail!\nFailed to load")));
    EXPECT_THAT(errors,
                Contains(StartsWith(R"(Assets/Res/Bots/Bad.tree: task "a", field "Num": an integer is wanted, not text)"
                                    "\n")));
    EXPECT_THAT(errors, Contains(HasSubstr("[AIBT]DoLoadBehavior Error: Load Bots/Bad.tree fail!\n")));
    EXPECT_TRUE(Lua("return mgr.ExternalBTPool.entries[4] == nil").IsTruthy());
    EXPECT_THAT(Content::LoadedBundles(), IsEmpty()) << "a failed load gives its request back";
}

// Covers a synchronous load that meets a pending one, first for the same file, where it is
// refused, and then for another file under the same id, where it wins.
TEST_F(BotsTest, ASynchronousLoadTakesOverAPendingOne) {
    EXPECT_THAT(LuaError("mgr:DoLoadBehavior(1, 'Bots/Bot.tree') mgr:DoLoadBehaviorSync(1, 'Bots/Bot.tree')"),
                HasSubstr("got async loading pending"))
        << "the resource manager refuses while the same asset is on its way";

    // While another file of the same id is on its way, the synchronous load succeeds, and the late arrival must not
    // take the id back or keep a reference.
    Lua("mgr:DoLoadBehavior(2, 'Bots/Pair/One.tree')");
    content.FinishLoads();
    // Stuck.tree is set to arrive late, so it is still pending when Two.tree takes id 3. One.tree,
    // loaded before, already keeps the bundle that it shares with Two.tree in use.
    Lua(R"(mgr:DoLoadBehavior(3, 'Bots/Stuck.tree')
           mgr:DoLoadBehaviorSync(3, 'Bots/Pair/Two.tree'))");
    content.FinishLoads();
    EXPECT_EQ(Lua("return mgr.ExternalBTPool.entries[3].name").ToString(), "Two");
    // Gives back the trees that did load. A bundle still listed afterwards would be a reference
    // kept by the late arrival.
    Lua("mgr:DestroyAllLoadedBehavior()");
    Step();
    EXPECT_THAT(Content::LoadedBundles(), IsEmpty());
}

TEST_F(BotsTest, APauseEndsTheSharedRunAndLongTermTreesKeepTheirObjects) {
    Lua(R"(ZibPlayInterfaceMgr.Instance:RegistInterface('ComAction', function(name) note(name) return true end)
           mgr:DoLoadBehaviorSync(2, 'Bots/Stuck.tree')
           mgr:DoLoadBehaviorSync(3, 'Bots/Probe.tree')
           mgr:RunBehaviorTree(2, false, false)
           mgr:PauseCurBehavior())");
    EXPECT_EQ(NotesAfter(1), "done:2");

    // The second argument marks the run as long-term. The same pause that ended the shared run
    // must leave this one alone, so no report comes.
    Lua("mgr:RunBehaviorTree(2, true, false) mgr:PauseCurBehavior()");
    EXPECT_EQ(NotesAfter(2), "") << "a long-term run goes on";
    EXPECT_TRUE(Lua("return mgr:IsCurrentBTHasRunning()").IsTruthy());
    // Finds the object that the long-term tree runs on. Its instance id tells a newly made object
    // from a reused one, which the name alone could not.
    constexpr std::string_view kChild = "return mgr.gameObject.transform:Find('BehaviorTree'):GetInstanceID()";
    const int64_t first = Lua(kChild).Integer();

    // Destroying the behaviour takes its object away, and the run is reported although the tree
    // never finished its wait.
    Lua("mgr:DestroyBehavior(2)");
    EXPECT_EQ(NotesAfter(2), "done:2") << "the frame after its object went";
    Lua("mgr:DoLoadBehaviorSync(2, 'Bots/Stuck.tree') mgr:RunBehaviorTree(2, true, false)");
    EXPECT_NE(Lua(kChild).Integer(), first) << "a fresh object";
}

}  // namespace
}  // namespace zib::test
