/*
 * Builds a Storm board from JSON templates and Lua scripts, and lets a test start a game on it and
 * tap its cards. The helpers assemble the template text, which OpenStorm spawns once the content
 * from Files has booted. The scripts run after that, because they look up the board's manager.
 * StartGame and Tap both need an open board. The board's queries and the timelines it plays are
 * noted in two Lua lists; reading either through StormAsked or Played also empties it.
 */
#include "support/table/storm.h"

#include "platform/base/files.h"
#include "platform/scene/transform.h"
#include "platform/toolkit/canvas/canvas.h"
#include "support/sound/wave.h"
#include "support/table/table.h"
#include "table/storm/storm_card.h"
#include "table/storm/storm_card_mgr.h"

namespace zib::test {
namespace {

using namespace kiln;

// The raycaster is what lets a tap reach a card: cards carry a BoxCollider2D, while their images
// have raycastTarget off. An orthographic size is half the view's height, so 19.2 world units show
// the 1920 units of the canvas. This text does not go through Format, so its braces are single.
constexpr std::string_view kCamera = R"({"name": "StormCamera", "transform": {"localPosition": [0, 0, -100]},
    "components": [{"type": "Camera", "orthographicSize": 9.6, "backgroundColor": "#10162A"},
                   {"type": "Physics2DRaycaster"}]})";

/// A trigger line across the board, from `low` to `high`, which taps pass through.
std::string Line(std::string_view name, std::string_view kind, float low, float high) {
    // The object sits midway between the two edges and is as tall as their distance, so `low` must
    // be the smaller. For 300 and 520 that is y = 410 and a height of 220. Doubled braces are
    // literal ones here and in the other templates that go through Format.
    return Format(
        R"({{"name": "{0}", "layer": "Ignore Raycast", "rect": {{"anchoredPosition": [0, {1}], "sizeDelta": [1080, {2}]}},
                      "components": [{{"type": "BoxCollider2D", "size": [1080, {2}], "isTrigger": true}},
                                     {{"type": "{3}"}}]}})",
        name, (low + high) / 2, high - low, kind);
}

// The top card and the card template both take their animator from here, so a trigger added to or
// dropped from the list changes both. The controller has a single state, named by `kind`, and no
// transitions.
std::string Triggers(std::string_view kind) {
    std::string list;
    for (const char* name : {"MistakeFeedBack", "Idle", "Hint", "RotateMove", "RotateMove02", "SkillRotate01",
                             "SkillRotate02", "SkillHide", "Change"}) {
        // The separator goes before each entry but the first, as JSON allows no trailing comma.
        list += Format(R"({0}["{1}", "Trigger"])", list.empty() ? "" : ", ", name);
    }
    return Format(
        R"({{"type": "Animator", "controller": {{"parameters": [{0}], "layers": [{{"states": [{{"name": "{1}"}}]}}]}}}})",
        list, kind);
}

std::string Face(std::string_view name, std::string_view size) {
    // `size` is pasted in without quotes, so it has to be JSON array text such as "[180, 250]".
    // The names Func and Corner are part of reference paths like "#TopCard/Front/Func:Image", so
    // renaming them here breaks those. Corner hangs from the top left: on a face of 180 by 250 its
    // centre lies at (-62, 93) from the middle.
    return Format(
        R"({{"name": "{0}", "rect": {{"sizeDelta": {1}}}, "components": [{{"type": "Image", "raycastTarget": false}}],
        "children": [
          {{"name": "Func", "rect": {{"sizeDelta": [110, 140]}}, "components": [{{"type": "Image", "raycastTarget": false}}]}},
          {{"name": "Corner", "rect": {{"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [28, -32], "sizeDelta": [34, 42]}},
           "components": [{{"type": "Image", "raycastTarget": false}}]}}]}})",
        name, size);
}

std::string StormTemplate() {
    // Placeholders 0 to 3 are the trigger lines, 4 and 5 the top card's face and animator, 6 and 7
    // the card template's animator and face; a new argument in between shifts the later numbers.
    // The Warning image, centred at 410 and 220 high, covers the same 300 to 520 as WarningLine,
    // so change both together. The header's lower edge is at 800 - 160 = 640, just above the lose
    // line. Asset paths named here must agree with those that Files lists.
    return Format(
        R"({{"name": "Storm", "layer": "UI", "rect": {{}},
            "components": [{{"type": "Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 50}},
              {{"type": "StormCardMgr", "CardPefab": "#CardTemplate:StormCard", "CardParentTrans": "#Board",
               "StartPosTrans": "#Board/Start", "BottomPanelTrans": "#BottomPanel",
               "FirstCardFront": "#TopCard/Front:Image", "FirstCardFunc": "#TopCard/Front/Func:Image",
               "FirstCardCornel": "#TopCard/Front/Corner:Image", "TopCardAnim": "#TopCard:Animator",
               "TopTitlePanelTrans": "#TopTitle", "TopCardEffectPath": "Assets/Res/Fx/Storm/TopCard.prefab",
               "TopCardFxGo": "#TopCardFx", "ComboAnim": "#Combo:Animation", "ComboGo": "#Combo",
               "ComboTxt": "#Combo/Count:Text", "ComboImg": "#Combo/Badge:Image", "RainAndFlashFx": "#RainAndFlash",
               "MiddleDiscardAllTrans": "#Middle", "PropDiscardAllTrans": "#Bottom", "WarningPanel": "#Warning",
               "StormLine": "#LineTemplate:StormLine", "StormLineOffsetY": 120, "ClickIntervalTime": 4000,
               "StormProgressBar": "#Progress:UGUISlicedProgressBar"}},
              {{"type": "StormEffect", "EffectRefMap": {{"6": "Assets/Res/Storm/Discard.asset"}},
               "WinGameTimeline": "Assets/Res/Storm/Win.asset", "LoseGameTimeline": "Assets/Res/Storm/Lose.asset",
               "StartGameTimeline": "Assets/Res/Storm/Start.asset",
               "PropEndGameTimeline": "Assets/Res/Storm/PropEnd.asset", "EndGameTimelineGo": "#Hosts/End",
               "StartGameTimelineGo": "#Hosts/Start", "ClickCardFXGo": "#Hosts/Click",
               "BigFlashFXGo": "#Hosts/BigFlash", "RainAndFlashFXGo": "#Hosts/RainAndFlash",
               "RainbowFXGo": "#Hosts/Rainbow"}},
              {{"type": "StormAudio", "ClickAudioList": ["Assets/Res/Sound/Storm/Click1.wav",
                 "Assets/Res/Sound/Storm/Click2.wav", "Assets/Res/Sound/Storm/Click3.wav"],
               "ClickFailAudioPath": "Assets/Res/Sound/Storm/Fail.wav"}}],
            "children": [
              {{"name": "Sky", "rect": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
               "components": [{{"type": "Image", "color": "#1B2A4E", "raycastTarget": false}}]}},
              {{"name": "Board", "rect": {{}}, "children": [{{"name": "Start", "rect": {{"anchoredPosition": [-398, -1100]}}}}]}},
              {0}, {1}, {2}, {3},
              {{"name": "Warning", "active": false, "rect": {{"anchoredPosition": [0, 410], "sizeDelta": [1080, 220]}},
               "components": [{{"type": "Image", "color": "#FF303040", "raycastTarget": false}}]}},
              {{"name": "Header", "rect": {{"anchoredPosition": [0, 800], "sizeDelta": [1080, 320]}},
               "components": [{{"type": "Image", "color": "#0B1020", "raycastTarget": false}}]}},
              {{"name": "TopCard", "rect": {{"anchoredPosition": [0, 790], "sizeDelta": [180, 250]}},
               "components": [{5}], "children": [{4}]}},
              {{"name": "TopCardFx", "active": false, "rect": {{"anchoredPosition": [0, 790], "sizeDelta": [220, 290]}}}},
              {{"name": "Progress", "rect": {{"anchoredPosition": [-300, 920], "sizeDelta": [400, 16]}},
               "components": [{{"type": "UGUISlicedProgressBar", "progressBar": "#Progress/Bar:Image", "mMaxWidth": 400}}],
               "children": [{{"name": "Bar", "rect": {{"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                                    "anchoredPosition": [-200, 0], "sizeDelta": [0, 16]}},
                             "components": [{{"type": "Image", "color": "#F2C230", "raycastTarget": false}}]}}]}},
              {{"name": "Combo", "rect": {{"anchoredPosition": [300, 790], "sizeDelta": [200, 120]}},
               "components": [{{"type": "Animation", "clips": [{{"name": "StreakTxt_Di", "length": 0.4}},
                 {{"name": "StreakTxt_Zhong", "length": 0.4}}, {{"name": "StreakTxt_Gao", "length": 0.4}}]}}],
               "children": [{{"name": "Badge", "rect": {{"sizeDelta": [120, 120]}},
                             "components": [{{"type": "Image", "color": "#7A3CFF", "raycastTarget": false}}]}},
                            {{"name": "Count", "rect": {{"sizeDelta": [200, 100]}},
                             "components": [{{"type": "Text", "fontSize": 64, "alignment": "MiddleCenter",
                                              "raycastTarget": false}}]}}]}},
              {{"name": "TopTitle", "rect": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}}},
              {{"name": "Middle", "rect": {{}}}},
              {{"name": "Bottom", "rect": {{"anchoredPosition": [0, -1300]}}}},
              {{"name": "BottomPanel", "active": false, "rect": {{}}}},
              {{"name": "RainAndFlash", "active": false, "rect": {{}}}},
              {{"name": "Hosts", "rect": {{}}, "children": [{{"name": "End"}}, {{"name": "Start"}}, {{"name": "Click"}},
                                                        {{"name": "BigFlash"}}, {{"name": "RainAndFlash"}},
                                                        {{"name": "Rainbow"}}]}},
              {{"name": "CardTemplate", "active": false, "rect": {{"sizeDelta": [180, 250]}},
               "components": [{{"type": "BoxCollider2D", "size": [180, 250]}},
                 {{"type": "Button", "transition": "None", "onClick": [{{"target": "#CardTemplate:StormCard", "method": "OnClick"}}]}},
                 {6},
                 {{"type": "StormCard", "FrontImg": "#CardTemplate/Front:Image", "FuncImg": "#CardTemplate/Front/Func:Image",
                  "CornerImg": "#CardTemplate/Front/Corner:Image", "CardAnimator": "#CardTemplate:Animator"}}],
               "children": [{7}]}},
              {{"name": "LineTemplate", "active": false, "rect": {{"sizeDelta": [1000, 70]}},
               "components": [{{"type": "BoxCollider2D", "size": [1000, 70]}},
                 {{"type": "Animation", "clips": [{{"name": "Enter", "length": 0.3}}]}},
                 {{"type": "StormLine", "TipsText": "#LineTemplate/Caption:UIText", "TipsAnim": "#LineTemplate:Animation",
                  "EnterAnimName": "Enter"}}],
               "children": [{{"name": "Band", "rect": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                             "components": [{{"type": "Image", "color": "#F2C23060", "raycastTarget": false}}]}},
                            {{"name": "Caption", "rect": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                             "components": [{{"type": "UIText", "fontSize": 40, "alignment": "MiddleCenter",
                                              "color": "#FFFFFF", "raycastTarget": false}}]}}]}}]}})",
        Line("ShowLine", "StormShowLineTrigger", Storm::kShowLine - 2, Storm::kShowLine + 2),
        Line("GuideLine", "StormGuideLineTrigger", -562, -558),
        Line("WarningLine", "StormWarningLineTrigger", 300, 520),
        Line("LoseLine", "StormLoseLineTrigger", Storm::kLoseLine - 2, Storm::kLoseLine + 2),
        Face("Front", "[180, 250]"), Triggers("Idle"), Triggers("Idle"), Face("Front", "[180, 250]"));
}

/// A timeline that tells the scripts' table gateway its name as it plays.
std::string Telling(std::string_view name) {
    // The only clip calls the Lua interface "Storm" plus the name, so "Win" arrives at the gateway
    // in kScripts as "StormWin" and is noted there as "Win". That gateway is the one registered
    // with CardTableMgr; the board's own queries go to StormCardMgr's.
    return Format(R"({{"type": "TimelineScriptObject", "m_WrapMode": "None", "m_Playable": {{"tracks": [
        {{"type": "GameplayTrack", "name": "Steps", "clips": [[0, 0.1, {{"type": "ComCallLuaInterfaceFrameAsset",
          "LuaInterfaceName": "Storm{0}"}}]]}}]}}}})",
                  name);
}

// CanCover compares hundreds for colour and the remainder for face: 205 may cover 105 as both end
// in 05, but 203 may not. A top of 0 or less accepts anything, and so does a wild, up to 13, on
// either side. The wrapper looks CanCover up at each call, so a test may redefine it. `table.pack`
// keeps the argument count, so nil arguments are noted too. Course counts stages by captions, but
// rows before the first caption still spawn as stage 1; past the last row it answers false.
constexpr std::string_view kScripts = R"(
    storm = StormCardMgr.Instance
    stormAnswers, stormAsked, played = {}, {}, {}

    function CanCover(top, candidate)
        if top <= 0 or candidate <= 13 or top <= 13 then return true end
        return top // 100 == candidate // 100 or top % 100 == candidate % 100
    end
    stormAnswers.CheckCanCover = function(top, candidate) return CanCover(top, candidate) end

    StormCardMgr.RegistLuaGameplayInterface(function(name, ...)
        local words = table.pack(name, ...)
        for i = 1, words.n do words[i] = tostring(words[i]) end
        stormAsked[#stormAsked + 1] = table.concat(words, ':')
        local answer = stormAnswers[name]
        if type(answer) == 'function' then return answer(...) end
        return answer
    end)
    function StormAsked()
        local all = table.concat(stormAsked, ' ')
        stormAsked = {}
        return all
    end
    CardTableMgr.RegistLuaGameplayInterface(function(name)
        played[#played + 1] = name:gsub('^Storm', '')
        return true
    end)
    function Played()
        local all = table.concat(played, ' ')
        played = {}
        return all
    end

    function Course(rows, captions, speed)
        local row, stage = 0, 0
        stormAnswers.TrySpawnCard = function()
            row = row + 1
            if row > #rows then return false end
            if captions and captions[row] then
                stage = stage + 1
                storm:GenerateLineTips(captions[row])
            end
            for i = 1, 5 do storm:SpawnCard(rows[row][i], math.max(stage, 1), speed or 300, 0, row) end
            return true
        end
    end

    local lastId = 0
    FXEffectManager.Instance:SetGetInstanceIdFunc(function() lastId = lastId + 1 return lastId end)
)";

}  // namespace

ContentFiles Storm::Files() {
    // The table's files come first because the board shows the same card faces and backs; what
    // follows is added to them.
    ContentFiles files = Table::Files();
    for (const char* name : {"Start", "Win", "Lose", "PropEnd", "Discard"}) {
        // These five names are both the asset names in the template and the words that Played
        // returns.
        files[Format("Assets/Res/Storm/{0}.asset", name)] = Telling(name);
    }
    for (const char* name : {"Click1", "Click2", "Click3", "Fail"}) {
        // Half a second of sound for each tap.
        files[Format("Assets/Res/Sound/Storm/{0}.wav", name)] = kiln::test::WaveFile(0.5f);
    }
    for (const char* tier : {"b", "z", "y"}) {
        files[Format("Assets/Res/UI/Texture/Streak/Material/STREAK_X_{0}.mat", tier)] =
            R"({"shaderName": "UI/Default"})";
    }
    // The font is read from the system once and listed under three names, so the tests depend on
    // it being installed at this path.
    const std::string font = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    for (const char* tier : {"blue", "zi", "yellow"})
        files[Format("Assets/Res/UI/Font/storm_font_{0}.fontsettings", tier)] = font;
    files["Assets/Res/Fx/Storm/TopCard.prefab"] =
        R"({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Image", "color": "#FFE86A50", "raycastTarget": false}]})";
    return files;
}

void Storm::OpenStorm(const ContentFiles& extra) {
    ContentFiles files = Files();
    // `insert` leaves entries that exist already, so a test can add paths of its own but not
    // replace one from Files.
    files.insert(extra.begin(), extra.end());
    // The content has to be booted before anything is spawned, since the board's components name
    // assets in it.
    content.Boot(files);
    Spawn(R"({"components": [{"type": "SoundManager"}]})");
    camera = Spawn(kCamera)->GetComponent<Camera>();
    board = Spawn(StormTemplate());
    // The canvas renders through a camera, which is a separate object that the board's template
    // cannot refer to, so the two are joined here.
    board->GetComponent<Canvas>()->SetWorldCamera(camera);
    // The first line of the scripts takes StormCardMgr.Instance, so the board must have been
    // spawned by now.
    Lua(kScripts);
    Step();
}

void Storm::StartGame(int topCard, int guaranteeType, int lineNum, int stageNum) {
    // The course, rules and card data are set before the top card is shown, and the change to Play
    // comes last, so that the game starts with everything in place. The top card is activated and
    // given full scale by hand, because no start timeline runs here. The script itself contains no
    // Lua tables, so every brace in it is a placeholder.
    Lua(Format(R"(
        storm:SetCourseViewInfo('CardFront_0', 'card_back', 'card_back_other', 0, 50, false)
        storm:InitRuleInfo({1}, {2}, {3})
        storm:InitCardData()
        local top = storm.TopCardAnim
        top.gameObject:SetActive(true)
        top.transform.localScale = Vector3(1, 1, 1)
        storm:UpdateTopCard({0}, true)
        storm:ChangeMoveSpeed(300, 0, 0, true)
        storm:ChangeToState(StormState.Play))",
               topCard, guaranteeType, lineNum, stageNum));
}

Vector2 Storm::ScreenPointOf(const Transform& transform) const {
    // The board lies in the camera's world, so a position must be projected to the screen first;
    // the conversion to Vector2 drops the depth.
    return Vector2(camera->WorldToScreenPoint(transform.Position()));
}

void Storm::Tap(int cardUid) {
    // The handle is used without a check, so the uid must belong to a card that the manager can
    // find at this moment.
    const Handle<StormCard> card = StormCardMgr::Instance()->FindCard(cardUid);
    // The position is taken at the time of the tap, as cards move up the board. A card still below
    // the screen yields a point outside it.
    finger.Click(ScreenPointOf(card->GetTransform()));
}

}  // namespace zib::test
