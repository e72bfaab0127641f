// Every task of the bots' trees: its name in the tree files, the script function it calls, and the arguments it passes
// in order. This table is the contract between the trees, the client and the scripts.

#include "platform/base/enum.h"
#include "platform/reflect/class.h"
#include "sequencing/bots/bot_enums.h"
#include "sequencing/bots/bot_task_bases.h"

namespace zib {

KILN_ENUM(EnumCardActionType, All, None_R, None_Y, None_G, None_B, DrawTwoCards, SkipCards, ReverseCards, WildCards,
          DrawFourCards, DiscardAllCards, WildSkipAll, WildDiscardAll, WildClown, WildNumDiscardAll, DrawColorCards,
          MirrorCards, ReboundCards, ScoutCards, IceCreamCards, JellyFishNumCards, BackCards, WildPassColorCards, None,
          FunctionCards, NotWild, WildColor, TwoColor, BlackCards, NormalWildColor, NotReverseCards);
KILN_ENUM_SUMMARY(EnumCardActionType, "The kinds of card, and the groups of them, that a task asks about.");
KILN_ENUM(EnumChainFlag, None, Have, No);
KILN_ENUM_SUMMARY(EnumChainFlag,
                  "Whether a check cares that there is a chain, an ice cream or a shark: not at all, that there is, or "
                  "that there is not.");
KILN_ENUM(EnumIceCreamFlag, None, Have, No);
KILN_ENUM_SUMMARY(EnumIceCreamFlag, "Whether a task asks for ice-cream cards or for none.");
KILN_ENUM(EnumSharkFlag, None, Have, No);
KILN_ENUM_SUMMARY(EnumSharkFlag, "Whether a task asks for shark cards or for none.");
KILN_ENUM(EnumCardSortType, Mirror, DeMirror, TwoCol, SingleCol, CanBenTeamGrab);
KILN_ENUM_SUMMARY(EnumCardSortType, "The ways a task sorts the cards of a hand.");
KILN_ENUM(ChainPropType, All, None, FunctionCards, NotWild, WildColor, TypeCt);
KILN_ENUM_SUMMARY(ChainPropType, "The kinds of card that a chain of plays may take.");

namespace {

using kiln::TaskField;
using kiln::TaskFieldType;
using kiln::TaskKind;

const ScriptAction kAction;
const ScriptDetector kDetector;

TaskField Bool(std::string_view name, bool fallback = false) {
    return {.name = name, .type = TaskFieldType::Bool, .fallback = fallback};
}

TaskField Int(std::string_view name, int32_t fallback = 0) {
    return {.name = name, .type = TaskFieldType::Integer, .fallback = fallback};
}

TaskField Text(std::string_view name) {
    return {.name = name, .type = TaskFieldType::Text, .fallback = ""};
}

TaskField Texts(std::string_view name) {
    return {.name = name, .type = TaskFieldType::TextList};
}

template <class E>
TaskField Enum(std::string_view name, E fallback = E{}) {
    return {.name = name, .type = TaskFieldType::Integer, .fallback = fallback, .members = &kiln::enumInfoOf<E>};
}

template <class E>
TaskField Enums(std::string_view name) {
    return {.name = name, .type = TaskFieldType::IntegerList, .members = &kiln::enumInfoOf<E>};
}

bool Action(std::string_view task, std::string_view script, std::vector<TaskField> fields = {}) {
    return TaskKind::Register({.name = task, .shape = &kAction, .fields = std::move(fields), .data = script});
}

bool Detector(std::string_view task, std::string_view script, std::vector<TaskField> fields = {}) {
    return TaskKind::Register({.name = task, .shape = &kDetector, .fields = std::move(fields), .data = script});
}

using Card = EnumCardActionType;
using Sort = EnumCardSortType;

const auto kCardType = [](std::string_view name) { return Enum<Card>(name); };
const auto kChain = [] { return Enum("ChainFlag", EnumChainFlag::None); };
const auto kShark = [] { return Enum("SharkFlag", EnumSharkFlag::None); };

}  // namespace

// The actions.
KILN_REGISTRATION = Action("ComAction", "ComAction", {Text("FuncName"), Texts("Params")});
KILN_REGISTRATION = Action("ZibAddCardFormNormal", "AddCardFormNormal");
KILN_REGISTRATION = Action("ZibAddCardFormPunished", "AddCardFormPunished");
KILN_REGISTRATION =
    Action("ZibAddMultiCardWithSkillSwitch", "AddMultiCardWithSkillSwitch", {Enums<Card>("CardActionTypeList")});
KILN_REGISTRATION = Action("ZibPlayDebugFunction", "DoFunctionDebug", {Text("MethodName"), Text("ArgsCmd")});
KILN_REGISTRATION = Action("ZibPlayDoCardByPlayerAndColCount", "DoCardByPlayerAndColCount",
                           {Bool("IsUseFilted", true), Bool("Self"), Bool("Max"), Enums<Sort>("CardSortTypeList")});
KILN_REGISTRATION = Action("ZibPlayDoChallengeWild4", "DoChallengeWild4", {Bool("Challenge")});
KILN_REGISTRATION = Action("ZibPlayDoChangeCol2Mix", "DoChangeCol2Mix");
KILN_REGISTRATION = Action("ZibPlayDoChangeCol2NotExists", "DoChangeCol2NotExists");
KILN_REGISTRATION = Action("ZibPlayDoChangeCol2NotExistsAndIntersection", "DoChangeCol2NotExistsAndIntersection");
KILN_REGISTRATION = Action("ZibPlayDoChangeCol2NotRoomCol", "DoChangeCol2NotRoomCol");
KILN_REGISTRATION = Action("ZibPlayDoChangeColByMaxStepAndMix", "DoChangeColByMaxStepAndMix");
KILN_REGISTRATION =
    Action("ZibPlayDoChangeColByPassColorMaxStep", "DoChangeColByPassColorMaxStep", {Bool("IsMax", true)});
KILN_REGISTRATION = Action("ZibPlayDoChangeColByPlayMaxCount", "DoChangeColByPlayMaxCount", {Bool("Self")});
KILN_REGISTRATION = Action("ZibPlayDoChangeColByPlayerAndColCount", "DoChangeColByPlayerAndColCount",
                           {Bool("Self", true), Bool("Max", true), Bool("QueryOther", true)});
KILN_REGISTRATION = Action("ZibPlayDoChangeColRandom2IntersectionList", "DoChangeColRandom2IntersectionList");
KILN_REGISTRATION = Action("ZibPlayDoDirectWinCard", "DoDirectWinPlayCard");
KILN_REGISTRATION = Action("ZibPlayDoDiscardAllByCol", "DoDiscardAllByCol", {Bool("IsUseFilted", true), Bool("Max")});
KILN_REGISTRATION = Action("ZibPlayDoDrawCard", "DoDrawCard");
KILN_REGISTRATION = Action("ZibPlayDoKeepCatchCard", "DoKeepCatchCard");
KILN_REGISTRATION = Action("ZibPlayDoPlayCard", "DoPlayCard", {Bool("IsUseFilted", true)});
KILN_REGISTRATION = Action("ZibPlayDoPlayCatchCard", "DoPlayCatchCard");
KILN_REGISTRATION = Action("ZibPlayDoPlayNumCard", "DoPlayNumCard");
KILN_REGISTRATION = Action("ZibPlayDoRandomPlayCard", "DoRandomPlayCard", {Bool("IsUseFilted", true)});
KILN_REGISTRATION = Action("ZibPlayDoRunBehaviorTree", "DoRunBehaviorTree", {Int("BehaviorTreeId")});
KILN_REGISTRATION = Action("ZibPlayEmptyAction", "");

// The detectors.
KILN_REGISTRATION = Detector("ComDetector", "ComDetector", {Text("FuncName"), Texts("Params")});
KILN_REGISTRATION =
    Detector("ZibCheckCanDirectWin", "CheckCanDirectWin", {Int("Pos"), Bool("Negate"), Bool("CanPlay", true)});
KILN_REGISTRATION = Detector("ZibCheckCanFollowTeammateColor", "CheckCanFollowTeammateColor",
                             {kCardType("CardActionType"), kCardType("SelfCardActionType"), kChain(),
                              Bool("IsUseFilted"), kShark(), Bool("TeamWinCol")});
KILN_REGISTRATION = Detector("ZibCheckCanFollowTeammateType", "CheckCanFollowTeammateType",
                             {kCardType("CardActionType"), Bool("IsUseFilted"), kShark(), Bool("TeamWinType")});
KILN_REGISTRATION = Detector("ZibCheckCanPlayChainFlag", "CheckCanPlayChainFlag", {Bool("Negate")});
KILN_REGISTRATION = Detector("ZibCheckCanSameColDirectWin", "CheckCanSameColDirectWin");
KILN_REGISTRATION = Detector("ZibCheckCardCanPlay", "CheckCardCanPlay",
                             {kCardType("CardActionType"), Bool("NeedSameColor"), kChain(), Bool("Negate"),
                              Bool("UseMirrorType", true), Enum("HasIceCreamSkip", EnumIceCreamFlag::None), kShark()});
KILN_REGISTRATION =
    Detector("ZibCheckCardNum", "CheckCardNum", {Int("Pos"), Int("Num"), Bool("Negate"), kCardType("ActionType")});
KILN_REGISTRATION =
    Detector("ZibCheckCardPlayPathLen", "CheckCardPlayPathLen", {Int("Pos", 1), Int("Num"), Bool("Negate")});
KILN_REGISTRATION = Detector("ZibCheckCatchCardCanFollow", "CheckCatchCardCanFollow", {kCardType("CardActionType")});
KILN_REGISTRATION = Detector("ZibCheckCatchCardType", "CheckCatchCardType",
                             {kCardType("CardActionType"), Bool("NeedSameColor"), Bool("Negate")});
KILN_REGISTRATION = Detector(
    "ZibCheckChainFollow", "CheckChainFollow",
    {kCardType("CardActionType"), kCardType("FollowCardActionType"), Bool("Negate"), Bool("IsUseFilted", true)});
KILN_REGISTRATION =
    Detector("ZibCheckChainNum", "CheckChainNum", {kCardType("CardActionType"), Int("ChainCardNum"), Bool("Negate")});
KILN_REGISTRATION =
    Detector("ZibCheckColIntersection", "CheckColIntersection", {Bool("IsFilted"), Bool("UseAllCards")});
KILN_REGISTRATION = Detector("ZibCheckDevour", "CheckDevourFlag");
KILN_REGISTRATION = Detector("ZibCheckHaveScoutBuff", "CheckEnemyHaveScoutBuff");
KILN_REGISTRATION = Detector("ZibCheckLastCard", "CheckLastCard",
                             {kCardType("CardActionType"), Bool("CheckPrePlayerPlay"), Bool("CheckLastCardOnTurnBegin"),
                              Bool("CheckPlayChain"), Int("MinPlayChainCt", 1)});
KILN_REGISTRATION = Detector("ZibCheckLogicCardCanPlay", "CheckLogicCardCanPlay");
KILN_REGISTRATION = Detector("ZibCheckLogicCardColorTurnEmpty", "CheckLogicCardColorTurnEmpty");
KILN_REGISTRATION = Detector("ZibCheckLogicCardType", "CheckLogicCardType", {Enums<Card>("CardActionTypeList")});
KILN_REGISTRATION = Detector("ZibCheckNotRoomColIntersection", "CheckNotRoomColIntersection", {Int("CheckRule", 1)});
KILN_REGISTRATION = Detector("ZibCheckNumberCardColIntersection", "CheckNumberCardColIntersection",
                             {Bool("IsFilted"), Bool("UseAllCards")});
KILN_REGISTRATION = Detector("ZibCheckPipeTrapCt", "CheckPipeTrapCt", {Int("Count")});
KILN_REGISTRATION = Detector("ZibCheckPlayDraw4Safe", "CheckPlayDraw4Safe");
KILN_REGISTRATION =
    Detector("ZibCheckPlayerScoutColor", "CheckSelectedScoutPlayerColorNum", {Int("Max", 1), Int("Min", 1)});
KILN_REGISTRATION = Detector("ZibCheckReboundDrawColorState", "CheckReboundDrawColorState");
KILN_REGISTRATION = Detector("ZibCheckReboundPassColor", "CheckReboundPassColorState");
KILN_REGISTRATION = Detector("ZibCheckRoundCt", "DoZibCheckRoundCt", {Int("TarRoundCt"), Bool("IngoreTeam", true)});
KILN_REGISTRATION = Detector("ZibCheckScoutColIntersection", "CheckSelectedScoutColIntersection");
KILN_REGISTRATION = Detector("ZibCheckSelectColSkip", "CheckSelectColSkip");
KILN_REGISTRATION = Detector("ZibCheckStackingCt", "CheckStackingCt");
KILN_REGISTRATION = Detector("ZibCheckTeammateCard", "CheckTeammateCard",
                             {kCardType("CardActionType"), Bool("NeedSameColor"), Bool("Negate"), kChain()});
KILN_REGISTRATION = Detector("ZibCompareCardNum", "CompareCardNum", {Int("Pos1"), Int("Pos2"), Int("Diff")});
KILN_REGISTRATION = Detector("ZibCompareCardPlayPathLen", "CompareCardPlayPathLen", {Int("Diff")});
KILN_REGISTRATION = Detector("ZibCompareTeamCardNum", "CompareTeamCardNum", {Int("Diff")});
KILN_REGISTRATION = Detector("ZibDiveCheckAlivePlayerNum", "DiveCheckAlivePlayerNum", {Int("Num")});
KILN_REGISTRATION = Detector("ZibDiveCheckCardNum", "DiveCheckCardNum",
                             {Bool("UpOrDown"), Int("Num"), Bool("Negate"), kCardType("ActionType")});
KILN_REGISTRATION = Detector("ZibDoSwitchCatchCardRule_First", "DoSwitchCatchCardRule_First");
KILN_REGISTRATION = Detector("ZibDoSwitchCatchCardRule_Second", "DoSwitchCatchCardRule_Second");
KILN_REGISTRATION = Detector("ZibDoSwitchLogicSkillCard", "DoSwitchLogicSkillCard");
KILN_REGISTRATION = Detector("ZibIsBePunished", "IsBePunished");
KILN_REGISTRATION =
    Detector("ZibSortCardList", "DoSortCardList", {Bool("IsUseFilted", true), Enums<Sort>("CardSortTypeList")});

}  // namespace zib
