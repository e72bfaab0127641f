/*
 * Requests, tracks and unloads the visual effects attached to a card. RequestEffect writes a fresh
 * id into a slot, either an int field of the card or an entry of m_PendingBuffFx, before it calls
 * LoadFX, and the arrival callback then sizes or animates the object. A buff's id moves on arrival
 * from m_PendingBuffFx to buffEffMap; the other effects keep theirs in one field throughout.
 * Unloading goes through UnloadEffect, which zeroes the id first. A jellyfish colour or ice-cream
 * state wanted later waits in _JellyShowColor or _DelayShowIceCreamAnimName until it is applied.
 */
#include <algorithm>
#include <ranges>

#include "core/config/build_config.h"
#include "core/tasks/tick_mgr.h"
#include "effects/fx/fx_effect_manager.h"
#include "effects/spine_manager.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/base/math/random.h"
#include "platform/scene/game_object.h"
#include "platform/toolkit/graphics/image.h"
#include "table/card.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"
#include "ui/keyed_binders.h"
#include "widgets/helpers/size_fit.h"

// What a card wears beside its face: the effects of its buffs, the flags that the scripts put on it, the mirror card's
// changing face, the jellyfish card's colour, the ice-cream state and the boss skills' effects.
//
// Each effect's id is kept from its request on, so that a second request, a hide or a release before the effect has
// arrived finds it and unloads it, and a failed load leaves no id behind.

namespace zib {

using namespace kiln;

namespace {

// In seconds: how long ChangeMirrorType leaves the mirror effect under ImgFront before
// StopMirrorChangeAnim moves it back to BuffParent.
constexpr float kMirrorFaceTime = 0.4f;
// Seconds before Loop is set on a flag effect that has just arrived. It is longer than the delays
// in the FlagEffect constants below, so Open is set first. An effect requested earlier uses its
// flag's own loopDelay instead.
constexpr float kFlagLoopDelay = 1;
constexpr int kJellyMaterialVariants = 4;
const Vector3 kJellyScale{0.9f, 0.95f, 0};

// Zero offsets put the rectangle's corners on its anchors, so the effect takes its size from its
// parent. An effect without a RectTransform is left as it is.
void Stretch(GameObject& effect) {
    if (RectTransform* const rect = effect.FindRectTransform()) {
        rect->SetOffsetMin({});
        rect->SetOffsetMax({});
    }
}

// Does nothing when the effect has no SizeFit or when there is no object to follow, so callers may
// pass an empty handle.
void FollowSize(GameObject& effect, const Handle<GameObject>& followed) {
    if (const Handle<SizeFit> fit = effect.GetComponent<SizeFit>(); fit && followed) fit->InitData(followed);
}

void PlaySkeletonOnce(GameObject& effect, const std::string& name) {
    SpineManager::Spine_SG_PlayAnimation(&effect, name, 0, false, 0);
}

}  // namespace

const Card::FlagEffect Card::kLucky{&Card::LuckyFlag, &Card::LuckEffId, 0.01f, 0};
const Card::FlagEffect Card::kHungrySeagull{&Card::HungrySeagullFlag, &Card::HungrySeagullEffId, 0.1f, 0.1f};
const Card::FlagEffect Card::kBingo{&Card::BingoFlag, &Card::BingoEffId, 0.1f, 0.1f};

// Effects by slot.

int& Card::SlotOf(EffectSlot slot) {
    // For a buff slot, operator[] adds an entry of 0 when the buff has none. RequestEffect stores
    // an id in it at once; code that merely looks a buff up uses find or contains, because a
    // leftover entry would make LoadBuffEffect treat the buff as already on its way.
    return slot.field ? this->*slot.field : m_PendingBuffFx[slot.buff];
}

// Clears the slot only while it still holds this id. If effect 7 was hidden and effect 8 requested
// into the same slot, a late failure of 7 finds 8 there and leaves it alone.
void Card::ForgetSlot(EffectSlot slot, int id) {
    if (slot.field) {
        if (this->*slot.field == id) this->*slot.field = 0;
    } else if (const auto pending = m_PendingBuffFx.find(slot.buff);
               pending != m_PendingBuffFx.end() && pending->second == id) {
        m_PendingBuffFx.erase(pending);
    }
}

void Card::RequestEffect(EffectSlot slot, const std::string& path, const Value& owner, Vector3 offset, Vector3 scale,
                         EffectArrival arrived) {
    FXEffectManager& effects = FXEffectManager::Instance();
    const int id = effects.GetNewInstanceId();
    // Stored before LoadFX is called, so the slot is already right if the callback runs inside
    // that call, and a hide during loading has an id to unload.
    SlotOf(slot) = id;
    // For a buff slot this also erases the map entry that SlotOf has just created, so the buff can
    // be requested again.
    if (id <= 0) return ForgetSlot(slot, id);
    const auto onLoaded = ForThisUse([slot, arrived](Card& self, int loaded, const Handle<GameObject>& effect) {
        // A failed load has freed its id, which another effect may take.
        if (!effect) return self.ForgetSlot(slot, loaded);
        if (arrived) arrived(self, loaded, *effect);
    });
    // A result of 0 means that the load did not start. The slot is cleared here, and ForgetSlot
    // does no harm if the callback has cleared it already.
    if (effects.LoadFX(id, path, owner, offset, Vector3(), scale, LayerDefine::UIFX, onLoaded) == 0) {
        ForgetSlot(slot, id);
    }
}

// Gives an empty handle for an id of 0 or less and for an id without a record, so callers test the
// handle rather than the id.
Handle<GameObject> Card::EffectObject(int id) const {
    if (id <= 0) return nullptr;
    const Ref<FXInstance> record = FXEffectManager::Instance().GetFXInstance(id);
    return record ? record->FXObject : nullptr;
}

// Takes the field by reference and zeroes it before unloading. A second call on the same field
// therefore does nothing, and code that runs during the unload no longer sees the old id.
void Card::UnloadEffect(int& effectId) {
    if (const int id = std::exchange(effectId, 0); id > 0) FXEffectManager::Instance().UnloadFX(id);
}

void Card::UnloadAllEffects() {
    for (int Card::*const field :
         {&Card::LuckEffId, &Card::HungrySeagullEffId, &Card::BingoEffId, &Card::_exFxId, &Card::_IceCreamFxId}) {
        UnloadEffect(this->*field);
    }
    // Without this, the extra effect's timer could still fire and unload whatever _exFxId holds by
    // then.
    CancelTimer(m_ExFxTimer);
    UnLoadCardBossSkillFx(0);
    // With None this unloads the arrived effects and leaves the card's BuffList alone. Buff
    // effects still loading are not in buffEffMap, so the next line unloads those from
    // m_PendingBuffFx.
    ClearBuffFx(EnumBuff::None);
    for (auto& [buff, id] : std::exchange(m_PendingBuffFx, {})) UnloadEffect(id);
    // ShowIceCreamEffect returns early for the recorded name, so a name left here would keep the
    // same state from being loaded again.
    RecordCurIceCreamAnimName.clear();
    // Handled apart from the fields in the loop above because _jellyFishAnimation has to be
    // dropped together with the id.
    RemoveJellyFishCardEffect();
    UnloadAllCardContractFx();
}

void Card::CancelTimer(int& timer) {
    if (const int id = std::exchange(timer, 0); id > 0) TickMgr::UnRegisterTick(id);
}

// Buffs.

void Card::LoadBuffFx(EnumBuff buff) {
    if (buff != EnumBuff::None) return LoadBuffEffect(buff);
    // Loops over a copy, so the loop stays valid even if the card's own list changes while the
    // effects are being requested.
    for (const EnumBuff each : std::vector(Info().BuffList)) LoadBuffEffect(each);
}

void Card::LoadBuffEffect(EnumBuff buff) {
    // A buff whose effect is loaded or on its way is not loaded again: the first arrival serves every request.
    if (!PlayerTable || buffEffMap.contains(buff) || m_PendingBuffFx.contains(buff)) return;
    const std::string* const path = FindIn(BuffFxPathMap, buff);
    // A buff without a path in BuffFxPathMap has no effect of its own. It gets no entry in either
    // map, so CheckBuff with isEff gives false for it.
    if (!path || path->empty()) return;
    RequestEffect({nullptr, buff}, *path, Value(BuffParent), Vector3(), Vector3(1),
                  [buff](Card& self, int id, GameObject& effect) { self.OnBuffEffectArrived(buff, id, effect); });
}

void Card::OnBuffEffectArrived(EnumBuff buff, int id, GameObject& effect) {
    // From here on the buff is in buffEffMap instead of m_PendingBuffFx. LoadBuffEffect looks in
    // both maps, and both changes are made before the effect is set up.
    m_PendingBuffFx.erase(buff);
    buffEffMap[buff] = id;
    switch (buff) {
        case EnumBuff::Devour:
            FollowSize(effect, ImgFunc ? Handle<GameObject>(ImgFunc->GetGameObject()) : nullptr);
            effect.GetTransform().SetSiblingIndex(1);
            break;
        case EnumBuff::Mirror:
            Stretch(effect);
            _mirrorAnimator = effect.GetComponentInChildren<Animator>(true);
            // ChangeMirrorType may have run before this animator existed, and its trigger was then
            // skipped. A card that already shows a mirrored type is brought to that state here.
            if (_cardInfo && _cardInfo->CardMirrorType > 0 && _mirrorAnimator) {
                _mirrorAnimator->SetTrigger(s_ParamId_Changed);
            }
            break;
        case EnumBuff::Chain:
            FollowSize(effect, GetGameObject());
            PlaySkeletonOnce(effect, "PuGongYin_Grow");
            break;
        case EnumBuff::None: break;
    }
}

// For a single buff, nothing happens unless its effect has arrived: the early return comes before
// BuffList is touched. Otherwise the effect is unloaded and the first matching entry leaves
// BuffList, so a buff listed twice stays once.
void Card::ClearBuffFx(EnumBuff buff) {
    if (buff == EnumBuff::None) {
        for (auto& [each, id] : std::exchange(buffEffMap, {})) UnloadEffect(id);
        return;
    }
    const auto loaded = buffEffMap.find(buff);
    if (loaded == buffEffMap.end()) return;
    // The id is copied out because erasing the entry invalidates the iterator, and UnloadEffect
    // needs an int that it can zero.
    int id = loaded->second;
    buffEffMap.erase(loaded);
    UnloadEffect(id);
    if (!_cardInfo) return;
    std::vector<EnumBuff>& buffs = _cardInfo->BuffList;
    if (const auto found = std::ranges::find(buffs, buff); found != buffs.end()) buffs.erase(found);
}

// The list is taken by value because the card's own list is replaced first; a reference to that
// same list would change underneath the comparison. Old {Mirror, Chain} and new {Chain, Devour,
// Devour} leave Chain alone, load Devour once and clear Mirror.
void Card::UpdateBuffEffect(std::vector<EnumBuff> newBuffList) {
    const std::vector<EnumBuff> old = std::exchange(Info().BuffList, newBuffList);
    const auto has = [](const std::vector<EnumBuff>& list, EnumBuff buff) {
        return (std::ranges::find(list, buff) != std::ranges::end(list));
    };
    // Shared by both loops so that duplicates are handled once. The loops cannot get in each
    // other's way, since the first adds buffs that are absent from the old list and the second
    // looks at buffs from it.
    std::vector<EnumBuff> seen;
    for (const EnumBuff buff : newBuffList) {
        if (has(old, buff) || has(seen, buff)) continue;
        seen.push_back(buff);
        LoadBuffFx(buff);
    }
    for (const EnumBuff buff : old) {
        if (has(newBuffList, buff) || has(seen, buff)) continue;
        seen.push_back(buff);
        // BuffList already holds the new list, which lacks this buff, so ClearBuffFx finds nothing
        // to erase there and just unloads the effect.
        ClearBuffFx(buff);
    }
}

bool Card::CheckBuff(EnumBuff buff, bool isEff) const {
    if (isEff) return buffEffMap.contains(buff);
    return _cardInfo && (std::ranges::find(_cardInfo->BuffList, buff) != std::ranges::end(_cardInfo->BuffList));
}

std::string Card::GetBuffAnimName(EnumBuff buff, BuffAnimTyp animType, bool isNewCard) const {
    if (buff == EnumBuff::Devour) {
        if (animType == BuffAnimTyp::Idel) return "Idle";
        // A devour card that is neither highlighted nor new gets an empty name, and ShowBuffAnim
        // then leaves the running animation as it is. A chain card's active animation has no such
        // condition.
        if (animType == BuffAnimTyp::Active && (_isHighlight || isNewCard)) return "Shark_MarkActive";
    } else if (buff == EnumBuff::Chain) {
        if (animType == BuffAnimTyp::Idel) return "PuGongYin_Idel";
        if (animType == BuffAnimTyp::Active) return "PuGongYin_Loop";
    }
    return "";
}

void Card::ShowBuffAnim(BuffAnimTyp animType, EnumBuff buff, bool isNewCard) {
    if (buff != EnumBuff::Chain && buff != EnumBuff::Devour) return;
    const auto loaded = buffEffMap.find(buff);
    if (loaded == buffEffMap.end()) return;
    const std::string name = GetBuffAnimName(buff, animType, isNewCard);
    if (name.empty()) return;
    if (const Handle<GameObject> effect = EffectObject(loaded->second)) PlaySkeletonOnce(*effect, name);
}

Vector3 Card::GetBuffEffPos(EnumBuff buff, bool isLocal) const {
    const auto loaded = buffEffMap.find(buff);
    const Handle<GameObject> effect = loaded == buffEffMap.end() ? nullptr : EffectObject(loaded->second);
    // A zero vector is also a valid position, so a caller that must tell the two apart should ask
    // CheckBuff with isEff first.
    if (!effect) return {};
    return isLocal ? effect->GetTransform().LocalPosition() : effect->GetTransform().Position();
}

// Flags.

void Card::CheckLuckyFlag(int tarType) {
    // 0 stands for the card's own type. ChangeMirrorType relies on this when it turns a card back,
    // and ChangeJellyfishCardEffect passes the coloured code instead.
    const int type = tarType == 0 ? Info().CardType : tarType;
    SetLuckyFlag(CardTableMgr::CallLuaGameplayInterface("IsLuckyNumberCard", SeatOfCard(), type));
}

void Card::CheckHungrySeagullFlag() {
    SetHungrySeagullFlag(
        CardTableMgr::CallLuaGameplayInterfaceAndRet("GetHungrySeagullFoodId", SeatOfCard(), Info().CardUid));
}

void Card::CheckBingoFlag() {
    SetBingoFlag(CardTableMgr::CallLuaGameplayInterfaceAndRet("GetBingoId", SeatOfCard(), Info().CardUid));
}

void Card::SetLuckyFlag(bool state) {
    ShowFlag(kLucky, LuckyEff, state);
}

void Card::SetHungrySeagullFlag(const std::string& foodRes) {
    ShowFlag(kHungrySeagull, foodRes, !foodRes.empty());
}

void Card::SetBingoFlag(const std::string& bingoRes) {
    ShowFlag(kBingo, bingoRes, !bingoRes.empty());
}

// The flag object is switched at once, while its effect follows when loaded. Hiding unloads the
// effect even if it is still on its way. While the flag holds an id, showing it again only sets
// Loop; effectPath is read again once that id has been cleared.
void Card::ShowFlag(const FlagEffect& flag, const std::string& effectPath, bool show) {
    const Handle<GameObject>& object = this->*flag.flag;
    if (object) object->SetActive(show);
    int& id = this->*flag.effectId;
    if (!show) return UnloadEffect(id);
    const bool canPlay = GetGameObject().ActiveInHierarchy();
    if (id > 0) {
        if (canPlay) StartRoutine(PlayLuckyAnim("Loop", flag.loopDelay, true, id));
        return;
    }
    RequestEffect({flag.effectId}, effectPath, Value(object), Vector3(), Vector3(1),
                  [openDelay = flag.openDelay](Card& self, int loaded, GameObject&) {
                      // If the card is inactive when the effect arrives, no routine starts. A
                      // later ShowFlag call made while the card is active finds the id and sets
                      // Loop then.
                      if (!self.GetGameObject().ActiveInHierarchy()) return;
                      // Both routines start together and wait side by side. Each counts its delay
                      // from the moment it sees the effect active, so the shorter open delay puts
                      // Open ahead of Loop.
                      self.StartRoutine(self.PlayLuckyAnim("Open", openDelay, true, loaded));
                      self.StartRoutine(self.PlayLuckyAnim("Loop", kFlagLoopDelay, true, loaded));
                  });
}

// Tells whether a flag still holds this id. Hiding a flag zeroes its field, which is how a waiting
// PlayLuckyAnim learns that it should stop.
bool Card::IsFlagEffect(int id) const {
    return id > 0 && (id == LuckEffId || id == HungrySeagullEffId || id == BingoEffId);
}

// The name is taken by value so that it lives in the coroutine and outlasts the caller's string
// across the waits. The parameter loop is simply the value written to the animator's bool.
Routine Card::PlayLuckyAnim(std::string animName, float delay, bool loop, int effectId) {
    if (effectId <= 0) co_return;
    // Asked again each frame: the effect may still be on its way, and may be unloaded before it comes.
    Handle<GameObject> effect;
    for (;;) {
        // Ends the wait once the flag has been hidden or its load has failed. Without this test
        // the loop would go on every frame for an effect that never comes.
        if (!IsFlagEffect(effectId)) co_return;
        effect = EffectObject(effectId);
        if (effect && effect->ActiveInHierarchy()) break;
        co_await NextFrame();
    }
    if (delay > 0) co_await Seconds(delay);
    // The delay gives time for the effect to be unloaded, so the handle is tested again before
    // use.
    if (!effect) co_return;
    if (const Handle<Animator> animator = effect->GetComponentInChildren<Animator>(true)) {
        animator->SetBool(animName, loop);
    }
}

// Mirror, jellyfish and ice-cream.

void Card::ChangeMirrorType(int mirrorType, bool isShowOtherBack, const std::string& iceCreamAnimName) {
    // The type is stored before ReadyRes redraws the card.
    Info().CardMirrorType = mirrorType;
    ReadyRes(isShowOtherBack);
    CheckLuckyFlag(mirrorType);
    if (_mirrorAnimator) _mirrorAnimator->SetTrigger(mirrorType >= 1 ? s_ParamId_Change : s_ParamId_Return);
    // An empty argument falls back to the state shown now. With mirrorType 0, no argument and a
    // recorded state "A", the call below becomes HideIceCreamEffect("A"), which triggers "A" and
    // unloads the effect.
    const std::string& name = !iceCreamAnimName.empty() ? iceCreamAnimName : RecordCurIceCreamAnimName;
    if (!name.empty()) {
        // The name is copied because it may refer to RecordCurIceCreamAnimName itself, which
        // HideIceCreamEffect clears.
        if (mirrorType < 1) return HideIceCreamEffect(std::string(name));
        ShowIceCreamEffect(std::string(name));
    } else {
        HideIceCreamEffect("");
        if (mirrorType < 1) return;
    }
    const auto mirror = buffEffMap.find(EnumBuff::Mirror);
    const Handle<GameObject> effect = mirror == buffEffMap.end() ? nullptr : EffectObject(mirror->second);
    if (!effect || !ImgFront || !GetGameObject().ActiveInHierarchy()) return;
    // The mirror effect sits under the front image while the face changes, and
    // StopMirrorChangeAnim puts it back. This is reached only for a mirrorType of 1 or more, since
    // both branches above return for less.
    effect->GetTransform().SetParent(ImgFront->GetTransform(), true);
    StartRoutine(StopMirrorChangeAnim(effect));
}

Routine Card::StopMirrorChangeAnim(Handle<GameObject> effObj) {
    if (!effObj) co_return;
    co_await Seconds(kMirrorFaceTime);
    // Both are tested after the wait, because the effect may have been unloaded in the meantime.
    if (effObj && BuffParent) effObj->GetTransform().SetParent(BuffParent->GetTransform(), true);
}

void Card::AddJellyFishCardEffect() {
    // An id above 0 covers an effect that is still loading as well as a loaded one, so repeated
    // calls make one request.
    if (_JellyFishFxId > 0 || !ImgFront) return;
    RequestEffect({&Card::_JellyFishFxId}, JellyFxPath, Value(Handle<GameObject>(ImgFront->GetGameObject())), Vector3(),
                  kJellyScale, [](Card& self, int, GameObject& effect) {
                      Stretch(effect);
                      self._jellyFishAnimation = effect.GetComponent<Animation>();
                      // A colour kept while the effect was missing is applied now. It is reset to
                      // -1 only after the change succeeds, so it is not applied twice.
                      if (self._JellyShowColor > 0 && self.ChangeJellyfishCardEffect(self._JellyShowColor)) {
                          self._JellyShowColor = -1;
                      }
                  });
}

void Card::DrawJellyFishStateFront() {
    const zib::CardInfo& info = Info();
    if (info.CardJellyColor <= 0) return;
    if (info.CardJellyColor > static_cast<int>(JellyCardMat.size())) {
        throw ArgumentError("jellyfish colour {0} is not one of 1 to {1}", info.CardJellyColor, JellyCardMat.size());
    }
    std::string function, background;
    // The background comes from the coloured code and the function image from the card's view
    // type. With CardType 305 and colour 2 the code is 5 + 200 = 205. The second call overwrites
    // background, so the front has to be loaded before it.
    CardResHelper::GetCardFrontRes(info.CardType % 100 + info.CardJellyColor * 100, function, background);
    LoadFace(ImgFront, background);
    CardResHelper::GetCardFrontRes(info.GetCardViewType(), function, background);
    LoadFace(ImgFunc, function);
}

bool Card::ChangeJellyfishCardEffect(int afterColor) {
    // Tested before the colour range: without a loaded effect even a bad colour gives false and
    // changes nothing. Callers use that result to keep the colour for later or to draw the plain
    // card.
    if (!_jellyFishAnimation) return false;
    if (afterColor < 1 || afterColor > static_cast<int>(JellyCardMat.size())) {
        throw ArgumentError("jellyfish colour {0} is not one of 1 to {1}", afterColor, JellyCardMat.size());
    }
    zib::CardInfo& info = Info();
    info.CardJellyColor = afterColor;
    _jellyFishAnimation->Play("JellyFish_Fx");
    const Handle<GameObject> effect = EffectObject(_JellyFishFxId);
    if (effect) {
        Transform& root = effect->GetTransform();
        // The image is expected as the first child of the effect's first child. Both counts are
        // tested first, and an effect built otherwise just keeps its material.
        if (root.ChildCount() > 0 && root.Child(0).ChildCount() > 0) {
            if (const Handle<Image> image = root.Child(0).Child(0).GetComponent<Image>()) {
                const auto variant = Random::Shared().NextInt(1, kJellyMaterialVariants + 1);
                // Colours count from 1 and the vector from 0, so colour 1 reads entry 0. The range
                // check above keeps the index valid.
                const std::string& format = JellyCardMat[static_cast<size_t>(afterColor - 1)];
                KeyedBinders::LoadMaterial(*image, Format(format, variant), "Card");
            }
        }
    }
    // The remainder drops any hundreds, so colours replace each other instead of adding up:
    // CardType 12 with colour 3 gives 312, then with colour 1 gives 112. CardType itself is not
    // changed.
    const int code = info.CardType % 100 + afterColor * 100;
    CheckLuckyFlag(code);
    std::string function, background;
    CardResHelper::GetCardFrontRes(code, function, background);
    LoadFace(ImgFront, background);
    return true;
}

void Card::RemoveJellyFishCardEffect() {
    if (_JellyFishFxId <= 0) return;
    // Once this is empty, ChangeJellyfishCardEffect returns false until a new effect has arrived.
    _jellyFishAnimation = nullptr;
    UnloadEffect(_JellyFishFxId);
}

void Card::CheckShowDelayJellyFishEffect() {
    // The colour stays kept when the change returns false, so this can be called again later.
    if (_JellyShowColor > 0 && ChangeJellyfishCardEffect(_JellyShowColor)) _JellyShowColor = -1;
}

void Card::ShowIceCreamEffect(const std::string& animName) {
    if (animName.empty() || animName == RecordCurIceCreamAnimName || !ImgFront) return;
    // The effect of an earlier name, loaded or still on its way, makes room for this one.
    UnloadEffect(_IceCreamFxId);
    // Recorded at the request, not on arrival, so asking for the same state while it loads does
    // not start a second load.
    RecordCurIceCreamAnimName = animName;
    RequestEffect({&Card::_IceCreamFxId}, IceCreamBuffFx, Value(Handle<GameObject>(ImgFront->GetGameObject())),
                  Vector3(), Vector3(1), [animName](Card& self, int, GameObject& effect) {
                      FollowSize(effect, self.GetGameObject());
                      self.ShowIceCreamAnim(animName);
                  });
}

void Card::ShowIceCreamAnim(const std::string& animName) {
    const Handle<GameObject> effect = EffectObject(_IceCreamFxId);
    if (!effect || effect->GetTransform().ChildCount() == 0) return;
    if (const Handle<Animator> animator = effect->GetTransform().Child(0).GetComponent<Animator>()) {
        animator->SetTrigger(animName);
    }
}

// Works only while an id is held. Clearing the recorded name lets the same state be shown again
// later.
void Card::HideIceCreamEffect(const std::string& animName) {
    if (_IceCreamFxId <= 0) return;
    if (!animName.empty()) ShowIceCreamAnim(animName);
    UnloadEffect(_IceCreamFxId);
    RecordCurIceCreamAnimName.clear();
}

void Card::CheckShowDelayIceCreamAnimName() {
    if (_DelayShowIceCreamAnimName.empty()) return;
    // The kept name is emptied before the call, so it is passed on once whatever
    // ShowIceCreamEffect does with it.
    ShowIceCreamEffect(std::exchange(_DelayShowIceCreamAnimName, ""));
}

void Card::DelayShowCardEffect() {
    CheckShowDelayJellyFishEffect();
    CheckShowDelayIceCreamAnimName();
}

// When a jellyfish effect is loaded, roomCol must be a colour from 1 to the size of JellyCardMat,
// or ChangeJellyfishCardEffect throws after the buffs have been cleared.
void Card::OnBackCard(int roomCol) {
    zib::CardInfo& info = Info();
    info.CardMirrorType = 0;
    info.CardJellyColor = 0;
    // A copy is walked because ClearBuffFx erases from the card's own list. Mirror is not cleared:
    // the card is turned back to its own face and keeps the buff and its effect.
    for (const EnumBuff buff : std::vector(info.BuffList) | std::views::reverse) {
        if (buff == EnumBuff::Mirror) {
            ChangeMirrorType(0, false, "");
        } else {
            ClearBuffFx(buff);
        }
    }
    // ChangeJellyfishCardEffect loads the coloured front itself, so ReadyRes is needed only when
    // no jellyfish effect is loaded.
    if (!ChangeJellyfishCardEffect(roomCol)) ReadyRes(true);
}

// Boss skills.

void Card::SpawnTimedFx(int Card::*effectId, int Card::*timer, const std::string& path, Vector3 offset,
                        uint32_t lifeTime) {
    // The timer of the effect replaced here would remove the new one.
    CancelTimer(this->*timer);
    UnloadEffect(this->*effectId);
    RequestEffect({effectId}, path, Value(Handle<GameObject>(GetGameObject())), offset, Vector3(1), {});
    // No timer is needed for an effect without a time limit, nor when the request has already
    // failed and left no id.
    if (lifeTime == 0 || this->*effectId <= 0) return;
    // The time runs from the request, not from the arrival, so loading counts towards lifeTime. If
    // it ends first, the slot still holds the id and the pending effect is unloaded.
    this->*timer = TickMgr::RegisterTick(ForThisUse([effectId, timer](Card& self, int) {
                                             self.CancelTimer(self.*timer);
                                             self.UnloadEffect(self.*effectId);
                                         }),
                                         lifeTime, EnumTickType::Once);
}

void Card::SpawnCardExFx(const std::string& fxResPath, uint32_t lifeTime) {
    SpawnTimedFx(&Card::_exFxId, &Card::m_ExFxTimer, fxResPath, Vector3(), lifeTime);
}

void Card::SpawnCardBossSkillFx(const std::string& fxResPath, Vector3 posOffset, uint32_t lifeTime) {
    SpawnTimedFx(&Card::_BossSkillFxId, &Card::m_BossSkillFxTimer, fxResPath, posOffset, lifeTime);
}

void Card::UnLoadCardBossSkillFx(int /*tick*/) {
    // The timer goes together with the effect; left running, it would later unload a boss skill
    // effect spawned after this one.
    CancelTimer(m_BossSkillFxTimer);
    UnloadEffect(_BossSkillFxId);
}

void Card::DoInkSkillChangeCard(int changeCardType, bool isShowOtherBack) {
    // The sort key stays: the card keeps its place in the hand.
    Info().CardType = changeCardType;
    ReadyRes(isShowOtherBack);
}

// Registers the card's effect methods by name, each with a description. The names in braces follow
// the order of the method's parameters, so a changed signature needs its list changed too.
void Card::DescribeEffects(Class<Card>& type) {
    type.Method("DrawBuff", &Card::DrawBuff)
        .Doc("Loads the effect of every buff that the card has.")
        .Method("LoadBuffFx", &Card::LoadBuffFx)
        .Doc("With `None`, the effect of every buff of the card.", {"buff"})
        .Method("ClearBuffFx", &Card::ClearBuffFx)
        .Doc("With `None`, every buff effect; with a buff whose effect is there, that effect and the buff once.",
             {"buff"})
        .Method("UpdateBuffEffect", &Card::UpdateBuffEffect)
        .Doc("Takes the new list of buffs, loading the effects of the new ones and unloading those of the gone.",
             {"newBuffList"})
        .Method("CheckBuff", &Card::CheckBuff)
        .Doc("Whether the card has the buff; with `isEff`, whether that buff's effect is loaded.", {"buff", "isEff"})
        .Method("ShowBuffAnim", &Card::ShowBuffAnim)
        .Doc("Plays a chain or devour buff's effect at rest or active; other buffs do nothing.",
             {"animType", "buff", "isNewCard"})
        .Method("GetBuffAnimName", &Card::GetBuffAnimName)
        .Doc("The animation's name for the buff's effect at rest or active; empty when there is none.",
             {"buff", "animType", "isNewCard"})
        .Method("GetBuffEffPos", &Card::GetBuffEffPos)
        .Doc("Where the buff's effect stands, local or in the world; zero when it is not loaded.", {"buff", "isLocal"})
        .Method("CheckLuckyFlag", &Card::CheckLuckyFlag)
        .Doc("Asks `IsLuckyNumberCard` for the card's type, or for `tarType` when it is not 0, and shows the answer.",
             {"tarType"})
        .Method("CheckHungrySeagullFlag", &Card::CheckHungrySeagullFlag)
        .Doc("Asks `GetHungrySeagullFoodId`, and shows the answer.")
        .Method("CheckBingoFlag", &Card::CheckBingoFlag)
        .Doc("Asks `GetBingoId`, and shows the answer.")
        .Method("SetLuckyFlag", &Card::SetLuckyFlag)
        .Doc("Shows or hides the lucky mark.", {"state"})
        .Method("SetHungrySeagullFlag", &Card::SetHungrySeagullFlag)
        .Doc("Shows the seagull's food mark from the effect at `foodRes`; an empty path hides it.", {"foodRes"})
        .Method("SetBingoFlag", &Card::SetBingoFlag)
        .Doc("Shows the bingo mark from the effect at `bingoRes`; an empty path hides it.", {"bingoRes"})
        .Method("PlayLuckyAnim",
                [](Card& self, const std::string& animName, float delay, bool loop, int effectId) {
                    // PlayLuckyAnim returns a Routine, so it is wrapped here to be handed to
                    // StartRoutine on the card.
                    self.StartRoutine(self.PlayLuckyAnim(animName, delay, loop, effectId));
                })
        .Doc(
            "After `delay` seconds, sets the bool `animName` to `loop` on a mark's animator, once the mark's effect is "
            "shown.",
            {"animName", "delay", "loop", "effectId"})
        .Method("ChangeMirrorType", &Card::ChangeMirrorType)
        .Doc(
            "Turns a mirror card to face `mirrorType` (0 for its own) and redraws it; shows or hides its ice-cream "
            "state.",
            {"mirrorType", "isShowOtherBack", "iceCreamAnimName"})
        .Method("AddJellyFishCardEffect", &Card::AddJellyFishCardEffect)
        .Doc("Loads the jellyfish card's effect on the front, once.")
        .Method("DrawJellyFishStateFront", &Card::DrawJellyFishStateFront)
        .Doc("Shows the front of the jellyfish card's current colour. Throws for a colour past `JellyCardMat`.")
        .Method("ChangeJellyfishCardEffect", &Card::ChangeJellyfishCardEffect)
        .Doc(
            "Turns the jellyfish card to colour `afterColor`; false when its effect is not loaded yet. Throws for a "
            "bad colour.",
            {"afterColor"})
        .Method("RemoveJellyFishCardEffect", &Card::RemoveJellyFishCardEffect)
        .Doc("Unloads the jellyfish card's effect.")
        .Method("SetDelayShowJellyFishAnim", &Card::SetDelayShowJellyFishAnim)
        .Doc("Keeps a colour for the jellyfish card to turn to once its effect is there.", {"color"})
        .Method("CheckShowDelayJellyFishEffect", &Card::CheckShowDelayJellyFishEffect)
        .Doc("Turns the jellyfish card to its kept colour, when there is one and its effect is loaded.")
        .Method("ShowIceCreamEffect", &Card::ShowIceCreamEffect)
        .Doc("Loads the ice-cream effect and plays state `animName` on it; does nothing for the state shown now.",
             {"animName"})
        .Method("ShowIceCreamAnim", &Card::ShowIceCreamAnim)
        .Doc("Plays state `animName` on the loaded ice-cream effect.", {"animName"})
        .Method("HideIceCreamEffect", &Card::HideIceCreamEffect)
        .Doc("Plays `animName` when given, then unloads the ice-cream effect.", {"animName"})
        .Method("SetDelayShowIceCreamAnimName", &Card::SetDelayShowIceCreamAnimName)
        .Doc("Keeps an ice-cream state for `CheckShowDelayIceCreamAnimName` to show.", {"name"})
        .Method("CheckShowDelayIceCreamAnimName", &Card::CheckShowDelayIceCreamAnimName)
        .Doc("Shows the kept ice-cream state, once.")
        .Method("DelayShowCardEffect", &Card::DelayShowCardEffect)
        .Doc("Shows the kept jellyfish colour and ice-cream state.")
        .Method("OnBackCard", &Card::OnBackCard)
        .Doc("Strips a card that goes back from the pile into play.", {"roomCol"})
        .Method("SpawnCardExFx", &Card::SpawnCardExFx)
        .Doc(
            "Loads an extra effect on the card, for `lifeTime` milliseconds, or for good with 0; it replaces the last.",
            {"fxResPath", "lifeTime"})
        .Method("SpawnCardBossSkillFx", &Card::SpawnCardBossSkillFx)
        .Doc(
            "Loads a boss skill's effect on the card, offset by `posOffset`, for `lifeTime` milliseconds, or for good "
            "with 0.",
            {"fxResPath", "posOffset", "lifeTime"})
        .Method("UnLoadCardBossSkillFx", &Card::UnLoadCardBossSkillFx)
        .Doc("Unloads the boss skill's effect; `tick` is not used.", {"tick"})
        .Method("DoInkSkillChangeCard", &Card::DoInkSkillChangeCard)
        .Doc("Turns the card into `changeCardType` and redraws it; it keeps its place in the hand.",
             {"changeCardType", "isShowOtherBack"});
}

}  // namespace zib
