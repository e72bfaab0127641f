/*
 * Builds a four-seat card table for tests, from a JSON scene and the small pictures, prefabs and
 * timelines that it refers to. Seat, Effect and kCard supply pieces of template text, which
 * TableTemplate joins into one scene and Files lists with the other content. OpenTable boots that
 * content, shows the scene, and runs a script that registers the seats and a gateway that answers
 * and notes the game's queries. Deal relies on the Lua globals left by that script, so the table
 * must be open first.
 */
#include "support/table/table.h"

#include "platform/base/strings.h"
#include "support/content/content.h"
#include "table/card_data.h"
#include "table/player_table.h"

namespace zib::test {
namespace {

// The scene is listed in the content under this path, while OpenTable shows the same text
// directly.
constexpr char kTablePath[] = "Assets/Res/Gameplay/Table.prefab";

// "#~" stands for the path of the card's own root; TableTemplate puts in the real one. The text is
// only ever an argument of Format, not its pattern, so the braces stay single and the "{0}" in the
// Jelly paths survives into the scene; Files lists Jelly1 to Jelly4 for it. The root's image is
// fully transparent but is left as a raycast target, unlike the images of its children, so that a
// click anywhere on the card reaches the button. The card is inactive because it serves as a
// template.
constexpr std::string_view kCard = R"(
    {"name": "Card", "active": false, "rect": {"sizeDelta": [148, 235]},
     "components": [
       {"type": "Image", "color": "#FFFFFF00"},
       {"type": "Button", "transition": "None", "onClick": [{"target": "#~:Card", "method": "OnClick"}]},
       {"type": "BezierMove"},
       {"type": "Animator", "controller": {"parameters": [
          ["Init", "Trigger"], ["Catch", "Trigger"], ["CardNum", "Trigger"], ["PlayRetrunRotPos3", "Trigger"],
          ["PlayRetrunRotPos4", "Trigger"], ["PlayCardTimeoutTip", "Trigger"], ["LeavePlayCardTimeoutTip", "Bool"],
          ["IsFromMiddle", "Bool"], ["IsDragPlay", "Bool"], ["ScaleHide", "Bool"], ["SiteIdx", "Int"],
          ["ChangeCardState", "Int"], ["OctopusesSkill", "Trigger"]],
          "layers": [{"states": [{"name": "Idle"}]}]}},
       {"type": "Card", "RtSelf": "#~:RectTransform", "RealButton": "#~:Button", "_dragThreshold": 150,
        "ImgFront": "#~/Front:Image", "ImgFunc": "#~/Front/Func:Image", "ImgCorner": "#~/Front/Corner:Image",
        "ImgBack": "#~/Back:Image", "ImgHighlight": "#~/Highlight:Image", "blackTopMask": "#~/Mask",
        "BuffParent": "#~/Buffs", "BackFxTrans": "#~/BackFx", "TopFxTrans": "#~/TopFx", "TxtCardsNum": "#~/Count:Text", "LuckyFlag": "#~/Lucky",
        "LuckyEff": "Assets/Res/Fx/Card/Lucky.prefab", "HungrySeagullFlag": "#~/Seagull", "BingoFlag": "#~/Bingo",
        "IceCreamBuffFx": "Assets/Res/Fx/Card/IceCream.prefab", "ConvertCoinTxt": "Assets/Res/Fx/Card/CoinText.prefab",
        "ConvertCoinEff": "Assets/Res/Fx/Card/Coins.prefab", "JellyFxPath": "Assets/Res/Fx/Card/Jellyfish.prefab",
        "JellyCardMat": ["Assets/Res/Fx/Card/Jelly{0}.mat", "Assets/Res/Fx/Card/Jelly{0}.mat",
                         "Assets/Res/Fx/Card/Jelly{0}.mat", "Assets/Res/Fx/Card/Jelly{0}.mat"],
        "CardContractLeftFxPath": "Assets/Res/Fx/Card/Marker.prefab",
        "CardContractRightFxPath": "Assets/Res/Fx/Card/Marker.prefab",
        "CardContractLeftFxTrans": "#~/LeftMark", "CardContractRightFxTrans": "#~/RightMark",
        "BuffFxPathMap": {"Mirror": "Assets/Res/Fx/Card/Mirror.prefab", "Devour": "Assets/Res/Fx/Card/Devour.prefab",
                          "Chain": "Assets/Res/Fx/Card/Chain.prefab"}}],
     "children": [
       {"name": "Highlight", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [16, 16]},
        "components": [{"type": "Image", "enabled": false, "raycastTarget": false, "color": "#FFE45C"}]},
       {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Image", "raycastTarget": false}]},
       {"name": "Front", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Image", "raycastTarget": false}],
        "children": [
          {"name": "Func", "rect": {"sizeDelta": [96, 120]}, "components": [{"type": "Image", "raycastTarget": false}]},
          {"name": "Corner", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [26, -30],
                                      "sizeDelta": [32, 40]},
           "components": [{"type": "Image", "raycastTarget": false}]}]},
       {"name": "Buffs", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
       {"name": "Mask", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Image", "raycastTarget": false, "color": "#00000080"}]},
       {"name": "Count", "active": false, "rect": {"anchoredPosition": [0, -80], "sizeDelta": [100, 40]},
        "components": [{"type": "Text", "fontSize": 28, "alignment": "MiddleCenter", "raycastTarget": false}]},
       {"name": "Lucky", "active": false, "rect": {"anchoredPosition": [50, 90], "sizeDelta": [30, 30]}},
       {"name": "Seagull", "active": false, "rect": {"anchoredPosition": [-50, 90], "sizeDelta": [30, 30]}},
       {"name": "Bingo", "active": false, "rect": {"anchoredPosition": [0, 90], "sizeDelta": [30, 30]}},
       {"name": "LeftMark", "active": false, "rect": {"anchoredPosition": [-64, 0], "sizeDelta": [20, 235]}},
       {"name": "RightMark", "active": false, "rect": {"anchoredPosition": [64, 0], "sizeDelta": [20, 235]}},
       {"name": "BackFx", "rect": {}}, {"name": "TopFx", "rect": {}}]})";

/// The times and paths of a seat's flights. Each kind of play has a time of its own, so that a test can tell them
/// apart; the draws go straight into the middle row and along a curve into the hand.
constexpr std::string_view kFlightSettings = R"(
    "CardMoveConfig": [
      {"DiscardTime": 0.5, "MidDiscardTime": 0.3, "DragDiscardTime": 0.2,
       "HandPlay2Center": {"ctrls": [[0, 300, 0], [100, 200, 0]]}, "MidPlay2Center": {"ctrls": [[0, 0, 0], [0, 0, 0]]}},
      {"DiscardTime": 0.6, "MidDiscardTime": 0.3, "DragDiscardTime": 0.2,
       "HandPlay2Center": {"ctrls": [[0, 300, 0], [100, 200, 0]]}, "MidPlay2Center": {"ctrls": [[0, 0, 0], [0, 0, 0]]}}],
    "cacthTimeMap": {
      "PipeToHand": {"tweenTime": 0.3, "expandTime": 0.1, "crossExpandTime": 0.05, "quickExpandTime": 0.04,
                     "quickCrossExpandTime": 0.02},
      "PipeToMid": {"tweenTime": 0.3, "expandTime": 0.1, "crossExpandTime": 0.05, "quickExpandTime": 0.04,
                    "quickCrossExpandTime": 0.02},
      "MidToHand": {"tweenTime": 0.3, "expandTime": 0.1, "crossExpandTime": 0.05, "quickExpandTime": 0.04,
                    "quickCrossExpandTime": 0.02}},
    "flyToHandCtrlMap": {"PipeToHand": {"ctrls": [[-100, 400, 0], [100, 300, 0]]},
                         "PipeToMid": {"ctrls": [[0, 300, 0], [0, 200, 0]]},
                         "MidToHand": {"ctrls": [[0, 200, 0], [0, 100, 0]]}})";

/// A seat's hand and view. Seat 1 is at the bottom, face up and sorted; the others hold their cards face down.
std::string Seat(int seat, std::string_view place, float turn, bool faceUp) {
    // The result is two objects with a comma between them, so it fits only inside a JSON array
    // such as the table's children. Both stand at `place`, but only the seat is turned; the view
    // with its pivots stays upright. One flag decides four settings: a face-up seat has IsBack
    // false, NeedSort true, scale 1 and no card count, and the others have the opposite at scale
    // 0.6. References start at the table's root, which is why they name View and the seat's number
    // in full. The flight settings are pasted in as an argument, so their braces stay single.
    return kiln::Format(
        R"({{"name": "Seat{0}", "rect": {{"anchoredPosition": {1}, "sizeDelta": [600, 300]}},
             "transform": {{"localEulerAngles": [0, 0, {2}]}},
             "components": [{{"type": "PlayerTable", "SiteIdx": {0}, "IsBack": {3}, "NeedSort": {4},
                              "CardScale": {5}, "IsShowCardsNum": {6}, "CatchCardPivot": "#View{0}/Catch",
                              "ChangeScoreEffPath": "Assets/Res/Fx/Seat/Score.prefab", "ChangeScoreOffset": [0, 40],
                              {7}}}],
             "children": [{{"name": "Pivot", "rect": {{}}}}]}},
            {{"name": "View{0}", "rect": {{"anchoredPosition": {1}, "sizeDelta": [193, 193]}},
             "components": [{{"type": "PlayerView", "SiteId": {0},
                              "CountDownFxPath": "Assets/Res/Fx/Seat/CountDown.prefab",
                              "ZibStateFxPath": "Assets/Res/Fx/Seat/Zib.prefab",
                              "BeChallengeZibFxPath": "Assets/Res/Fx/Seat/Challenged.prefab",
                              "CountDownFxPivot": "#View{0}/CountDown", "ZibStateFxPivot": "#View{0}/Zib",
                              "IceCreamEndPointPivot": "#View{0}/IceCream", "PassColorSpinePosPivot": "#View{0}/PassColor",
                              "PassColorCardPivot": "#View{0}/PassCards", "BossSkillPivot": "#View{0}/Boss",
                              "InteractiveSendPivot": "#View{0}/Send", "InteractiveReceivePivot": "#View{0}/Receive"}}],
             "children": [{{"name": "HeadFx", "rect": {{}}}},
                          {{"name": "HeadAnim", "rect": {{}}, "components": [{{"type": "Animation",
                            "playAutomatically": false, "clip": {{"name": "Nod", "length": 5}}}}]}},
                          {{"name": "CountDown", "rect": {{}}}}, {{"name": "Zib", "rect": {{}}}},
                          {{"name": "IceCream", "rect": {{}}}}, {{"name": "PassColor", "rect": {{}}}},
                          {{"name": "PassCards", "rect": {{}}}}, {{"name": "Boss", "rect": {{}}}},
                          {{"name": "Send", "rect": {{"anchoredPosition": [0, 60]}}}},
                          {{"name": "Receive", "rect": {{"anchoredPosition": [0, -60]}}}},
                          {{"name": "Catch", "rect": {{"anchoredPosition": [0, 360]}}}}]}})",
        seat, place, turn, faceUp ? "false" : "true", faceUp ? "true" : "false", faceUp ? 1 : 0.6,
        faceUp ? "false" : "true", kFlightSettings);
}

std::string TableTemplate() {
    // Seats run from the bottom to the right, the top and the left. Each is turned so that its
    // upward direction points to the middle of the table: seat 2, on the right, is turned by 90
    // degrees, which makes its up point left. The scene's control points and the script in
    // OpenTable count on these four numbers.
    std::string seats = Seat(1, "[0, -620]", 0, true) + "," + Seat(2, "[420, 80]", 90, false) + "," +
                        Seat(3, "[0, 760]", 180, false) + "," + Seat(4, "[-420, 80]", -90, false);
    // The effect player's timelines bind their references under the table.
    std::string hosts;
    // Each name is the end of a "#Hosts/..." reference in the CardEffect settings below, so the
    // two lists must agree. BindRoot "#" is the root of the table, not the host.
    for (const char* host : {"Discard", "AddCard", "ChangeColor", "ChooseColor", "Zib", "Finish", "Buff", "Boss"}) {
        hosts += kiln::Format(
            R"({0}{{"name": "{1}", "components": [{{"type": "PlayableDirectorListener", "BindRoot": "#"}}]}})",
            hosts.empty() ? "" : ",", host);
    }
    // The diving course's piles, each with its anchor and clown marker.
    std::string piles;
    for (int pile = 1; pile <= 4; ++pile) {
        // The piles are 120 apart and centred on the table: -180, -60, 60 and 180.
        piles += kiln::Format(
            R"({0}{{"name": "Pile{1}", "rect": {{"anchoredPosition": [{2}, 60]}}, "children": [
                   {{"name": "Anchor", "rect": {{}}}},
                   {{"name": "Clown", "rect": {{}}, "children": [{{"name": "Text", "rect": {{}},
                     "components": [{{"type": "Text"}}]}}]}}]}})",
            pile == 1 ? "" : ",", pile, -300 + 120 * pile);
    }
    // The placeholders do not appear in order: 0 is the card, 1 the seats, 2 the hosts and 3 the
    // piles. The card is renamed by its whole "name" entry, because replacing the bare word would
    // also change the component type "Card"; then "#~" becomes "#CardTemplate", so its references
    // resolve from the table's root. Most effects share Play.asset, a timeline without tracks.
    // Missing.asset, used for drawn and normal added cards, is in no list of files here, so those
    // two paths lead to nothing. Paths and object names must match the entries of Files and the
    // children further down.
    return kiln::Format(
        R"({{"name": "Table", "rect": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            "components": [{{"type": "CardTableMgr", "CardTemplate": "#CardTemplate:Card", "CardObjPoolNode": "#Pool",
              "_autoRecycleCardInst": true, "CardPipe": "#Pile", "CardPipePivot": "#PilePivot",
              "CardPipeAnchor": "#Pile/Anchor", "CardPipeTrapStackCt": "#Pile/Traps", "DrawColorPivot": "#DrawColor",
              "DiscardPivot": "#Discard", "DiscardAllPivot": "#DiscardAll", "DiscardFlyPivot": "#DiscardFly",
              "MidBuffBackPivot": "#MidBack", "MidBuffForwardPivot": "#MidForward",
              "PlayCardEffectPivot": "#PlayEffects", "BgAnimation": "#Felt:Animation",
              "SelfCardCtrlPivot": "#SelfCtrl", "SelfCardCtrlBtnLeft": "#SelfCtrl/Left",
              "SelfCardCtrlBtnRight": "#SelfCtrl/Right", "CardSortMap": [{{"key": 13, "Value": 600}}],
              "InteractiveControlPivot": "#Interactive",
              "PassColorPivot": "#PassColor", "PassColorAnim": "#PassColor:Animation",
              "PassColorSpineGo": "#PassColor/Spine",
              "backAnimInfo": {{"upTime": 0.2, "downTime": 0.1, "animTime": 0.1, "nextStep": 0.05,
                               "gatherWait": 0.1, "offestY": 20}}}},
             {{"type": "CardEffect",
              "EffectRefMap": {{"110": {{"DiscardTimelinePath": "Assets/Res/Fx/Table/Play.asset"}},
                               "111": {{"DiscardTimelinePath": "Assets/Res/Fx/Table/Play.asset"}},
                               "1": {{"ChooseColorTimelinePath": "Assets/Res/Fx/Table/Play.asset"}}}},
              "BuffEffMap": {{"Devour": {{"PlayCardDuration": 0.3, "StartTimelinePath": "Assets/Res/Fx/Table/Play.asset",
                                        "EndTimeLinePath": "Assets/Res/Fx/Table/Play.asset"}}}},
              "AddCardEffectPath_ClownCard": "Assets/Res/Fx/Table/Play.asset",
              "AddCardEffectPath_DrawCard": "Assets/Res/Fx/Table/Missing.asset",
              "AddCardEffectPath_Normal": "Assets/Res/Fx/Table/Missing.asset",
              "AddCardEffectPath_Prop": "Assets/Res/Fx/Table/Play.asset",
              "ChangeColorEffectPath": "Assets/Res/Fx/Table/Play.asset",
              "DeclareZibEffectPath": ["", "Assets/Res/Fx/Table/Play.asset", "", ""],
              "FinishEffectPath": "Assets/Res/Fx/Table/Play.asset",
              "ChangeCardEffectPath": "Assets/Res/Fx/Table/Play.asset",
              "ScoutCardChooseDoneEffectPath": "Assets/Res/Fx/Table/Play.asset",
              "DiscardTimelineObject": "#Hosts/Discard", "ForceAddCardTimelineObject": "#Hosts/AddCard",
              "ChangeColorTimelineObject": "#Hosts/ChangeColor", "ChooseColorTimelineObject": "#Hosts/ChooseColor",
              "ZibStateTimelineObject": "#Hosts/Zib", "FinishEffectTimelineObject": "#Hosts/Finish",
              "BuffEffTimeLineObject": "#Hosts/Buff", "BossSkillEffTimelineObject": "#Hosts/Boss",
              "DirectArrow": "#Arrow", "TriangleFxPivot": "#Triangle",
              "TriangleFxPath": ["Assets/Res/Fx/Table/Triangle1.prefab", "Assets/Res/Fx/Table/Triangle2.prefab",
                                 "Assets/Res/Fx/Table/Triangle3.prefab", "Assets/Res/Fx/Table/Triangle4.prefab"],
              "PlayerHeadFxPivots": ["#View1/HeadFx", "#View2/HeadFx", "#View3/HeadFx", "#View4/HeadFx"],
              "PlayerHeadAnimPivots": ["#View1/HeadAnim", "#View2/HeadAnim", "#View3/HeadAnim", "#View4/HeadAnim"]}}],
            "children": [
              {{"name": "Felt", "rect": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
               "components": [{{"type": "Image", "color": "#1E5E3A", "raycastTarget": false}},
                              {{"type": "Animation", "clips": [{{"name": "ShockEffect_BgLayer02", "length": 0.3}}]}}]}},
              {{"name": "Pool", "active": false, "rect": {{}}}},
              {{"name": "PilePivot", "rect": {{}}}},
              {{"name": "Pile", "rect": {{"anchoredPosition": [-140, 60], "sizeDelta": [120, 190]}},
               "components": [{{"type": "Image", "color": "#2B3A67", "raycastTarget": false}}],
               "children": [{{"name": "Anchor", "rect": {{"sizeDelta": [120, 190]}}}}, {{"name": "Traps", "rect": {{}}}}]}},
              {{"name": "Discard", "rect": {{"anchoredPosition": [140, 60], "sizeDelta": [148, 235]}}}},
              {{"name": "DiscardAll", "rect": {{}}}}, {{"name": "DiscardFly", "rect": {{"anchoredPosition": [140, 60]}}}},
              {{"name": "PassColor", "rect": {{}},
               "components": [{{"type": "Animation", "clips": [{{"name": "DrawCardPivot_Defult", "length": 0.1}},
                   {{"name": "DrawCardPivot_Move", "length": 0.3}}, {{"name": "DrawCardPivot_Move02", "length": 0.3}}]}}],
               "children": [{{"name": "Spine", "rect": {{}}}}]}},
              {{"name": "DrawColor", "rect": {{"sizeDelta": [600, 235]}}}},
              {{"name": "MidBack", "rect": {{}}}}, {{"name": "MidForward", "rect": {{}}}},
              {{"name": "PlayEffects", "rect": {{}}}},
              {{"name": "Hosts", "children": [{2}]}},
              {{"name": "Arrow", "rect": {{}}, "components": [{{"type": "Animator", "controller": {{"parameters": [
                 ["Direction", "Bool"], ["Color", "Int"]], "layers": [{{"states": [{{"name": "Idle"}}]}}]}}}}]}},
              {{"name": "ChooseColorFx", "rect": {{}}, "children": [{{"name": "Chooser", "rect": {{}},
                 "components": [{{"type": "Animator", "controller": {{"parameters": [["SelectedColor", "Int"],
                   ["ChooseColor", "Trigger"], ["TimeoutTip", "Trigger"]], "layers": [{{"states": [{{"name": "Idle"}}]}}]}}}}]}}]}},
              {{"name": "Triangle", "rect": {{}}}},
              {{"name": "Dive", "rect": {{}}, "children": [{3}]}},
              {{"name": "Interactive", "rect": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
               "children": [{{"name": "InteractiveControlPoint13", "rect": {{"anchoredPosition": [400, 70]}}}},
                            {{"name": "InteractiveControlPoint24", "rect": {{"anchoredPosition": [0, 500]}}}}]}},
              {{"name": "SelfCtrl", "active": false, "rect": {{"anchoredPosition": [0, -440]}},
               "children": [{{"name": "Left", "rect": {{"anchoredPosition": [-300, 0]}}}},
                            {{"name": "Right", "rect": {{"anchoredPosition": [300, 0]}}}}]}},
              {0},
              {1}]}})",
        kiln::ReplaceAll(kiln::ReplaceAll(kCard, R"("name": "Card",)", R"("name": "CardTemplate",)"), "#~",
                         "#CardTemplate"),
        seats, hosts, piles);
}

/// An effect: a tinted rectangle, with an animator on its first child for those that the card drives.
std::string Effect(std::string_view colour, std::string_view extra = "") {
    // `extra` is pasted straight after the image in the component list, so it must be empty or
    // begin with a comma, as in `, {"type": "SizeFit"}`. The rectangle stretches over its parent,
    // and the image ignores raycasts so that an effect on top of a card does not swallow clicks
    // meant for the card.
    return kiln::Format(
        R"({{"rect": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            "components": [{{"type": "Image", "color": "{0}", "raycastTarget": false}} {1}],
            "children": [{{"name": "Anim", "rect": {{}}, "components": [{{"type": "Animator",
              "controller": {{"parameters": [["Open", "Bool"], ["Loop", "Bool"], ["Hit", "Trigger"]],
                             "layers": [{{"states": [{{"name": "Idle"}}]}}]}}}}]}}]}})",
        colour, extra);
}

// A timeline that can be loaded and played but has no tracks, so playing it changes nothing on the
// table by itself. It stands behind Play.asset, which many effects share.
constexpr char kEmptyTimeline[] =
    R"({"type": "TimelineScriptObject", "m_WrapMode": "Hold", "m_Playable": {"tracks": []}})";

/// The colours of the backgrounds: none, red, yellow, green, blue, jellyfish.
constexpr kiln::Color32 kColours[] = {{90, 90, 90, 255},  {214, 48, 49, 255}, {240, 196, 25, 255},
                                      {39, 174, 96, 255}, {41, 98, 214, 255}, {142, 68, 173, 255}};

}  // namespace

ContentFiles Table::Files() {
    // Paths here are repeated in the templates above, and the two have to change together. Prefabs
    // that need more than a tinted rectangle are written out, mostly for a named child, clip or
    // animator parameter; the others come from Effect. SlowHeart differs from Heart by its curve,
    // which stays at 0 until 0.9 and rises to 1 only in the last tenth. The two prefabs under Late
    // are the same effects as their namesakes one folder up.
    ContentFiles files{
        {kTablePath, TableTemplate()},
        {"Assets/Res/Gameplay/CardResConfigData.asset",
         R"({"type": "CardResConfigData", "CardResConfigDataDicRef": {
             "card_function_mirrorcard.png": {"CardResList": ["Atlas_CardFront_0"]},
             "card_front_bg_black.png": {"CardResList": ["Atlas_CardFront_Sea"]}}})"},
        {"Assets/Res/UI/Texture/CardBack/Material/CardHighlightTip_Me.mat", R"({"shaderName": "UI/Default"})"},
        {"Assets/Res/UI/Texture/CardBack/Material/CardHighlightTip_Other.mat", R"({"shaderName": "UI/Default"})"},
        {"Assets/Res/Fx/Card/Mirror.prefab", Effect("#FFFFFF40")},
        {"Assets/Res/Fx/Card/Devour.prefab", Effect("#FF000060", R"(, {"type": "SizeFit"})")},
        {"Assets/Res/Fx/Card/Chain.prefab", Effect("#00FFFF60", R"(, {"type": "SizeFit"})")},
        {"Assets/Res/Fx/Card/Lucky.prefab", Effect("#FFD700")},
        {"Assets/Res/Fx/Card/IceCream.prefab", Effect("#FFC0CB80", R"(, {"type": "SizeFit"})")},
        {"Assets/Res/Fx/Card/Late/IceCream.prefab", Effect("#FFC0CB80", R"(, {"type": "SizeFit"})")},
        {"Assets/Res/Fx/Card/Late/Lucky.prefab", Effect("#FFD700")},
        {"Assets/Res/Fx/Card/Marker.prefab", Effect("#FFFFFF")},
        {"Assets/Res/Fx/Card/Jellyfish.prefab",
         R"({"rect": {}, "components": [{"type": "Animation", "clips": [{"name": "JellyFish_Fx", "length": 0.1}]}],
             "children": [{"name": "Body", "rect": {}, "children": [{"name": "Image", "rect": {},
                                                    "components": [{"type": "Image", "raycastTarget": false}]}]}]})"},
        {"Assets/Res/Fx/Table/Play.asset", kEmptyTimeline},
        {"Assets/Res/Fx/Table/Heart.prefab",
         R"({"rect": {"sizeDelta": [40, 40]}, "components": [{"type": "Image", "color": "#FF3366"}, {"type": "BezierMove"}]})"},
        {"Assets/Res/Fx/Table/SlowHeart.prefab",
         R"({"rect": {"sizeDelta": [40, 40]}, "components": [{"type": "Image"}, {"type": "BezierMove"},
             {"type": "TwynnCurveEntity", "curves": [[[0, 0, 0, 0], [0.9, 0, 0, 0], [1, 1, 0, 0]]]}]})"},
        {"Assets/Res/Fx/Table/HeartHit.prefab",
         R"({"rect": {"sizeDelta": [80, 80]}, "components": [{"type": "Image"}]})"},
        {"Assets/Res/Fx/Table/Glow.prefab",
         R"({"rect": {"sizeDelta": [60, 60]},
             "components": [{"type": "Image", "color": "#FFFF0080", "raycastTarget": false},
                            {"type": "GameEffRecover", "resPath": "Assets/Res/Fx/Table/Glow.prefab",
                             "pos": [5, 6, 0], "euler": [0, 0, 30], "scal": [2, 2, 1], "animObj": "#Anim",
                             "animTyp": "animator", "animName": "Shine", "framEffIdParam": "PlayEffectFrame_EffectIns"}],
             "children": [{"name": "Anim", "rect": {}, "components": [{"type": "Animator", "controller":
               {"layers": [{"states": [{"name": "Idle"}, {"name": "Shine"}]}]}}]}]})"},
        {"Assets/Res/Fx/Seat/CountDown.prefab", Effect("#FFFFFF")},
        {"Assets/Res/Fx/Seat/Score.prefab",
         R"({"rect": {}, "children": [{"name": "Glow", "rect": {}},
                                      {"name": "Number", "rect": {"sizeDelta": [200, 60]},
                                       "components": [{"type": "UIText", "fontSize": 40}]}],
             "components": [{"type": "EffectAutoDestroy", "duration": 3}]})"},
        {"Assets/Res/UI/Prefab/Fx/MirrorCard/Prefab/MirrorCard_CenterHint.prefab", Effect("#FFFFFF80")},
        {"Assets/Res/Fx/Table/IceCreamSkip.prefab",
         R"({"rect": {"sizeDelta": [40, 40]}, "components": [{"type": "BezierMove"}],
             "children": [{"name": "Anim", "rect": {}, "components": [{"type": "Animator", "controller":
               {"parameters": [["SkipSiteID", "Int"], ["Skip", "Trigger"]], "layers": [{"states": [{"name": "Idle"}]}]}}]}]})"},
        {"Assets/Res/Fx/ZibPlay/Common/Prefab/Card_FeedBack.prefab", Effect("#FFFFFF80")},
        {"Assets/Res/Fx/Card/Coins.prefab", Effect("#FFD700", R"(, {"type": "EffectAutoDestroy", "duration": 1})")},
        {"Assets/Res/Fx/Card/CoinText.prefab",
         R"({"rect": {}, "components": [{"type": "EffectAutoDestroy", "duration": 1}],
             "children": [{"name": "Label", "rect": {"sizeDelta": [200, 40]},
                           "components": [{"type": "Text", "fontSize": 24}, {"type": "UIText"}]}]})"},
        {"Assets/Res/Fx/Spine/Boss/JiJuXie/FeiPai/FeiPai.prefab", Effect("#C0392B")},
        {"Assets/Res/Fx/CheckMark/Prefab/CheckMark.prefab",
         R"({"rect": {}, "children": [{"name": "Mark", "rect": {}, "components": [{"type": "Animation", "clips": [
             {"name": "CheckMark_In", "length": 0.2}, {"name": "CheckMark_Out", "length": 0.2}]}]}]})"},
        {"Assets/Res/Fx/Seat/Zib.prefab", Effect("#FF8800")},
        {"Assets/Res/Fx/Seat/Challenged.prefab",
         R"({"children": [{"name": "Pivot", "components": [{"type": "Animator", "controller":
             {"parameters": [["Win", "Trigger"]], "layers": [{"states": [{"name": "Idle"}]}]}}]}]})"},
    };
    // The crab's timelines, told apart by their lengths: 1, 2 and 3 s.
    int length = 0;
    for (const char* skill : {"CrapSkill2_ShouJi", "CrapSkill2_Hui", "CrapSkill2_Xiaomifeng"}) {
        // With no tracks to take a length from, each timeline states its duration. The counter is
        // raised before use, so the first skill gets 1 second and the third 3.
        files[kiln::Format("Assets/Res/Timeline/ZibPlay/BossSkill/{0}.asset", skill)] = kiln::Format(
            R"({{"type": "TimelineScriptObject", "m_WrapMode": "Hold", "m_Playable": {{"duration": {0}, "tracks": []}}}})",
            ++length);
    }
    // The four Jelly materials are what the "{0}" in the card's JellyCardMat paths can stand for.
    // The dandelion prefabs have a literal 0 before the number, giving Player01 to Player04, and
    // carry a component that ends them after 1 second.
    for (int variant = 1; variant <= 4; ++variant) {
        files[kiln::Format("Assets/Res/Fx/Card/Jelly{0}.mat", variant)] = R"({"shaderName": "UI/Default"})";
        files[kiln::Format("Assets/Res/Fx/ZibPlay/Dandelion_Effects/prefab/PuGongYin_Player0{0}.prefab", variant)] =
            Effect("#00FFFF", R"(, {"type": "EffectAutoDestroy", "duration": 1})");
    }
    const std::string folder = CardResConfigData::CARD_RES_DEFAULT_PATH.data();
    const auto add = [&](const std::string& name, kiln::Color32 colour, int width, int height) {
        // An empty name means that the card has no such picture and is skipped; otherwise the bare
        // folder would become an entry. `try_emplace` keeps the first picture under a name, so
        // when several codes lead to the same file, the colour given by the earliest code stays.
        // Names are lowered, so files are found under lower-case paths only.
        if (!name.empty()) files.try_emplace(folder + kiln::ToLower(name), Content::Picture(colour, width, height));
    };
    // Wilds are the plain numbers 1 to 13. Coloured cards are the colour times 100 plus the face,
    // from 101 to 519: five colours of 14 faces make 70, and 83 codes in all. Faces 5 to 9 are not
    // among them, so a test that deals one gets no picture of its own from this loop.
    std::vector<int> codes;
    for (int wild = 1; wild <= 13; ++wild) codes.push_back(wild);
    for (int colour = 1; colour <= 5; ++colour) {
        for (int face : {1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) codes.push_back(colour * 100 + face);
    }
    for (const int code : codes) {
        // Declared inside the loop so that they start empty for each code. A name that a helper
        // does not fill in then stays empty and is skipped by `add`, instead of carrying over from
        // the previous card.
        std::string function, background, small, big;
        // The names come from the game's own helper, so the pictures listed here follow its naming
        // without a second copy of the rules.
        CardResHelper::GetCardFrontRes(code, function, background);
        CardResHelper::GetCardCornerRes(code, false, small);
        CardResHelper::GetCardCornerRes(code, true, big);
        // Wilds give 0 and the others 1 to 5, all within kColours. For 214 this is 2, so the
        // background is yellow.
        const int colour = code / 100;
        // Wilds get a dark background of their own and do not use the table's grey first entry.
        add(background, code <= 13 ? kiln::Color32{30, 30, 30, 255} : kColours[colour], 8, 8);
        // The last digit sets a grey from 150 to 240, which fits in a byte. Code 214 gives 150 + 4
        // * 10 = 190, and so does 204, so the shade alone does not tell every face apart.
        const auto shade = static_cast<uint8_t>(150 + (code % 10) * 10);
        add(function, {shade, shade, shade, 255}, 8, 8);
        // Both corner sizes are plain white and smaller than the other pictures. They are found by
        // name, so a test can check which one a card shows although they look the same.
        add(small, {255, 255, 255, 255}, 4, 4);
        add(big, {255, 255, 255, 255}, 4, 4);
    }
    // Listed for another style alone, so the common folder has it.
    files[std::string(CardResConfigData::CARD_FRONT_DEFAULT_COMMON_PATH) + "card_front_bg_black.png"] =
        Content::Picture({30, 30, 30, 255}, 8, 8);
    // The two backs match the names 'card_back' and 'card_back_other' that the scripts pass to
    // SetCourseViewInfo. They differ only in red, 32 against 99, which is enough to tell them
    // apart in a rendered picture.
    files[folder + "card_back.png"] = Content::Picture({32, 44, 99, 255}, 8, 8);
    files[folder + "card_back_other.png"] = Content::Picture({99, 44, 99, 255}, 8, 8);
    // Both paths must be present in `files` as well. A test chooses between ordinary and late
    // loading by naming an effect with or without the Late folder, and Deal ends with FinishLoads
    // so that nothing is left pending after it.
    return Content::LoadingLate(files,
                                {"Assets/Res/Fx/Card/Late/IceCream.prefab", "Assets/Res/Fx/Card/Late/Lucky.prefab"});
}

void Table::OpenTable() {
    // Booting comes first, because the components of the table look for assets from the moment
    // they are shown.
    content.Boot(Files());
    // The script below reaches the seats through `window`, so the table has to be shown before it
    // runs.
    tableObject = Show(TableTemplate());
    // The course's view is set before the seats register, so that it is known by the time they
    // hold cards. Each seat's hand and view are kept in `hands` and `views` by seat number,
    // starting at 1. The gateway is registered after that, so queries made during the set-up are
    // not in `asked`. It notes a query as "name:arguments", nil arguments included, and answers
    // from `answers`: a function is called with the arguments, another value is returned as it is,
    // and a name without an entry gives nil. Asked returns the notes and clears them.
    Lua(R"(
        mgr = CardTableMgr.Instance
        mgr:SetCourseViewInfo('CardFront_0', 'card_back', 'card_back_other', 1, false, false)
        hands, views = {}, {}
        for seat = 1, 4 do
            hands[seat] = window.transform:Find('Seat' .. seat):GetComponent(PlayerTable)
            hands[seat]:RegistPlayerTab(seat)
            views[seat] = window.transform:Find('View' .. seat):GetComponent(PlayerView)
            views[seat]:RegistPlayerview(seat)
        end

        local lastId = 0
        FXEffectManager.Instance:SetGetInstanceIdFunc(function() lastId = lastId + 1 return lastId end)

        answers, asked = {}, {}
        CardTableMgr.RegistLuaGameplayInterface(function(name, ...)
            local words = table.pack(name, ...)
            for i = 1, words.n do words[i] = tostring(words[i]) end
            asked[#asked + 1] = table.concat(words, ':')
            local answer = answers[name]
            if type(answer) == 'function' then return answer(...) end
            return answer
        end)
        function Asked()
            local all = table.concat(asked, ' ')
            asked = {}
            return all
        end
        function Card(type, uid, seat, buffs) return CardInfo(type, buffs or {}, uid, seat) end
    )");
}

void Table::Deal(int seat, const std::vector<int>& types, int firstUid) {
    // The list is handed over as a global because the script is built as text, where only the seat
    // and the first uid are filled in. Each deal overwrites it.
    SetGlobal("dealt", kiln::Table::NewList(std::vector<kiln::Value>(types.begin(), types.end())));
    // Lua counts from 1, hence the - 1: two types dealt with a first uid of 10 become cards 10 and
    // 11. Deals to several seats need ranges that do not overlap if the uids are to stay distinct.
    // An empty list spawns nothing, and the steps below still run.
    Lua(kiln::Format(R"(
        local hand = hands[{0}]
        for i, type in ipairs(dealt) do hand:SpawnCard(Card(type, {1} + i - 1, {0}), true, true) end)",
                     seat, firstUid));
    // The seat is found by its number, which works only after OpenTable has registered it. The
    // cards are arranged once the whole hand has been spawned, so that the layout takes in all of
    // them.
    PlayerTable::GetPlayerTabBySiteId(seat)->InitArrangeCards(0);
    // Pending loads are completed before the step, so that it already sees the cards with their
    // assets in place.
    content.FinishLoads();
    Step();
    // The result is dropped on purpose: this empties the notes, so that a test's first Asked
    // reports only what came after the deal.
    Lua("Asked()");
}

}  // namespace zib::test
