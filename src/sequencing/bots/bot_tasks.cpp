// Every task of the bots' trees: its name in the tree files, the script function it calls, and the arguments it passes
// in order. This table is the contract between the trees, the client and the scripts.

#include "platform/base/enum.h"
#include "platform/reflect/class.h"
#include "sequencing/bots/bot_enums.h"
#include "sequencing/bots/bot_task_bases.h"

namespace zib {

// The names must match the enumerators in bot_enums.h, which also hold the numbers: `DrawTwoCards`
// goes to the scripts as 1006. A new kind needs its enumerator there, its name here and its text
// in the summary below.
KILN_ENUM(EnumCardActionType, All, None_R, None_Y, None_G, None_B, DrawTwoCards, SkipCards, ReverseCards, WildCards,
          DrawFourCards, DiscardAllCards, WildSkipAll, WildDiscardAll, WildClown, WildNumDiscardAll, DrawColorCards,
          MirrorCards, ReboundCards, ScoutCards, IceCreamCards, JellyFishNumCards, BackCards, WildPassColorCards, None,
          FunctionCards, NotWild, WildColor, TwoColor, BlackCards, NormalWildColor, NotReverseCards);
// Zero is `All`, while `None` is 2000 and stands for the number cards. A task that leaves its kind
// out therefore asks about any card, not about no card.
KILN_ENUM_SUMMARY(
    EnumCardActionType,
    "The kinds of card, and the groups of them, that a task asks about. The task passes the number; the scripts match "
    "it against the cards.",
    "All: Any card at all.", "None_R: The red number cards.", "None_Y: The yellow number cards.",
    "None_G: The green number cards.", "None_B: The blue number cards.", "DrawTwoCards: The draw twos of any colour.",
    "SkipCards: The skips of any colour.", "ReverseCards: The reverses of any colour.",
    "WildCards: The wild colour change.", "DrawFourCards: The wild draw four.",
    "DiscardAllCards: The discard-alls of any colour, which play every card of their colour.",
    "WildSkipAll: The wild that skips every other seat.",
    "WildDiscardAll: The wild discard-all, which plays every card of the colour chosen.", "WildClown: The clown wild.",
    "WildNumDiscardAll: The wild that plays every card of one number.",
    "DrawColorCards: The wild that has the next seat draw until it draws the colour chosen.",
    "MirrorCards: The mirror card, which takes the face of another card.",
    "ReboundCards: The rebound wild of the table's rule \"WildRebound\".",
    "ScoutCards: The scout card, whose player picks a seat to look at.", "IceCreamCards: The ice-cream wild.",
    "JellyFishNumCards: The jellyfish number cards, which show one of the four colours at a time.",
    "BackCards: The cards that come back from the pile into play.",
    "WildPassColorCards: The wild pass colour, which passes cards of a colour to another seat.",
    "None: Every number card, of any colour.", "FunctionCards: Every card with an action in place of a number.",
    "NotWild: Every card that is not a wild.", "WildColor: Every wild.", "TwoColor: The cards of two colours.",
    "BlackCards: The wilds with a black face, every wild but the mirror card.",
    "NormalWildColor: The plain wilds: the colour change and the draw four.",
    "NotReverseCards: Every card but the reverses.");
// The members start at 1, so "does not matter" is 1 and 0 is no member. A field of this type has
// to name its fallback, as `kChain` does. The ice-cream and shark flags are numbered the same way.
KILN_ENUM(EnumChainFlag, None, Have, No);
KILN_ENUM_SUMMARY(EnumChainFlag, "Whether a check cares that a card carries the chain buff.",
                  "None: Chained or not, it does not matter.", "Have: Only cards with a chain count.",
                  "No: Only cards without a chain count.");
KILN_ENUM(EnumIceCreamFlag, None, Have, No);
KILN_ENUM_SUMMARY(EnumIceCreamFlag, "Whether a check cares that an ice cream has skipped the seat.",
                  "None: Ice cream or not, it does not matter.", "Have: It holds only with an ice-cream skip.",
                  "No: It holds only without one.");
KILN_ENUM(EnumSharkFlag, None, Have, No);
KILN_ENUM_SUMMARY(EnumSharkFlag, "Whether a check cares that a card carries the shark's devour mark.",
                  "None: Marked or not, it does not matter.", "Have: Only cards with the mark count.",
                  "No: Only cards without it count.");
// The tasks pass these as a list of numbers in the order given: `DeMirror` then `TwoCol` arrives
// as 2, 3.
KILN_ENUM(EnumCardSortType, Mirror, DeMirror, TwoCol, SingleCol, CanBenTeamGrab);
KILN_ENUM_SUMMARY(EnumCardSortType,
                  "The ways a task sorts the cards of a hand before it picks one; a list applies them in order.",
                  "Mirror: The mirror cards first.", "DeMirror: The mirror cards last.",
                  "TwoCol: The cards of two colours first.", "SingleCol: The cards of one colour first.",
                  "CanBenTeamGrab: First the cards that a teammate can take up after the bot.");
// All but `TypeCt` carry the same numbers as their namesakes in `EnumCardActionType`, such as 2003
// for `WildColor` in both.
KILN_ENUM(ChainPropType, All, None, FunctionCards, NotWild, WildColor, TypeCt);
KILN_ENUM_SUMMARY(ChainPropType, "The kinds of card that a chain of plays may take; for the scripts, no task uses it.",
                  "All: Any card.", "None: The number cards.", "FunctionCards: The cards with an action.",
                  "NotWild: Every card that is not a wild.", "WildColor: The wilds.",
                  "TypeCt: Not a kind: the count of the kinds before it.");

namespace {

using kiln::TaskField;
using kiln::TaskFieldType;
using kiln::TaskKind;

// The registrations below point at these two objects, so one shape serves many kinds and must hold
// no state of a single task. They are defined above the registrations because a file's globals are
// initialised from top to bottom.
const ScriptAction kAction;
const ScriptDetector kDetector;

// The fallback is what a tree that leaves the field out passes. Changing one changes the play of
// those trees without an edit to them.
TaskField Bool(std::string_view name, bool fallback = false) {
    return {.name = name, .type = TaskFieldType::Bool, .fallback = fallback};
}

TaskField Int(std::string_view name, int32_t fallback = 0) {
    return {.name = name, .type = TaskFieldType::Integer, .fallback = fallback};
}

// Gives a text as fallback, where `Texts` gives none: the script gets a text here even when the
// tree leaves the field out.
TaskField Text(std::string_view name, std::string_view meaning = {}) {
    return {.name = name, .type = TaskFieldType::Text, .fallback = "", .meaning = meaning};
}

// Has no fallback, so a list left out stays nil, and `ArgumentOf` passes nil on. A list whose
// entries are all empty ends as nil too, so the script cannot tell the two apart.
TaskField Texts(std::string_view name, std::string_view meaning = {}) {
    return {.name = name, .type = TaskFieldType::TextList, .meaning = meaning};
}

// Goes to the script as a plain integer; `members` only ties the field to the names of `E`. The
// default `E{}` is 0, which is `All` for a card kind but no member of the flags or of the sort
// types.
template <class E>
TaskField Enum(std::string_view name, E fallback = E{}) {
    return {.name = name, .type = TaskFieldType::Integer, .fallback = fallback, .members = &kiln::enumInfoOf<E>};
}

// The script receives a real list of numbers, unlike `Texts`, which is joined into one text. A
// list left out arrives as an empty list.
template <class E>
TaskField Enums(std::string_view name) {
    return {.name = name, .type = TaskFieldType::IntegerList, .members = &kiln::enumInfoOf<E>};
}

// The order of `fields` is the order of the script's parameters, so a field inserted in the middle
// shifts those after it. `script` is kept as the kind's `data`, where `CallScriptOf` reads it. The
// result is returned so that the call can initialise a `KILN_REGISTRATION`.
bool Action(std::string_view task, std::string_view script, std::string_view meaning,
            std::vector<TaskField> fields = {}) {
    return TaskKind::Register(
        {.name = task, .shape = &kAction, .fields = std::move(fields), .data = script, .meaning = meaning});
}

// Differs from `Action` in the shape alone: the script's answer decides whether a child runs,
// instead of being the task's own status.
bool Detector(std::string_view task, std::string_view script, std::string_view meaning,
              std::vector<TaskField> fields = {}) {
    return TaskKind::Register(
        {.name = task, .shape = &kDetector, .fields = std::move(fields), .data = script, .meaning = meaning});
}

using Card = EnumCardActionType;
using Sort = EnumCardSortType;

// Takes the name because tasks call this field differently: `CardActionType`,
// `SelfCardActionType`, `FollowCardActionType` or `ActionType`. The fallback is `All`, 0.
const auto kCardType = [](std::string_view name) { return Enum<Card>(name); };
// Names its fallback, since `E{}` would pass 0, which is not a member. A check that leaves the
// flag out passes 1 and so ignores chains.
const auto kChain = [] { return Enum("ChainFlag", EnumChainFlag::None); };
const auto kShark = [] { return Enum("SharkFlag", EnumSharkFlag::None); };
const auto kFuncName = [] { return Text("FuncName", "the name of the scripts' own function, passed first"); };
// `Params` of "3", "" and "7" reaches the script as the one text "[3,7]". Dropping an entry moves
// the later ones up, so an empty entry cannot hold a place.
const auto kParams = [] {
    return Texts("Params", "passed second, as one text: the entries that are not empty, as \"[a,b]\"; none gives nil");
};

}  // namespace

// The actions.
KILN_REGISTRATION = Action(
    "ComAction", "ComAction",
    "Calls the scripts' \"ComAction\" with `FuncName` and the text of `Params`, and succeeds when it answers true.",
    {kFuncName(), kParams()});
// Has no fields, so the script is called without arguments. The task succeeds only on a true
// answer; a script that does its work and answers nothing makes the task fail.
KILN_REGISTRATION = Action("ZibAddCardFormNormal", "AddCardFormNormal",
                           "Has the scripts take cards into the bot's hand the ordinary way.");
KILN_REGISTRATION = Action("ZibAddCardFormPunished", "AddCardFormPunished",
                           "Has the scripts take a penalty's cards into the bot's hand.");
// With no kinds listed the script gets an empty list rather than nil, and can take its length
// without a test.
KILN_REGISTRATION =
    Action("ZibAddMultiCardWithSkillSwitch", "AddMultiCardWithSkillSwitch",
           "Has the scripts take several cards into the hand, switching the skill cards of the kinds listed.",
           {Enums<Card>("CardActionTypeList")});
// Both fields are single texts and go over unchanged; `ArgsCmd` is not split or joined as `Params`
// is. The script's name is not the task's name without its prefix.
KILN_REGISTRATION =
    Action("ZibPlayDebugFunction", "DoFunctionDebug",
           "Hands `MethodName` and `ArgsCmd` to the scripts' debugging hook.", {Text("MethodName"), Text("ArgsCmd")});
// A tree that sets nothing passes true, false, false and an empty list.
KILN_REGISTRATION = Action("ZibPlayDoCardByPlayerAndColCount", "DoCardByPlayerAndColCount",
                           "Has the scripts play a card chosen by how many cards of each colour the seats hold.",
                           {Bool("IsUseFilted", true), Bool("Self"), Bool("Max"), Enums<Sort>("CardSortTypeList")});
// Left out, `Challenge` is false. The task's status tells whether the script answered true, not
// which of the two was chosen.
KILN_REGISTRATION = Action("ZibPlayDoChallengeWild4", "DoChallengeWild4",
                           "Has the scripts challenge the wild draw four, or let it pass.", {Bool("Challenge")});
// The colour choosers from here to `ZibPlayDoChangeColRandom2IntersectionList` differ in the
// script function and its flags. The chosen colour does not come back to the tree: only success or
// failure does.
KILN_REGISTRATION =
    Action("ZibPlayDoChangeCol2Mix", "DoChangeCol2Mix", "Has the scripts choose the new colour by their mixed rule.");
KILN_REGISTRATION = Action("ZibPlayDoChangeCol2NotExists", "DoChangeCol2NotExists",
                           "Has the scripts choose a new colour that the hands lack.");
KILN_REGISTRATION = Action("ZibPlayDoChangeCol2NotExistsAndIntersection", "DoChangeCol2NotExistsAndIntersection",
                           "Has the scripts choose a new colour that the hands lack and the bot can still play.");
KILN_REGISTRATION = Action("ZibPlayDoChangeCol2NotRoomCol", "DoChangeCol2NotRoomCol",
                           "Has the scripts choose a new colour other than the room's.");
KILN_REGISTRATION =
    Action("ZibPlayDoChangeColByMaxStepAndMix", "DoChangeColByMaxStepAndMix",
           "Has the scripts choose the new colour by the longest run of plays, mixed with their other rule.");
KILN_REGISTRATION = Action("ZibPlayDoChangeColByPassColorMaxStep", "DoChangeColByPassColorMaxStep",
                           "Has the scripts choose the new colour by the run of plays that passing the colour gives.",
                           {Bool("IsMax", true)});
// `Self` falls back to false here but to true in the next task, so a tree moved from one to the
// other should set it outright.
KILN_REGISTRATION = Action("ZibPlayDoChangeColByPlayMaxCount", "DoChangeColByPlayMaxCount",
                           "Has the scripts choose the colour that lets the most cards be played.", {Bool("Self")});
// Left alone, the three flags go as true, true, true. `ZibPlayDoCardByPlayerAndColCount` has
// `Self` and `Max` too, but there they fall back to false.
KILN_REGISTRATION = Action("ZibPlayDoChangeColByPlayerAndColCount", "DoChangeColByPlayerAndColCount",
                           "Has the scripts choose the new colour by how many cards of each colour the seats hold.",
                           {Bool("Self", true), Bool("Max", true), Bool("QueryOther", true)});
KILN_REGISTRATION = Action("ZibPlayDoChangeColRandom2IntersectionList", "DoChangeColRandom2IntersectionList",
                           "Has the scripts choose a new colour at random among those the bot can play.");
// The script function is "DoDirectWinPlayCard", so a search for the task's name will not find it.
KILN_REGISTRATION = Action("ZibPlayDoDirectWinCard", "DoDirectWinPlayCard",
                           "Has the scripts play the card that wins the game at once.");
// Passes true, false when the tree sets neither flag.
KILN_REGISTRATION =
    Action("ZibPlayDoDiscardAllByCol", "DoDiscardAllByCol", "Has the scripts discard every card of one colour.",
           {Bool("IsUseFilted", true), Bool("Max")});
KILN_REGISTRATION = Action("ZibPlayDoDrawCard", "DoDrawCard", "Has the scripts draw a card for the bot.");
KILN_REGISTRATION =
    Action("ZibPlayDoKeepCatchCard", "DoKeepCatchCard", "Has the scripts keep the card just caught in the hand.");
// Names no card: the script gets the one flag and has to find the card from its own state.
KILN_REGISTRATION = Action("ZibPlayDoPlayCard", "DoPlayCard", "Has the scripts play one of the bot's cards.",
                           {Bool("IsUseFilted", true)});
KILN_REGISTRATION = Action("ZibPlayDoPlayCatchCard", "DoPlayCatchCard", "Has the scripts play the card just caught.");
KILN_REGISTRATION = Action("ZibPlayDoPlayNumCard", "DoPlayNumCard", "Has the scripts play a number card.");
KILN_REGISTRATION = Action("ZibPlayDoRandomPlayCard", "DoRandomPlayCard",
                           "Has the scripts play a card chosen at random.", {Bool("IsUseFilted", true)});
// A `ScriptAction` gives `Success` or `Failure` and never `Running`. This task therefore ends in
// the same update, and does not wait for the tree that the script runs.
KILN_REGISTRATION = Action("ZibPlayDoRunBehaviorTree", "DoRunBehaviorTree",
                           "Has the scripts run another bot tree, by its id.", {Int("BehaviorTreeId")});
// Relies on the early `Success` in `ScriptAction::DoAction`. A detector could not be made this
// way, since `ScriptDetector` calls the manager whatever the kind's `data` holds.
KILN_REGISTRATION = Action("ZibPlayEmptyAction", "", "Succeeds at once, and calls nothing.");

// The detectors.
KILN_REGISTRATION = Detector(
    "ComDetector", "ComDetector",
    "Runs its child when the scripts' \"ComDetector\", given `FuncName` and the text of `Params`, answers true.",
    {kFuncName(), kParams()});
// `Negate` is an ordinary argument, here and in the detectors below. The script has to apply it,
// because `DoDetector` takes the answer as it comes; inverting it there as well would undo it.
KILN_REGISTRATION = Detector("ZibCheckCanDirectWin", "CheckCanDirectWin",
                             "Runs its child when the scripts say the seat can win the game at once.",
                             {Int("Pos"), Bool("Negate"), Bool("CanPlay", true)});
// Six arguments, the kind asked about before the bot's own. A tree that sets nothing passes 0, 0,
// 1, false, 1, false.
KILN_REGISTRATION = Detector("ZibCheckCanFollowTeammateColor", "CheckCanFollowTeammateColor",
                             "Runs its child when the scripts say the bot can follow its teammate's colour.",
                             {kCardType("CardActionType"), kCardType("SelfCardActionType"), kChain(),
                              Bool("IsUseFilted"), kShark(), Bool("TeamWinCol")});
// Not the argument list of the colour check above: there is one kind and no chain flag, so
// `IsUseFilted` is second here and fourth there.
KILN_REGISTRATION = Detector("ZibCheckCanFollowTeammateType", "CheckCanFollowTeammateType",
                             "Runs its child when the scripts say the bot can follow its teammate's kind of card.",
                             {kCardType("CardActionType"), Bool("IsUseFilted"), kShark(), Bool("TeamWinType")});
KILN_REGISTRATION = Detector("ZibCheckCanPlayChainFlag", "CheckCanPlayChainFlag",
                             "Runs its child when the scripts say a chain may be played on.", {Bool("Negate")});
KILN_REGISTRATION = Detector("ZibCheckCanSameColDirectWin", "CheckCanSameColDirectWin",
                             "Runs its child when the scripts say the bot can win at once with cards of one colour.");
// Seven arguments; with nothing set they are 0, false, 1, false, true, 1, 1. The three flags at 1
// leave chains, ice creams and the shark's mark out of the question.
KILN_REGISTRATION = Detector("ZibCheckCardCanPlay", "CheckCardCanPlay",
                             "Runs its child when the scripts say the bot can play a card of that kind.",
                             {kCardType("CardActionType"), Bool("NeedSameColor"), kChain(), Bool("Negate"),
                              Bool("UseMirrorType", true), Enum("HasIceCreamSkip", EnumIceCreamFlag::None), kShark()});
// The kind comes last and is called `ActionType`, not `CardActionType` as in most checks. Left
// out, it is 0, and the count covers cards of any kind.
KILN_REGISTRATION =
    Detector("ZibCheckCardNum", "CheckCardNum",
             "Runs its child when the scripts find the seat's count of cards of that kind to match `Num`.",
             {Int("Pos"), Int("Num"), Bool("Negate"), kCardType("ActionType")});
// `Pos` falls back to 1 here but to 0 in `ZibCheckCardNum`, so the two do not ask about the same
// seat when the tree leaves it out.
KILN_REGISTRATION = Detector("ZibCheckCardPlayPathLen", "CheckCardPlayPathLen",
                             "Runs its child when the scripts find the seat's run of plays to match `Num`.",
                             {Int("Pos", 1), Int("Num"), Bool("Negate")});
KILN_REGISTRATION = Detector("ZibCheckCatchCardCanFollow", "CheckCatchCardCanFollow",
                             "Runs its child when the scripts say the card just caught can follow a card of that kind.",
                             {kCardType("CardActionType")});
// Left alone, this passes 0, false, false.
KILN_REGISTRATION = Detector("ZibCheckCatchCardType", "CheckCatchCardType",
                             "Runs its child when the scripts say the card just caught is of that kind.",
                             {kCardType("CardActionType"), Bool("NeedSameColor"), Bool("Negate")});
// Two kinds in a row, the chain's first and the follower's second. Both are plain integers, so a
// swap raises no error and just asks the opposite question.
KILN_REGISTRATION = Detector(
    "ZibCheckChainFollow", "CheckChainFollow",
    "Runs its child when the scripts say a chain of one kind can be followed by the other.",
    {kCardType("CardActionType"), kCardType("FollowCardActionType"), Bool("Negate"), Bool("IsUseFilted", true)});
// `ChainCardNum` falls back to 0, so a tree that means a real chain has to set it.
KILN_REGISTRATION =
    Detector("ZibCheckChainNum", "CheckChainNum",
             "Runs its child when the scripts find the chain of that kind to hold `ChainCardNum` cards.",
             {kCardType("CardActionType"), Int("ChainCardNum"), Bool("Negate")});
// Takes the same two flags as `ZibCheckNumberCardColIntersection`, but asks another script
// function.
KILN_REGISTRATION = Detector("ZibCheckColIntersection", "CheckColIntersection",
                             "Runs its child when the scripts find a colour that the bot holds and can play.",
                             {Bool("IsFilted"), Bool("UseAllCards")});
// The script function is "CheckDevourFlag", not the task's name without its prefix.
KILN_REGISTRATION =
    Detector("ZibCheckDevour", "CheckDevourFlag", "Runs its child when the scripts say the shark's devour is on.");
// The script function has "Enemy" in its name, which the task's name leaves out.
KILN_REGISTRATION = Detector("ZibCheckHaveScoutBuff", "CheckEnemyHaveScoutBuff",
                             "Runs its child when the scripts say an opponent has the scout's effect.");
// With nothing set, the script gets 0, false, false, false, 1: any kind, the three extra checks
// off, and a least chain count of 1.
KILN_REGISTRATION = Detector("ZibCheckLastCard", "CheckLastCard",
                             "Runs its child when the scripts say the bot is down to its last card of that kind.",
                             {kCardType("CardActionType"), Bool("CheckPrePlayerPlay"), Bool("CheckLastCardOnTurnBegin"),
                              Bool("CheckPlayChain"), Int("MinPlayChainCt", 1)});
// This check and the next two pass no card. The script must know the chosen one already, so the
// choice has to be made before the tree gets here.
KILN_REGISTRATION = Detector("ZibCheckLogicCardCanPlay", "CheckLogicCardCanPlay",
                             "Runs its child when the scripts say the card their rules chose can be played.");
KILN_REGISTRATION = Detector("ZibCheckLogicCardColorTurnEmpty", "CheckLogicCardColorTurnEmpty",
                             "Runs its child when the scripts say the chosen card's colour has none left to play.");
// The kinds go as one list argument, so the script sees a single parameter however many are
// listed.
KILN_REGISTRATION = Detector("ZibCheckLogicCardType", "CheckLogicCardType",
                             "Runs its child when the scripts say the chosen card is of one of the kinds listed.",
                             {Enums<Card>("CardActionTypeList")});
// `CheckRule` is a bare number with no enum behind it; its values are the scripts' own, and 1 is
// passed when the tree is silent.
KILN_REGISTRATION =
    Detector("ZibCheckNotRoomColIntersection", "CheckNotRoomColIntersection",
             "Runs its child when the scripts find a playable colour other than the room's, by their rule `CheckRule`.",
             {Int("CheckRule", 1)});
KILN_REGISTRATION = Detector("ZibCheckNumberCardColIntersection", "CheckNumberCardColIntersection",
                             "Runs its child when the scripts find a number card's colour that the bot can play.",
                             {Bool("IsFilted"), Bool("UseAllCards")});
KILN_REGISTRATION = Detector("ZibCheckPipeTrapCt", "CheckPipeTrapCt",
                             "Runs its child when the scripts find `Count` traps on the draw pile.", {Int("Count")});
KILN_REGISTRATION = Detector("ZibCheckPlayDraw4Safe", "CheckPlayDraw4Safe",
                             "Runs its child when the scripts say a wild draw four is safe to play.");
// `Max` goes before `Min`: a range of 1 to 3 is passed as 3, 1. With neither set both are 1, which
// asks for exactly one colour.
KILN_REGISTRATION = Detector("ZibCheckPlayerScoutColor", "CheckSelectedScoutPlayerColorNum",
                             "Runs its child when the scripts find the scouted seat's colours between `Min` and `Max`.",
                             {Int("Max", 1), Int("Min", 1)});
KILN_REGISTRATION = Detector("ZibCheckReboundDrawColorState", "CheckReboundDrawColorState",
                             "Runs its child when the scripts say a rebound of a draw-colour is on.");
// The script's name ends in "State" and the task's does not, while the draw-colour check above has
// it in both.
KILN_REGISTRATION = Detector("ZibCheckReboundPassColor", "CheckReboundPassColorState",
                             "Runs its child when the scripts say a rebound of a pass-colour is on.");
// The script function keeps the task's prefix inside its name, "DoZibCheckRoundCt", so the usual
// way from one name to the other fails here.
KILN_REGISTRATION = Detector("ZibCheckRoundCt", "DoZibCheckRoundCt",
                             "Runs its child when the scripts say the game has reached round `TarRoundCt`.",
                             {Int("TarRoundCt"), Bool("IngoreTeam", true)});
// "Selected" appears in the script's name only; the scouted seat is not passed, so the script has
// to know it.
KILN_REGISTRATION = Detector("ZibCheckScoutColIntersection", "CheckSelectedScoutColIntersection",
                             "Runs its child when the scripts find a colour shared with the scouted seat.");
KILN_REGISTRATION = Detector("ZibCheckSelectColSkip", "CheckSelectColSkip",
                             "Runs its child when the scripts say the colour choice is to be skipped.");
KILN_REGISTRATION = Detector("ZibCheckStackingCt", "CheckStackingCt",
                             "Runs its child when the scripts say a stack of draw cards is building.");
// The chain flag comes last here but third in `ZibCheckCardCanPlay`. With nothing set the
// arguments are 0, false, false, 1.
KILN_REGISTRATION = Detector("ZibCheckTeammateCard", "CheckTeammateCard",
                             "Runs its child when the scripts say the teammate holds a card of that kind.",
                             {kCardType("CardActionType"), Bool("NeedSameColor"), Bool("Negate"), kChain()});
// Left alone, both seats are 0 and `Diff` is 0, so a tree has to set the seats for a comparison of
// two hands.
KILN_REGISTRATION =
    Detector("ZibCompareCardNum", "CompareCardNum",
             "Runs its child when the scripts find the hands of seats `Pos1` and `Pos2` `Diff` cards apart.",
             {Int("Pos1"), Int("Pos2"), Int("Diff")});
// Passes only `Diff`; which runs are compared is up to the script.
KILN_REGISTRATION = Detector("ZibCompareCardPlayPathLen", "CompareCardPlayPathLen",
                             "Runs its child when the scripts find the runs of plays `Diff` apart.", {Int("Diff")});
KILN_REGISTRATION =
    Detector("ZibCompareTeamCardNum", "CompareTeamCardNum",
             "Runs its child when the scripts find the two sides' hands `Diff` cards apart.", {Int("Diff")});
KILN_REGISTRATION =
    Detector("ZibDiveCheckAlivePlayerNum", "DiveCheckAlivePlayerNum",
             "Runs its child when the scripts find `Num` seats still in the diving game.", {Int("Num")});
// Passes false, 0, false, 0 when nothing is set. `UpOrDown` leads the list, so the arguments do
// not line up with those of `ZibCheckCardNum`.
KILN_REGISTRATION = Detector(
    "ZibDiveCheckCardNum", "DiveCheckCardNum",
    "Runs its child when the scripts find, in the diving game, the count of cards of that kind above or below `Num`.",
    {Bool("UpOrDown"), Int("Num"), Bool("Negate"), kCardType("ActionType")});
// Registered as a detector despite the "Do" in its name: the script is called once, in `OnStart`,
// and whatever it switches is switched before the child runs.
KILN_REGISTRATION = Detector("ZibDoSwitchCatchCardRule_First", "DoSwitchCatchCardRule_First",
                             "Runs its child when the scripts say the first rule for a caught card applies.");
KILN_REGISTRATION = Detector("ZibDoSwitchCatchCardRule_Second", "DoSwitchCatchCardRule_Second",
                             "Runs its child when the scripts say the second rule for a caught card applies.");
KILN_REGISTRATION = Detector("ZibDoSwitchLogicSkillCard", "DoSwitchLogicSkillCard",
                             "Runs its child when the scripts say their rules switch to a skill card.");
KILN_REGISTRATION =
    Detector("ZibIsBePunished", "IsBePunished", "Runs its child when the scripts say the bot is being punished.");
// A detector with an effect: the sorting happens in `OnStart`, so the child finds the cards in
// their new order. If the script sorts but does not answer true, the child is skipped and the task
// fails. Listing `Mirror` then `SingleCol` passes true and the list 1, 4.
KILN_REGISTRATION =
    Detector("ZibSortCardList", "DoSortCardList",
             "Has the scripts sort the bot's cards in the ways listed, and runs its child when they answer true.",
             {Bool("IsUseFilted", true), Enums<Sort>("CardSortTypeList")});

}  // namespace zib
