/*
 * Runs a scrolling card board: a slot cursor moves with the scroll, scripts are asked for cards
 * through one registered function, and each spawned card is kept in a registry indexed by uid. In
 * `Play`, a frame advances the speed ramp, scrolls the cursor, looks for a hint, and then spawns
 * until the cursor is deep enough again. A good tap changes the top card's type and the combo.
 * Clearing a card lowers the active count, which can speed up an empty board or report a win.
 * `SetCourseViewInfo` and `InitRuleInfo` supply values that spawning, speeds and progress read, so
 * they come before play, and `ResetGame` empties what `InitData` leaves alone.
 */
#include "table/storm/storm_card_mgr.h"

#include <algorithm>
#include <optional>

#include "core/config/build_config.h"
#include "core/util/key_info.h"
#include "effects/fx/fx_effect_manager.h"
#include "platform/animation/animation.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/math/random.h"
#include "platform/reflect/class.h"
#include "platform/scene/transform.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/graphics/text.h"
#include "resources/resource_manager.h"
#include "table/card_data.h"
#include "table/storm/storm_card.h"
#include "table/storm/storm_effect.h"
#include "table/storm/storm_line.h"
#include "table/template_fields.h"
#include "ui/keyed_binders.h"
#include "widgets/animation/animation_helper.h"
#include "widgets/progress/ugui_sliced_progress_bar.h"

namespace zib {

using namespace kiln;

namespace {

constexpr AnimatorId kChange = "Change";

/// What a combo of that many good taps shows.
struct ComboTier {
    // Both paths view string literals, so a tier can be returned by value without owning any text.
    std::string_view material;
    std::string_view font;
    const char* clip;
};

// The bounds are inclusive: a combo of 5 is still in the first tier, 6 and 10 are in the second,
// and 11 is in the third. There is no lower bound because `TryShowContinueText` returns before
// this for combos below `kFirstComboShown`.
ComboTier TierOf(int combo) {
    if (combo <= 5) {
        return {"Assets/Res/UI/Texture/Streak/Material/STREAK_X_b.mat",
                "Assets/Res/UI/Font/storm_font_blue.fontsettings", "StreakTxt_Di"};
    }
    if (combo <= 10) {
        return {"Assets/Res/UI/Texture/Streak/Material/STREAK_X_z.mat", "Assets/Res/UI/Font/storm_font_zi.fontsettings",
                "StreakTxt_Zhong"};
    }
    return {"Assets/Res/UI/Texture/Streak/Material/STREAK_X_y.mat", "Assets/Res/UI/Font/storm_font_yellow.fontsettings",
            "StreakTxt_Gao"};
}

}  // namespace

// The registered script function lives here and not in a manager, so the static question calls
// work without an instance.
StormCardMgr::Shared& StormCardMgr::Statics() {
    return ProcessState<Shared>();
}

// During shutdown this gives null even if `instance` still holds a manager, so each caller has to
// test the result.
Handle<StormCardMgr> StormCardMgr::Instance() {
    return isShuttingDown ? nullptr : instance;
}

// Wall-clock time, not frame time: it runs on while the board is paused, so a ramp or a hint wait
// may be found finished on the first frame back in `Play`. A double holds such millisecond counts
// exactly, where a float would round them by far more than a frame.
double StormCardMgr::Now() {
    return static_cast<double>(Time::UtcMilliseconds());
}

bool StormCardMgr::Ask(const std::string& funcName, Arguments arguments) {
    return Statics()._luaGameplayMgrInterface.AskYesNo(funcName, arguments);
}

// A question only: the `false` differs from the `true` that `TryCoverTopCard` sends for a real
// tap, and neither the top card nor the combo changes here. Hints and the wild-card guarantee use
// it to probe cards.
bool StormCardMgr::CanCover(int cardType) const {
    const Value arguments[] = {_CurTopCardType, cardType, false};
    return Ask("CheckCanCover", arguments);
}

void StormCardMgr::OnWake() {
    SingletonBehaviour::OnWake();
    // Either component may be absent from the object, which is why the later uses test these
    // handles first.
    _StormEffect = GetComponent<StormEffect>();
    _StormAudio = GetComponent<StormAudio>();
}

void StormCardMgr::SetCourseViewInfo(const std::string& cardFront, const std::string& cardBack,
                                     const std::string& cardBackOther, float guaranteeVec, float minGuaranteeVec,
                                     bool isBigState) {
    // A `cardFront` of "X" gives the prefix "Assets/Res/UI/UIAtlas/Atlas_X/" and the atlas name
    // "Atlas_X". The atlas name has to be set before the two back paths, which are built from it.
    CardFrontPrefix = "Assets/Res/UI/UIAtlas/Atlas_" + cardFront + "/";
    CardUsePrefix = "Atlas_" + cardFront;
    CardBackPath = CardResConfigData::GetCardResPath(cardBack + ".png", CardUsePrefix);
    CardBackOtherPath = CardResConfigData::GetCardResPath(cardBackOther + ".png", CardUsePrefix);
    GuaranteeVec = guaranteeVec;
    MinGuaranteeVec = minGuaranteeVec;
    IsBigState = isBigState;
    // `OnUpdate` turns this off when the scripts decline `TrySpawnCard`, and neither `InitData`
    // nor `ResetGame` turns it on again, so a game that follows needs this call before it can
    // spawn.
    _CanGenerateCard = true;
}

void StormCardMgr::InitRuleInfo(int guaranteeType, int lineNum, int stageNum) {
    GuaranteeType = guaranteeType;
    LineNum = lineNum;
    StageNum = stageNum;
    if (StormProgressBar) StormProgressBar->SetProgress(0);
    // The scroll length that counts as full progress. With 20 lines and 3 stages it is 20 *
    // `CardOffsetY` + 100 * 2 + 1000, that is 20 row heights plus 1200.
    _MaxLineLen = CardOffsetY * static_cast<float>(lineNum) + 100 * (static_cast<float>(stageNum) - 1) + 1000;
}

void StormCardMgr::InitCardData() {
    // The data is reset before the timeline plays, so that a state set by the timeline is not
    // overwritten with `Init`.
    InitData();
    if (_StormEffect) _StormEffect->PlayStartGameTimeline();
}

// Prepares the cursor, counters and panels for a new game, but leaves the registry,
// `_CurActiveCard`, `_CurCard` and the top card's type as they are. `ResetGame` clears those, so
// it belongs before this when a game has been played already.
void StormCardMgr::InitData() {
    _State = StormState::Init;
    // Without a start node the cursor keeps its last position.
    if (StartPosTrans) {
        const Vector3 start = StartPosTrans->LocalPosition();
        _CurItemX = start.x;
        _CurItemY = start.y;
    }
    _CurStageLine = 0;
    _isChangeSpeed = false;
    _GenerateUid = 0;
    IsShowTip = false;
    // No stage is in force yet, so `ChangeMoveSpeed` does not mistake a first call for stage 0 for
    // a repeat.
    _CurStageNum = -1;
    // The wait for a hint counts from the set-up, not from a tap in an earlier game.
    LastClickTime = Now();
    _CurContinueClickNum = 0;
    SetWarningState(false);
    // This also sets the effect id to 0, which lets the next `UpdateTopCard` load the effect
    // again.
    ClearTopCardFx();
    if (TopCardAnim) {
        GameObject& top = TopCardAnim->GetGameObject();
        // Flattened as well as switched off, so switching the object on does not show the card
        // until something scales it up.
        top.GetTransform().SetLocalScale(Vector3(0, 0, 1));
        top.SetActive(false);
    }
    if (BottomPanelTrans) BottomPanelTrans->GetGameObject().SetActive(true);
    if (RainAndFlashFx) RainAndFlashFx->GetGameObject().SetActive(true);
    _CurMoveLen = 0;
}

void StormCardMgr::OnUpdate() {
    // The one gate for scrolling, ramps, hints and spawning: in the other states a frame changes
    // nothing here.
    if (_State != StormState::Play) return;
    // The ramp goes first, so this frame's distance is measured with the speed that holds now.
    AdvanceRamp();
    const float moved = _ScrollMoveSpeed * Time::Delta();
    // The cursor scrolls along with the board, so the next row keeps its gap to the last one. At
    // 200 pixels a second, a frame of 0.02 seconds lifts it by 4.
    _CurItemY += moved;
    _CurMoveLen += moved;
    // The length is 0 or less until `InitRuleInfo` has given a usable one, and the test keeps the
    // division from running on it.
    if (StormProgressBar && _MaxLineLen > 0) StormProgressBar->SetProgress(_CurMoveLen / _MaxLineLen);
    // Noted before the spawn questions, so it stays the speed of this frame's move even if a
    // script answer changes `_ScrollMoveSpeed` below.
    MoveSpeed = _ScrollMoveSpeed;
    // When no card can be hinted at, `IsShowTip` stays false and the search runs again each frame
    // until one can.
    if (Now() - LastClickTime > ClickIntervalTime && !IsShowTip) DoShowTipsCard();
    // The cursor drops only when a row is full or a stage line is added, so several questions may
    // be needed before it is back at `kSpawnDepth`. One long frame can therefore fill more than
    // one row.
    while (_CanGenerateCard && _CurItemY > kSpawnDepth) {
        // The card count, cursor and number of lines are noted before the question, so that the
        // check after it can tell whether the answer placed anything.
        const int card = _CurCard;
        const Vector2 cursor(_CurItemX, _CurItemY);
        const size_t lines = _AllStormLine.size();
        const Value arguments[] = {_CurCard};
        // A refusal stops spawning for the rest of the game, not just for this frame.
        if (!Ask("TrySpawnCard", arguments)) {
            _CanGenerateCard = false;
            break;
        }
        // An answer that spawned nothing would be asked again for ever; the next frame asks anew.
        if (card == _CurCard && cursor == Vector2(_CurItemX, _CurItemY) && lines == _AllStormLine.size()) break;
    }
}

// Returns the place under the cursor and then moves the cursor on. With `MaxLineItem` at 5, the
// fifth call brings `_CurCard` to 5, and 5 % 5 == 0 sends x back to the start and y down one row,
// so the sixth card opens a new row. Empty slots count too, which keeps the columns aligned.
Vector3 StormCardMgr::TakeSlot() {
    const Vector3 slot(_CurItemX, _CurItemY, 0);
    ++_CurCard;
    _CurItemX += CardOffsetX;
    if (_CurCard % MaxLineItem == 0) {
        _CurItemX = StartPosTrans ? StartPosTrans->LocalPosition().x : 0;
        _CurItemY -= CardOffsetY;
    }
    return slot;
}

// Copies the template, fills it in, places it, switches it on and registers it. Both the slot
// spawns and the extra wild row come through here, so this is where uids are given out and the
// active count grows.
Handle<StormCard> StormCardMgr::CreateCard(int cardType, Vector3 place) {
    StormCard& original = Need(CardPefab, *this, "CardPefab");
    const Handle<StormCard> card = Instantiate(original, CardParentTrans);
    card->Draw(FacesOf(cardType));
    card->CardType = cardType;
    card->IsClickHide = false;
    // Raised before use, so the first uid is 1 and 0 never names a card.
    card->CardUid = ++_GenerateUid;
    // Placed before it wakes, so that its collider starts at the slot.
    card->UpdateCardPos(place);
    // Switched on only after the type, uid, pictures and place are set, so that code running on
    // the card's waking finds them in place.
    card->GetGameObject().SetActive(true);
    // Uids count from 1 in each game, so the registry is indexed by uid; a game set up without a reset reuses the
    // entries of the last one.
    const auto slot = static_cast<size_t>(card->CardUid - 1);
    // Growing leaves null handles in the new entries, which is one reason that the scans of the
    // registry test each handle.
    if (slot >= _allCards.size()) _allCards.resize(slot + 1);
    _allCards[slot] = card;
    // Balanced by the first `DespawnCard` of the card; the win depends on this count getting back
    // to 0.
    ++_CurActiveCard;
    return card;
}

// The slot is used up before the type is looked at. Types 3, 0, 5 therefore fill columns 1 and 3
// and leave column 2 empty, and even an empty slot shows `OnUpdate` that the answer made progress.
void StormCardMgr::SpawnCard(int cardType, int stageNum, float stageVec, float stageChangeTime, int stageLine) {
    const Vector3 slot = TakeSlot();
    if (cardType <= 0) return;
    StormCard& card = *CreateCard(cardType, slot);
    // The stage values are filled in after `CreateCard` has switched the card on, so code that
    // runs on its waking must not depend on them.
    card.StageVec = stageVec;
    card.StageChangeTime = stageChangeTime;
    card.StageNum = stageNum;
    card.StageLine = stageLine;
}

// Puts a stage line at the cursor and pushes the cursor down by `StormLineOffsetY`. It belongs
// between rows: called in the middle of one, it would set the rest of that row lower than its
// beginning.
void StormCardMgr::GenerateLineTips(const std::string& tips) {
    zib::StormLine& original = Need(StormLineTemplate, *this, "StormLine");
    const Handle<zib::StormLine> line = Instantiate(original, CardParentTrans);
    line->UpdateTips(tips);
    // Half a row above the next row, less 50. With a row height of 200 and the cursor at -900, the
    // line lands at -900 + 100 - 50 = -850.
    line->UpdatePos(Vector3(0, _CurItemY + CardOffsetY * 0.5f - 50, 0));
    _CurItemY -= StormLineOffsetY;
    line->GetGameObject().SetActive(true);
    // The longer list is also what tells `OnUpdate` that an answer which added only a line still
    // did something.
    _AllStormLine.push_back(line);
}

// Sets the scroll speed for a stage, at once or by a ramp from the present speed.
void StormCardMgr::ChangeMoveSpeed(float speed, int stageNum, float transitionTime, bool isInit) {
    // With `GuaranteeVec` 50 and `MinGuaranteeVec` 100, a stage speed of 300 gives 250, while 120
    // would give 70 and is raised to 100.
    const float target = std::max(speed - GuaranteeVec, MinGuaranteeVec);
    if (isInit) {
        _ScrollMoveSpeed = target;
        _CurStageNum = stageNum;
        // An immediate speed also drops a running ramp, which would otherwise overwrite it on the
        // next frame.
        _isChangeSpeed = false;
        return;
    }
    // Further calls for the stage in force are ignored, so they cannot start its ramp over from
    // the beginning.
    if (stageNum == _CurStageNum) return;
    _CurStageNum = stageNum;
    StartRamp(target, transitionTime * 1000);
    // Applied at once, so a transition time of 0 takes effect now and not on the next frame.
    AdvanceRamp();
}

// Brings the next cards up sooner when the player has nothing to tap. A board already faster than
// `kEmptyBoardSpeed` is left alone. `_CurStageNum` does not change, so the next stage's own speed
// can still replace this ramp.
void StormCardMgr::TryChangeSpeed() {
    if (HasShownCardLeft() || _ScrollMoveSpeed > kEmptyBoardSpeed) return;
    StartRamp(kEmptyBoardSpeed, kEmptyBoardRampMs);
    AdvanceRamp();
}

// Starts from the speed of this moment, so replacing a ramp halfway causes no jump. `milliseconds`
// is compared with `Now()`, which is why `ChangeMoveSpeed` multiplies its seconds by 1000.
void StormCardMgr::StartRamp(float target, float milliseconds) {
    _StartSpeed = _ScrollMoveSpeed;
    _TargetSpeed = target;
    _TransitionSpeedTime = milliseconds;
    _LastSyncMoveSpeedTime = Now();
    _isChangeSpeed = true;
}

// Interpolates in a straight line by elapsed time. From 60 to 100 over 2000 ms, 500 ms in gives 60
// + 40 * 0.25 = 70.
void StormCardMgr::AdvanceRamp() {
    if (!_isChangeSpeed) return;
    const double elapsed = Now() - _LastSyncMoveSpeedTime;
    // Taking the target itself ends the ramp without rounding error, and `>=` catches a length of
    // 0 before the division below.
    if (elapsed >= _TransitionSpeedTime) {
        _ScrollMoveSpeed = _TargetSpeed;
        _isChangeSpeed = false;
    } else {
        _ScrollMoveSpeed =
            _StartSpeed + (_TargetSpeed - _StartSpeed) * static_cast<float>(elapsed / _TransitionSpeedTime);
    }
}

// True while the player still has a card to take: one that has crossed the show line and was
// neither tapped nor swept.
bool StormCardMgr::HasShownCardLeft() const {
    return std::ranges::any_of(
        _allCards, [](const Handle<StormCard>& card) { return card && card->IsShow && !card->IsClickHide; });
}

// Settles a tap by asking the scripts with `true` as the last argument. A refusal ends the combo
// but leaves the hint and its timer alone, so poor taps do not put off the next hint. This changes
// only the top card's type; drawing it is left to `UpdateTopCard` or `UpdateViewTopCard`.
bool StormCardMgr::TryCoverTopCard(int cardType, Vector3 pos) {
    const Value arguments[] = {_CurTopCardType, cardType, true};
    if (!Ask("CheckCanCover", arguments)) {
        _CurContinueClickNum = 0;
        if (_StormAudio) _StormAudio->PlayClickFailAudio();
        return false;
    }
    LastClickTime = Now();
    IsShowTip = false;
    HideShowTipsCard();
    // The discard-all card leaves the type as it was, so the next tap is still judged against the
    // card before it.
    if (cardType != kDiscardAllType) _CurTopCardType = cardType;
    // Counted before the call below, which picks the sound, text and tier from the new number.
    ++_CurContinueClickNum;
    TryShowContinueText(pos);
    return true;
}

void StormCardMgr::TryShowContinueText(Vector3 pos) {
    // The sound comes before the threshold test, so the first good taps are heard although they
    // show no label.
    if (_StormAudio) _StormAudio->PlayClickAudioByClickNum(_CurContinueClickNum);
    if (_CurContinueClickNum < kFirstComboShown) return;
    if (ComboTxt) ComboTxt->SetText(Format("{0}", _CurContinueClickNum));
    const ComboTier tier = TierOf(_CurContinueClickNum);
    if (ComboGo) {
        Transform& combo = ComboGo->GetTransform();
        // Placed in world space, then raised in local space, so `kComboRise` is measured in the
        // units of the label's parent.
        combo.SetPosition(pos);
        const Vector3 local = combo.LocalPosition();
        combo.SetLocalPosition(Vector3(local.x, local.y + kComboRise, local.z));
    }
    const Owner owner("StormCard");
    // Within a tier these two calls usually find the view unchanged, so going from 3 to 4 does not
    // load the same material and font again.
    LoadView(View::ComboMaterial, tier.material, owner);
    LoadView(View::ComboFont, tier.font, owner);
    if (ComboAnim) AnimationHelper::PlayAnimation(*ComboAnim, tier.clip, true);
}

// Goes through the registry in uid order and stops at the first card that fits. The flags are
// tested before `CanCover`, so the scripts are asked only about shown cards that are not taken.
void StormCardMgr::DoShowTipsCard() {
    for (const Handle<StormCard>& card : _allCards) {
        if (!card || card->IsClickHide || !card->IsShow || !CanCover(card->CardType)) continue;
        card->ShowHintTipAnim();
        _CurTipsCard = card;
        IsShowTip = true;
        return;
    }
}

// A hinted card that has been taken since is left alone, so no idle animation is started on a card
// that is already leaving.
void StormCardMgr::HideShowTipsCard() {
    if (!_CurTipsCard || _CurTipsCard->IsClickHide) return;
    _CurTipsCard->ShowIdleAnim();
    _CurTipsCard = nullptr;
}

// Sets the type and redraws the top card, its effect included. Unlike `UpdateLogicTopCard` it
// accepts any type, so the caller must not pass the discard-all type unless that is to become the
// top card.
void StormCardMgr::UpdateTopCard(int cardType, bool isInit) {
    _CurTopCardType = cardType;
    const StormCardFaces& faces = FacesOf(cardType);
    if (!isInit && TopCardAnim) TopCardAnim->SetTrigger(kChange);
    const auto nameOf = [](const Handle<Image>& image) {
        return image ? std::string_view(image->Name()) : std::string_view();
    };
    Log::Info("UpdateTopCard, cardType:{0}, cardFront:{1}, frontRes:{2}, useCardRes:{3}", cardType,
              nameOf(FirstCardFront), faces.frontRes, faces.frontUse);
    Log::Info("UpdateTopCard, cardType:{0}, CardFunc:{1}, funcRes:{2}, useCardRes:{3}", cardType, nameOf(FirstCardFunc),
              faces.funcRes, faces.funcUse);
    // The pictures are loaded in the manager's name, which is the owner that `OnDestroy` releases.
    const Owner owner(Handle<StormCardMgr>(this));
    LoadView(View::Front, faces.frontUse, owner);
    LoadView(View::Func, faces.funcUse, owner);
    LoadView(View::Corner, faces.cornerUse, owner);

    if (!TopCardFxGo) return;
    // Off here and on again at the end, so that whatever sits under the node is enabled afresh at
    // each change of the top card.
    TopCardFxGo->SetActive(false);
    // An id of 0 means that no effect is loaded or on its way. One already there is reused across
    // changes until `ClearTopCardFx`.
    if (_CurTopCardFxId == 0 && !TopCardEffectPath.empty()) {
        FXEffectManager& effects = FXEffectManager::Instance();
        const int id = effects.GetNewInstanceId();
        // Recorded as it is asked for, so that a refresh during the load starts no second effect.
        _CurTopCardFxId = id;
        const auto loaded = [](StormCardMgr& self, int loadedId, const Handle<GameObject>& effect) {
            if (!effect) {
                // A failed load clears the id only if it is still its own, so a late failure
                // cannot wipe out a newer request. With the id at 0, the next refresh tries again.
                if (self._CurTopCardFxId == loadedId) self._CurTopCardFxId = 0;
                return;
            }
            self._CurTopCardFxId = loadedId;
            if (self.TopCardFxGo) self.TopCardFxGo->SetActive(true);
        };
        const int taken = effects.LoadFX(id, TopCardEffectPath, Owner(TopCardFxGo), Vector3(), Vector3(), Vector3(1),
                                         LayerDefine::UIFX, Bind(this, loaded));
        // A result of 0 is taken as a load that did not start, and the id is given up so that a
        // later refresh can ask again. The second test spares an id that changed during the call.
        if (taken == 0 && _CurTopCardFxId == id) _CurTopCardFxId = 0;
    }
    TopCardFxGo->SetActive(true);
}

// Loads a picture, material or font into its view, unless the view still shows that path. It
// records the path when asking and the asset when it arrives, and `StillShows` needs both to skip
// the next load.
void StormCardMgr::LoadView(View view, std::string_view path, const Owner& owner) {
    if (StillShows(view, path)) return;
    ViewLoad& last = m_ViewLoads[static_cast<size_t>(view)];
    last.path = path;
    // Empty until the load is applied, so the same path asked for meanwhile is requested again and
    // not taken as shown.
    last.asset = nullptr;
    const auto arrived = Bind(this, [view](StormCardMgr& self, bool applied) {
        // Records what the view really holds after the load. If the load was not applied, the
        // asset stays null and the next call loads again.
        if (applied) self.m_ViewLoads[static_cast<size_t>(view)].asset = self.Shown(view);
    });
    const Handle<Image> image = ImageOf(view);
    // The font belongs to the text and the other views to images, so each kind needs its own
    // loader. A view whose target is missing loads nothing.
    if (view == View::ComboFont) {
        if (ComboTxt) KeyedBinders::LoadFont(*ComboTxt, last.path, owner, arrived);
    } else if (image && view == View::ComboMaterial) {
        KeyedBinders::LoadMaterial(*image, last.path, owner, arrived);
    } else if (image) {
        KeyedBinders::LoadSprite(*image, last.path, owner, arrived);
    }
}

// True only when skipping the load would change nothing. A matching path is not enough: the
// recorded asset must still be the one in the view, the image must be enabled, and the object's
// key must still name this path.
bool StormCardMgr::StillShows(View view, std::string_view path) const {
    const ViewLoad& last = m_ViewLoads[static_cast<size_t>(view)];
    if (!last.asset || last.path != path) return false;
    const Handle<Object> shown = Shown(view);
    // Something else may have replaced the asset since it arrived, and then the view has to be
    // loaded again.
    if (!shown || !(last.asset == shown)) return false;
    // A load that arrives enables an image, and is dropped when a later request for the object asked for another path.
    const Handle<Image> image = ImageOf(view);
    if (image && !image->Enabled()) return false;
    // A `KeyInfo` keeps a separate key for each kind of asset, so the key must be read from the
    // slot that matches the view.
    const KeyInfoType slot = view == View::ComboMaterial ? KeyInfoType::Material
                             : view == View::ComboFont   ? KeyInfoType::Font
                                                         : KeyInfoType::Sprite;
    // No image here means the font view, and `shown` being non-null has already proved that
    // `ComboTxt` exists.
    const GameObject& object = image ? image->GetGameObject() : ComboTxt->GetGameObject();
    const Handle<KeyInfo> keys = object.GetComponent<KeyInfo>();
    return keys && keys->GetKeyValue(slot) == path;
}

// Null for the font, which a text draws, as well as for an image that is not set, so callers must
// handle null in both cases.
Handle<Image> StormCardMgr::ImageOf(View view) const {
    switch (view) {
        case View::Front: return FirstCardFront;
        case View::Func: return FirstCardFunc;
        case View::Corner: return FirstCardCornel;
        case View::ComboMaterial: return ComboImg;
        case View::ComboFont: break;
    }
    return nullptr;
}

Handle<Object> StormCardMgr::Shown(View view) const {
    if (view == View::ComboFont) return ComboTxt ? Handle<Object>(ComboTxt->GetFont()) : nullptr;
    const Handle<Image> image = ImageOf(view);
    if (!image) return nullptr;
    if (view != View::ComboMaterial) return Handle<Object>(image->GetSprite());
    // An image without a material of its own counts as showing none, so a shared default is never
    // mistaken for the combo's material.
    return image->HasOwnMaterial() ? Handle<Object>(image->GetMaterial()) : nullptr;
}

// Changes what the next cover question compares with, while the picture stays as it was until
// `UpdateViewTopCard`.
void StormCardMgr::UpdateLogicTopCard(int cardType) {
    if (cardType != kDiscardAllType) _CurTopCardType = cardType;
}

void StormCardMgr::UpdateViewTopCard() {
    UpdateTopCard(_CurTopCardType, false);
}

void StormCardMgr::ClearTopCardFx() {
    // The id is recorded as soon as a load is requested, so this also covers an effect that has
    // not arrived yet.
    if (_CurTopCardFxId > 0) FXEffectManager::Instance().UnloadFX(_CurTopCardFxId);
    _CurTopCardFxId = 0;
}

// Uid 7 is entry 6. The range is tested before the subtraction, so 0, negative and too large uids
// give null, and an entry inside the range can be null as well.
Handle<StormCard> StormCardMgr::FindCard(int cardUid) const {
    if (cardUid < 1 || static_cast<size_t>(cardUid) > _allCards.size()) return nullptr;
    return _allCards[static_cast<size_t>(cardUid - 1)];
}

// Ends a card's life on the board, whether by a flight or a reset. With `isRecycle` the win check
// is skipped, so emptying the board for a reset is not a victory. Without `needDestroy` the object
// is only switched off and stays in the registry.
void StormCardMgr::DespawnCard(int cardUid, bool isRecycle, bool needDestroy) {
    const Handle<StormCard> card = FindCard(cardUid);
    if (!card) return;
    // Counted once: a repeat must neither win early nor leave the count below zero.
    const bool first = !card->m_Cleared;
    card->m_Cleared = true;
    // Set even for a card that nobody tapped, so that the scans, including the one in
    // `TryChangeSpeed` below, no longer count it as takeable.
    card->IsClickHide = true;
    if (needDestroy) {
        Destroy(card->GetGameObject());
    } else {
        card->GetGameObject().SetActive(false);
    }
    if (!first) return;
    // Lowered before `CheckWin`, which reads it to see whether this was the last card.
    --_CurActiveCard;
    TryChangeSpeed();
    if (!isRecycle) CheckWin();
}

// Only reports the win; it does not set the state itself. An inactive board reports nothing, and
// neither does a game whose state is already `End`.
void StormCardMgr::CheckWin() {
    if (!GetGameObject().ActiveInHierarchy() || _CurActiveCard > 0 || _State == StormState::End) return;
    if (_StormEffect) _StormEffect->PlayWinGameTimeline();
}

void StormCardMgr::CheckLose() {
    if (!GetGameObject().ActiveInHierarchy() || _State == StormState::End) return;
    if (_StormEffect) _StormEffect->PlayLoseGameTimeline();
}

// Sends each shown, untaken card once, in random order. The order is a copy, so changes to the
// registry during a send do not disturb the loop.
template <class Send>
void StormCardMgr::SweepShownCards(Send send) {
    struct Keyed {
        uint64_t key;
        Handle<StormCard> card;
    };
    Random random;
    std::vector<Keyed> order;
    order.reserve(_allCards.size());
    for (const Handle<StormCard>& card : _allCards) order.push_back({random.NextBits(), card});
    // Sorting by a random key for each card is what shuffles them.
    std::ranges::stable_sort(order, {}, &Keyed::key);
    int index = 0;
    for (const Keyed& entry : order) {
        // Tested at the moment of sending, because an earlier send may have changed the card. The
        // index rises only for cards sent: of 4 cards with one already taken, the others get 1, 2
        // and 3 with no gap, which keeps the delays based on it even.
        if (entry.card && entry.card->IsShow && !entry.card->IsClickHide) send(*entry.card, ++index);
    }
}

void StormCardMgr::ClearAllShowCard() {
    // Paused before the cards set off, so no new ones spawn and the board stands still during the
    // flights.
    _State = StormState::Pause;
    SweepShownCards([](StormCard& card, int index) { card.DoFlyToMiddleEffect(index); });
}

// Leaves the state as it is, so in `Play` the board goes on scrolling and spawning while the cards
// fly off.
void StormCardMgr::PropClearAllShowCard() {
    SweepShownCards([](StormCard& card, int index) { card.DoFlyToBottomEffect(index); });
}

void StormCardMgr::DoUsePropWinGameOption() {
    // Set first, so that clearing the remaining cards cannot report an ordinary win or loss as
    // well.
    _State = StormState::End;
    if (_StormEffect) _StormEffect->PlayPropEndGameTimeline();
}

// Timelines and sounds are stopped before the objects are removed. The state, uids and cursor
// counters are left to `ResetGame`.
void StormCardMgr::ResetOption() {
    if (_StormEffect) _StormEffect->ClearAllTimeline();
    if (_StormAudio) _StormAudio->ClearAllAudio();
    SetWarningState(false);
    DespawnAllCard();
    DespawnAllStormLine();
    // Set outright, because cards that a set-up without a reset pushed out of the registry are
    // still counted and no despawn by uid can reach them.
    _CurActiveCard = 0;
}

void StormCardMgr::ResetGame() {
    ResetOption();
    _GenerateUid = 0;
    _CurContinueClickNum = 0;
    _CurTopCardType = -1;
    // Row breaks depend on this count. Left at 3, it would end the next game's first row after two
    // cards.
    _CurCard = 0;
    _CurStageNum = -1;
    _CurStageLine = 0;
    // Cancelled after the despawns, since clearing the last shown card may just have started the
    // empty-board ramp.
    _isChangeSpeed = false;
    // `End` keeps `OnUpdate` idle and stops further win and loss reports until the next set-up.
    _State = StormState::End;
}

// Does nothing, and logs nothing, when no manager is published, so it may be called whether or not
// the game is open.
void StormCardMgr::OnGameEnd() {
    if (const Handle<StormCardMgr> manager = Instance()) manager->ResetGame();
}

void StormCardMgr::DespawnAllCard() {
    // Each despawn may run scripts; the registry is emptied afterwards, whatever they did.
    const auto registered = static_cast<int>(_allCards.size());
    // Goes by uid through `FindCard`, which checks the range each time, so the loop holds up even
    // if a script changes the registry meanwhile. The first `true` keeps the emptied board from
    // counting as a win.
    for (int uid = 1; uid <= registered; ++uid) DespawnCard(uid, true, true);
    _allCards.clear();
    // The hinted card has gone with the rest, so the next hint must not reach back to it.
    _CurTipsCard = nullptr;
}

void StormCardMgr::DespawnAllStormLine() {
    // Destroying waits for the end of the frame, so nothing adds a line meanwhile; the list keeps its room for the
    // next round's lines.
    for (const Handle<zib::StormLine>& line : _AllStormLine) {
        if (line) Destroy(line->GetGameObject());
    }
    _AllStormLine.clear();
}

// Switching the board off ends its game, so it has to be set up again after it is switched on.
void StormCardMgr::OnDisable() {
    ResetGame();
}

void StormCardMgr::OnDestroy() {
    // Releases the assets held under two owners, the board and the manager; the top card's
    // pictures belong to the second.
    ResourceManager& resources = ResourceManager::Instance();
    if (CardParentTrans) resources.DestroyOrCancelAllAsset(Owner(CardParentTrans));
    resources.DestroyOrCancelAllAsset(Owner(Handle<StormCardMgr>(this)));
}

void StormCardMgr::TriggerGuideType(int cardType) {
    const Value arguments[] = {cardType};
    // Asked for what the scripts do with it; the answer is not used.
    Ask("TriggerGuideCard", arguments);
}

Handle<GameObject> StormCardMgr::GetCardObjByType(int cardType) const {
    for (const Handle<StormCard>& card : _allCards) {
        if (card && card->IsShow && !card->IsClickHide && card->CardType == cardType) return card->GetGameObject();
    }
    return nullptr;
}

// A uid that is not registered is ignored.
void StormCardMgr::ChangeCardType(int cardUid, int cardType) {
    if (const Handle<StormCard> card = FindCard(cardUid)) card->ChangeCardType(cardType);
}

void StormCardMgr::SetWarningState(bool state) {
    // A repeat of the current state does not touch the panel, so this can be called as often as
    // needed.
    if (state == _CurWarningState) return;
    _CurWarningState = state;
    if (WarningPanel) WarningPanel->SetActive(state);
}

std::string StormCardMgr::GetUseCardRes(const std::string& res) const {
    return CardResHelper::GetUseCardRes(res, CardUsePrefix);
}

// Gives a type's sprite names and paths, remembered for each type, corner size and atlas, so
// changing the course does not bring back the old pictures. The reference points into `m_Faces`:
// finish with it before asking for another type, as adding an entry may move the others.
const StormCardFaces& StormCardMgr::FacesOf(int cardType) {
    auto known = std::ranges::find_if(m_Faces, [&](const KnownFaces& entry) {
        return entry.faces.cardType == cardType && entry.isBig == IsBigState && entry.prefix == CardUsePrefix;
    });
    if (known != m_Faces.end() && known->listed) return known->faces;
    if (known == m_Faces.end()) {
        known = m_Faces.insert(m_Faces.end(), {.isBig = IsBigState, .prefix = CardUsePrefix, .listed = false});
        known->faces.cardType = cardType;
    }
    // Worked out again in place each time when it is not listed, so that its error is reported again.
    StormCardFaces& faces = known->faces;
    // The function name goes before the front name in this call. Both are strings, so swapping
    // them would compile and mix up the pictures.
    const bool hasFront = CardResHelper::GetCardFrontRes(cardType, faces.funcRes, faces.frontRes);
    const bool hasCorner = CardResHelper::GetCardCornerRes(cardType, IsBigState, faces.cornerRes);
    faces.frontUse = GetUseCardRes(faces.frontRes);
    faces.funcUse = GetUseCardRes(faces.funcRes);
    faces.cornerUse = GetUseCardRes(faces.cornerRes);
    // Only an entry whose lookups both succeeded is served from memory next time.
    known->listed = hasFront && hasCorner;
    return faces;
}

void StormCardMgr::TimelineChangeGameState(StormState state) {
    // Static, so a timeline can call it without holding a manager. The state is set as given, with
    // no check of the one before it.
    const Handle<StormCardMgr> manager = Instance();
    if (!manager) return Log::Warning("[StormCardMgr] TimelineChangeGameState: there is no Storm manager");
    manager->_State = state;
}

void StormCardMgr::TimelineClearAllShowCard() {
    const Handle<StormCardMgr> manager = Instance();
    if (!manager) return Log::Warning("[StormCardMgr] TimelineClearAllShowCard: there is no Storm manager");
    manager->ClearAllShowCard();
}

void StormCardMgr::TimelinePropClearAllShowCard() {
    const Handle<StormCardMgr> manager = Instance();
    if (!manager) return Log::Warning("[StormCardMgr] TimelinePropClearAllShowCard: there is no Storm manager");
    manager->PropClearAllShowCard();
}

// The wild-card guarantee.

void StormCardMgr::ChangeCurStageLine(int line) {
    // Further reports of the same line are ignored, so the guarantee is checked once for each
    // change of line.
    if (line == _CurStageLine) return;
    if (GuaranteeType == 2) DoWildRuleCheck();
    _CurStageLine = line;
}

void StormCardMgr::TriggerRule() {
    if (GuaranteeType == 2) DoWildRuleCheck();
}

// Helps only when the player is stuck: one untaken card that can cover ends the check at once.
void StormCardMgr::DoWildRuleCheck() {
    // From the last line on there is no coming line to change, and `DoLastCardCheck` takes over.
    if (GuaranteeType != 2 || _CurStageLine >= LineNum) return;
    std::optional<int> firstLine;
    bool twoLines = false;
    for (const Handle<StormCard>& card : _allCards) {
        // Goes by stage line and does not ask whether the card is shown, so untaken cards of all
        // lines up to the current one count.
        if (!card || card->IsClickHide || card->StageLine > _CurStageLine) continue;
        if (CanCover(card->CardType)) return;
        if (!firstLine) firstLine = card->StageLine;
        twoLines = twoLines || card->StageLine != *firstLine;
    }
    if (twoLines) ChangeOneCardToWild();
}

void StormCardMgr::ChangeOneCardToWild() {
    Log::Info("[StormCardMgr] ChangeOneCardToWild");
    std::vector<Handle<StormCard>> candidates;
    // The nearer line is preferred: the one after it is searched only when the first has no
    // untaken card that is not already a wild.
    for (const int line : {_CurStageLine + 1, _CurStageLine + 2}) {
        for (const Handle<StormCard>& card : _allCards) {
            if (card && !card->IsClickHide && card->CardType != kWildType && card->StageLine == line)
                candidates.push_back(card);
        }
        if (!candidates.empty()) break;
    }
    if (candidates.empty()) return;
    // The draw leaves out its upper bound, so of two or more the last one is never chosen.
    const auto count = static_cast<int64_t>(candidates.size());
    const int64_t chosen = Random::Shared().NextInt(0, count - 1);
    Log::Info("[StormCardMgr] ChangeOneCardToWild succ");
    candidates[static_cast<size_t>(chosen)]->ChangeCardType(kWildType);
}

// The counterpart of `DoWildRuleCheck` for the end of the game, when no coming line is left in
// which to change a card.
void StormCardMgr::DoLastCardCheck() {
    if (GuaranteeType != 2 || _CurStageLine < LineNum) return;
    bool considered = false;
    for (const Handle<StormCard>& card : _allCards) {
        if (!card || card->IsClickHide || !card->IsShow) continue;
        if (CanCover(card->CardType)) return;
        considered = true;
    }
    // With no shown card left to take, nothing was considered and no wilds are added; the player
    // is not stuck then.
    if (considered) AddWileLine();
}

// Places its cards itself without `TakeSlot`, so the cursor and `_CurCard` stay as they were. The
// new cards do raise the active count and must be cleared before the game can be won.
void StormCardMgr::AddWileLine() {
    Log::Info("[StormCardMgr] AddWileLine");
    const Vector3 start = StartPosTrans ? StartPosTrans->LocalPosition() : Vector3();
    // The lower of the start row and the cursor, so the wilds never appear above the row where
    // cards first come in.
    const float y = std::min(start.y, _CurItemY);
    // With 5 columns this visits 1, 3 and 5, at offsets of 0, 2 and 4 times `CardOffsetX`.
    for (int column = 1; column <= MaxLineItem; column += 2) {
        const Vector3 place(start.x + CardOffsetX * static_cast<float>(column - 1), y, 0);
        StormCard& card = *CreateCard(kWildType, place);
        card.StageVec = 0;
        card.StageChangeTime = 0;
        // The stage and line in force now. `ChangeMoveSpeed` and `ChangeCurStageLine` ignore a
        // repeat of these, so the wilds' speed of 0 does not become a new target.
        card.StageNum = _CurStageNum;
        card.StageLine = _CurStageLine;
    }
}

// The query gateway.

void StormCardMgr::RegistLuaGameplayInterface(const Function& func) {
    Statics()._luaGameplayMgrInterface.Register(func);
}

// This and its overloads differ only in the arguments they take. Each passes them on in order
// through `Ask`, the same way as the board's own questions, so the registered function cannot tell
// who asked.
bool StormCardMgr::CallLuaGameplayInterface(const std::string& funcName) {
    return Ask(funcName, {});
}

bool StormCardMgr::CallLuaGameplayInterface(const std::string& funcName, int arg1) {
    const Value arguments[] = {arg1};
    return Ask(funcName, arguments);
}

bool StormCardMgr::CallLuaGameplayInterface(const std::string& funcName, int arg1, int arg2) {
    const Value arguments[] = {arg1, arg2};
    return Ask(funcName, arguments);
}

bool StormCardMgr::CallLuaGameplayInterface(const std::string& funcName, int arg1, int arg2, bool arg3) {
    const Value arguments[] = {arg1, arg2, arg3};
    return Ask(funcName, arguments);
}

bool StormCardMgr::CallLuaGameplayInterface(const std::string& funcName, int arg1, int arg2, const std::string& arg3) {
    const Value arguments[] = {arg1, arg2, arg3};
    return Ask(funcName, arguments);
}

bool StormCardMgr::CallLuaGameplayInterface(const std::string& funcName, int arg1, const std::string& arg2) {
    const Value arguments[] = {arg1, arg2};
    return Ask(funcName, arguments);
}

bool StormCardMgr::CallLuaGameplayInterface(const std::string& funcName, const Table& luaTable) {
    const Value arguments[] = {luaTable};
    return Ask(funcName, arguments);
}

std::string StormCardMgr::CallLuaGameplayInterfaceAndRet(const std::string& funcName, int arg1) {
    const Value arguments[] = {arg1};
    // Goes to the interface directly, because `Ask` handles only yes or no answers.
    return Statics()._luaGameplayMgrInterface.AskText(funcName, arguments);
}

// Publishes the class under the names that templates and scripts use. Those strings are a
// contract: "CardPefab", "FirstCardCornel" and "AddWileLine" must keep their spelling unless
// everything that refers to them changes too. "StormLine" differs from its member,
// `StormLineTemplate`. Each `Doc` describes the entry just before it, so move the two together.
void StormCardMgr::Describe(Class<StormCardMgr>& type) {
    using M = StormCardMgr;
    type.Summary(
            "The Storm mini-game: rows of five cards scroll up the board, and the player taps one that may cover the "
            "top card, which then flies onto it and becomes the top card. Good taps in a row build a combo. Stage "
            "lines scroll between groups of rows; when a card crosses the show line, its stage's speed takes over. The "
            "game is won when every card that was spawned has been cleared, and lost when an uncleared card reaches "
            "the lose line.")
        .Constant("CardOffsetX", CardOffsetX)
        .Doc("The distance in pixels between two cards of a row.")
        .Constant("CardOffsetY", CardOffsetY)
        .Doc("The distance in pixels between two rows.")
        .Constant("MaxLineItem", MaxLineItem)
        .Doc("How many cards a row holds.")
        .StoredField("CardPefab", &M::CardPefab)
        .Doc("The card that every card of the board is copied from.")
        .StoredField("CardParentTrans", &M::CardParentTrans)
        .Doc("The board that the cards scroll on; positions are local to it.")
        .StoredField("StartPosTrans", &M::StartPosTrans)
        .Doc("Where the first card of the first row is placed.")
        .StoredField("BottomPanelTrans", &M::BottomPanelTrans)
        .Doc("The panel at the board's foot, shown when a game is set up.")
        .StoredField("FirstCardFront", &M::FirstCardFront)
        .Doc("The top card's front image.")
        .StoredField("FirstCardFunc", &M::FirstCardFunc)
        .Doc("The top card's sign image.")
        .StoredField("FirstCardCornel", &M::FirstCardCornel)
        .Doc("The top card's corner image.")
        .StoredField("TopCardAnim", &M::TopCardAnim)
        .Doc("The top card's animator; it plays \"Change\" when the top card changes.")
        .StoredField("TopTitlePanelTrans", &M::TopTitlePanelTrans)
        .Doc("Where a tapped card flies to become the top card.")
        .StoredField("TopCardEffectPath", &M::TopCardEffectPath)
        .Doc("The path of the effect shown on the top card; empty for none.")
        .StoredField("TopCardFxGo", &M::TopCardFxGo)
        .Doc("The node that the top card's effect loads under.")
        .StoredField("ComboAnim", &M::ComboAnim)
        .Doc("Plays the combo's clip for its tier.")
        .StoredField("ComboGo", &M::ComboGo)
        .Doc("The combo's label, placed above the card just tapped.")
        .StoredField("ComboTxt", &M::ComboTxt)
        .Doc("The text of the combo's count.")
        .StoredField("ComboImg", &M::ComboImg)
        .Doc("The image whose material shows the combo's tier.")
        .StoredField("RainAndFlashFx", &M::RainAndFlashFx)
        .Doc("The rain and flash effect, shown when a game is set up.")
        .StoredField("MiddleDiscardAllTrans", &M::MiddleDiscardAllTrans)
        .Doc("Where the cards fly when the board is cleared.")
        .StoredField("PropDiscardAllTrans", &M::PropDiscardAllTrans)
        .Doc("The height that the cards fly down to when an item clears the board.")
        .StoredField("WarningPanel", &M::WarningPanel)
        .Doc("The warning shown while a card nears the lose line.")
        .StoredField("StormLine", &M::StormLineTemplate)
        .Doc("\"StormLine\" in templates and scripts.")
        .StoredField("StormLineOffsetY", &M::StormLineOffsetY)
        .Doc("The extra gap below a stage line.")
        .StoredField("ClickIntervalTime", &M::ClickIntervalTime)
        .Doc("Milliseconds without a good tap before a hint shows.")
        .StoredField("StormProgressBar", &M::StormProgressBar)
        .Doc("Shows how far the board has scrolled of its whole length.")
        .Field("CardFrontPrefix", &M::CardFrontPrefix)
        .Doc("Where the course's card fronts lie, as `SetCourseViewInfo` set it.")
        .Field("CardUsePrefix", &M::CardUsePrefix)
        .Doc("The atlas of the course's cards.")
        .Field("CardBackPath", &M::CardBackPath)
        .Doc("The picture of the cards' backs.")
        .Field("CardBackOtherPath", &M::CardBackOtherPath)
        .Doc("The picture of the other backs.")
        .Field("GuaranteeVec", &M::GuaranteeVec)
        .Doc("How much slower than its stage's speed the board scrolls, in pixels a second.")
        .Field("MinGuaranteeVec", &M::MinGuaranteeVec)
        .Doc("The slowest that the board scrolls, in pixels a second.")
        .Field("IsBigState", &M::IsBigState)
        .Doc("Whether the course shows large corner signs.")
        .Field("GuaranteeType", &M::GuaranteeType)
        .Doc("The wild-card guarantee: 2 turns it on.")
        .Field("LineNum", &M::LineNum)
        .Doc("How many stage lines the game has.")
        .Field("StageNum", &M::StageNum)
        .Doc("How many stages the game has.")
        .Field("LastClickTime", &M::LastClickTime)
        .Doc("Of the last good tap, or of the set-up: milliseconds since 1970, UTC.")
        .Field("IsShowTip", &M::IsShowTip)
        .Doc("Whether a hint is shown now.")
        .Field("MoveSpeed", &M::MoveSpeed)
        .Doc("The speed that the board scrolled at in the last frame, in pixels a second.")
        .Field("_StormEffect", &M::_StormEffect)
        .Doc("The game's timelines, on the manager's object.")
        .Field("_StormAudio", &M::_StormAudio)
        .Doc("The game's sounds, on the manager's object.")
        .Property("ScrollMoveSpeed", &M::ScrollMoveSpeed)
        .Doc("The speed that the board scrolls at now, in pixels a second.")
        .Property("State", &M::State)
        .Doc("Where the game stands, a `StormState`.")
        .Property("CurTopCardType", &M::CurTopCardType)
        .Doc("The top card's type; -1 before the first.")
        .Property("CurActiveCard", &M::CurActiveCard)
        .Doc("How many spawned cards are still to clear.")
        .Property("CurContinueClickNum", &M::CurContinueClickNum)
        .Doc("How many good taps in a row: the combo.")
        .Property("CurStageLine", &M::CurStageLine)
        .Doc("The last stage line that has come into view.")
        .StaticProperty("Instance", &M::Instance)
        .Doc("The manager that woke first and still lives, or nil; it never makes one.")
        .Method("SetCourseViewInfo", &M::SetCourseViewInfo)
        .Doc("Chooses the course's cards and the slowing of the guarantee, in pixels a second.",
             {"cardFront", "cardBack", "cardBackOther", "guaranteeVec", "minGuaranteeVec", "isBigState"})
        .Method("InitRuleInfo", &M::InitRuleInfo)
        .Doc(
            "Sets the guarantee's kind (2 for on), the number of stage lines and of stages, and empties the progress "
            "bar.",
            {"guaranteeType", "lineNum", "stageNum"})
        .Method("InitCardData", &M::InitCardData)
        .Doc("Sets the board up for a game and plays the start timeline.")
        .Method("SpawnCard", &M::SpawnCard)
        .Doc("Takes the next slot; a type of 0 or less leaves it empty.",
             {"cardType", "stageNum", "stageVec", "stageChangeTime", "stageLine"})
        .Method("GenerateLineTips", &M::GenerateLineTips)
        .Doc("Adds a stage line with that text below the last row.", {"tips"})
        .Method("ChangeMoveSpeed", &M::ChangeMoveSpeed)
        .Doc(
            "The stage's speed less `GuaranteeVec`, and at least `MinGuaranteeVec`: at once with `isInit`, else over "
            "the transition time (seconds), and only when the stage differs from the one in force.",
            {"speed", "stageNum", "transitionTime", "isInit"})
        .Method("TryChangeSpeed", &M::TryChangeSpeed)
        .Doc("With no shown card left to take, ramps a speed of 100 or less up to 100 over two seconds.")
        .Method("TryCoverTopCard", &M::TryCoverTopCard)
        .Doc(
            "Asks `CheckCanCover` for a tap on a card of that type: true, and the combo grows, when it may cover the "
            "top card.",
            {"cardType", "pos"})
        .Method("TryShowContinueText", &M::TryShowContinueText)
        .Doc("Plays the tap's sound and, from 3 good taps on, shows the combo at `pos`.", {"pos"})
        .Method("DoShowTipsCard", &M::DoShowTipsCard)
        .Doc("Hints at the first shown card that can cover the top card.")
        .Method("HideShowTipsCard", &M::HideShowTipsCard)
        .Doc("Takes the hint off its card.")
        .Method("UpdateTopCard", &M::UpdateTopCard)
        .Doc("Makes `cardType` the top card and draws it; the top card plays \"Change\" unless `isInit`.",
             {"cardType", "isInit"})
        .Method("UpdateLogicTopCard", &M::UpdateLogicTopCard)
        .Doc("Makes `cardType` the top card without drawing it; the discard-all card never becomes it.", {"cardType"})
        .Method("UpdateViewTopCard", &M::UpdateViewTopCard)
        .Doc("Draws the top card again, playing its change.")
        .Method("ClearTopCardFx", &M::ClearTopCardFx)
        .Doc("Unloads the top card's effect.")
        .Method("DespawnCard", &M::DespawnCard)
        .Doc("A card is counted only at its first clearing; a later one only destroys it when asked to.",
             {"cardUid", "isRecycle", "needDestroy"})
        .Method("DespawnAllCard", &M::DespawnAllCard)
        .Doc("Destroys every card and empties the registry.")
        .Method("DespawnAllStormLine", &M::DespawnAllStormLine)
        .Doc("Destroys every stage line.")
        .Method("CheckWin", &M::CheckWin)
        .Doc("Plays the win when no card is left to clear.")
        .Method("CheckLose", &M::CheckLose)
        .Doc("Plays the loss, unless the game has ended.")
        .Method("TriggerGuideType", &M::TriggerGuideType)
        .Doc("Asks `TriggerGuideCard` for that card type.", {"cardType"})
        .Method("ChangeCurStageLine", &M::ChangeCurStageLine)
        .Doc("Records that stage line `line` has come into view, checking the guarantee first.", {"line"})
        .Method("TriggerRule", &M::TriggerRule)
        .Doc("Checks the guarantee, when it is on.")
        .Method("DoWildRuleCheck", &M::DoWildRuleCheck)
        .Doc("Turns one card of a coming line into a wild when no card seen so far, on two lines or more, can cover.")
        .Method("DoLastCardCheck", &M::DoLastCardCheck)
        .Doc("Adds a row of wilds when the last line is in view and no shown card can cover.")
        .Method("AddWileLine", &M::AddWileLine)
        .Doc("Adds three wilds below the board, in columns 1, 3 and 5.")
        .Method("ChangeOneCardToWild", &M::ChangeOneCardToWild)
        .Doc("Turns a card of the next line, or of the one after, into the colour-change wild.")
        .Method("ClearAllShowCard", &M::ClearAllShowCard)
        .Doc("Pauses the game and flies every shown card to the middle.")
        .Method("PropClearAllShowCard", &M::PropClearAllShowCard)
        .Doc("Flies every shown card down off the board, for an item.")
        .Method("DoUsePropWinGameOption", &M::DoUsePropWinGameOption)
        .Doc("Ends the game won through an item, and plays its timeline.")
        .Method("GetCardObjByType", &M::GetCardObjByType)
        .Doc("The first shown card of that type that has not been taken; nil when there is none.", {"cardType"})
        .Method("ChangeCardType", &M::ChangeCardType)
        .Doc("Turns the card of that uid into `cardType`.", {"cardUid", "cardType"})
        .Method("SetWarningState", &M::SetWarningState)
        .Doc("Shows or hides the warning.", {"state"})
        .Method("GetUseCardRes", &M::GetUseCardRes)
        .Doc("The path of the picture `res` in the course's atlas.", {"res"})
        .Method("ChangeToState", &M::ChangeToState)
        .Doc("Sets where the game stands.", {"state"})
        .Method("ChangeToEndState", &M::ChangeToEndState)
        .Doc("Ends the game: the board stops.")
        .Method("ChangeToPauseState", &M::ChangeToPauseState)
        .Doc("`Guide` while paused: nothing scrolls, but taps are taken.", {"isPause"})
        .Method("FindCard", &M::FindCard)
        .Doc("The card registered under the uid; nil when there is none.", {"cardUid"})
        .Static("OnGameEnd", &M::OnGameEnd)
        .Doc("Clears the board of the published manager and ends its game.")
        .Static("TimelineChangeGameState", &M::TimelineChangeGameState)
        .Doc("Sets where the published manager's game stands; warns when there is none.", {"state"})
        .Static("TimelineClearAllShowCard", &M::TimelineClearAllShowCard)
        .Doc("`ClearAllShowCard` on the published manager; warns when there is none.")
        .Static("TimelinePropClearAllShowCard", &M::TimelinePropClearAllShowCard)
        .Doc("`PropClearAllShowCard` on the published manager; warns when there is none.")
        .Static("RegistLuaGameplayInterface", &M::RegistLuaGameplayInterface)
        .Doc(
            "The one function that answers the game's questions: it is called with a question's name and its "
            "arguments.",
            {"func"})
        .Static("CallLuaGameplayInterface", Overload<const std::string&>(&M::CallLuaGameplayInterface))
        .Doc("Asks the registered function a question; false when none is registered or it does not answer true.",
             {"funcName"})
        .Static("CallLuaGameplayInterface", Overload<const std::string&, int>(&M::CallLuaGameplayInterface))
        .Doc("Asks a question with one number; true only when the scripts answer true.", {"funcName", "arg1"})
        .Static("CallLuaGameplayInterface", Overload<const std::string&, int, int>(&M::CallLuaGameplayInterface))
        .Doc("Asks a question with two numbers; true only when the scripts answer true.", {"funcName", "arg1", "arg2"})
        .Static("CallLuaGameplayInterface", Overload<const std::string&, int, int, bool>(&M::CallLuaGameplayInterface))
        .Doc("Asks a question with two numbers and a flag; true only when the scripts answer true.",
             {"funcName", "arg1", "arg2", "arg3"})
        .Static("CallLuaGameplayInterface",
                Overload<const std::string&, int, int, const std::string&>(&M::CallLuaGameplayInterface))
        .Doc("Asks a question with two numbers and a text; true only when the scripts answer true.",
             {"funcName", "arg1", "arg2", "arg3"})
        .Static("CallLuaGameplayInterface",
                Overload<const std::string&, int, const std::string&>(&M::CallLuaGameplayInterface))
        .Doc("Asks a question with a number and a text; true only when the scripts answer true.",
             {"funcName", "arg1", "arg2"})
        .Static("CallLuaGameplayInterface", Overload<const std::string&, const Table&>(&M::CallLuaGameplayInterface))
        .Doc("Asks a question with a table of arguments; true only when the scripts answer true.",
             {"funcName", "luaTable"})
        .Static("CallLuaGameplayInterfaceAndRet", &M::CallLuaGameplayInterfaceAndRet)
        .Doc("Asks a question with one number whose answer is a text; empty when there is none.", {"funcName", "arg1"});
}

// `Play` is the only state in which `OnUpdate` moves the board, and `End` the only one that
// silences `CheckWin` and `CheckLose` on an active board.
KILN_ENUM(StormState, Init, Pause, Play, End, Guide);
KILN_ENUM_SUMMARY(StormState, "Where the storm game stands.",
                  "Init: Set up and not yet started; nothing moves and taps are ignored.",
                  "Pause: The board stands still and takes no taps, as while the cards shown fly off.",
                  "Play: The board scrolls, cards take taps, and the win and lose checks run.",
                  "End: Over, won, lost or reset; nothing moves and no end is reported again.",
                  "Guide: A step of the tutorial: the board stands still, but cards take taps.");
KILN_CLASS(StormCardMgr, Behaviour);

}  // namespace zib
