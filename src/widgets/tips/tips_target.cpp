/*
 * Keeps the registry of tutorial tip targets and carries out the lifting, spotlight and guide hand
 * for them. A TipsTarget enters its objects under tip ids when it wakes; the static methods of
 * TipsTargetMgr later look an id up, lift the objects to a sorting layer and note what they did.
 * ResetUITopElement_CS uses those notes to undo the lifts and listeners, while the registry itself
 * stays. Everything shared sits in one process-wide state, so the static methods work without an
 * instance, but the spotlight and the reference space exist only after a TipsTargetMgr has woken.
 * Script callbacks can run in the middle of these operations, which is why several of them work on
 * copies.
 */
#include "widgets/tips/tips_target.h"

#include <map>

#include "core/scripts/lua_host_manager.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/class.h"
#include "ui/sorting/render_layer_util.h"
#include "ui/ui_event.h"
#include "widgets/command.h"
#include "widgets/layout/ui_set_pos_component.h"
#include "widgets/masks/focus_animation.h"

namespace zib {

using namespace kiln;

namespace {

using Objects = std::vector<Handle<GameObject>>;

/// Of the whole process, for every scene, until the scripts start again.
struct TipsState {
    // Tip id to its targets, in the order of registration; that order gives the positions which
    // the lifting methods and their callers use.
    OrderedMap<uint32_t, Objects> _uiTopTargetElementMap;
    OrderedMap<uint32_t, Objects> _uiShowEffectElementMap;
    // Objects lifted at present, kept so that ResetUITopElement_CS can take their render layers
    // off again.
    Objects UIElementList;
    /// Click listener to the guide hand placed with it, or null.
    OrderedMap<int32_t, Handle<GameObject>> s_TipsCacheData;
    /// By the target's instance id.
    std::map<int32_t, TipsTargetMgr::TipsTargetInfo> s_TipsTargetInfoMap;
    // The three callbacks are replaced together by SetLuaFunc and may be empty; each is tested
    // before its call.
    Function s_luaRegTipsBoundFunc;
    Function s_luaUnregTipsBoundFunc;
    Function s_luaCloseTipsFunc;
    Handle<RectTransform> _refRect;
    Handle<FocusAnimation> _focusAnimation;
    float circleoffsetX = 0;
    float circleoffsetY = 0;
    float circleRadius = FocusAnimation::kNoRadius;
    int32_t _targetInfoId = 0;
    Function _sShowTipsFunc;
};

TipsState& State() {
    return ProcessState<TipsState>();
}

/// The stack positions of the guide hand and of the target that gets it.
constexpr int kGuideHand = 1;
constexpr int kGuideHandTarget = 6;

/// The guide hand that the scripts pushed; null, with a warning, when there is none.
Handle<UISetPosComponent> GuideHand(Handle<GameObject>& handObject) {
    // The object is handed out even when it lacks the component, so a caller can still record it
    // for destruction when the returned component is null.
    handObject = CommandArguments(true).Object<GameObject>(kGuideHand);
    const Handle<UISetPosComponent> hand = handObject ? handObject->GetComponent<UISetPosComponent>() : nullptr;
    if (!hand) Log::Warning("TipsTargetMgr: the sync stack has no guide hand at {0}", kGuideHand);
    return hand;
}

void Append(OrderedMap<uint32_t, Objects>& map, uint32_t id, const Handle<GameObject>& obj) {
    // Makes the list at an id's first object. Duplicates are kept: an object registered twice
    // takes two positions in its tip.
    map[id].push_back(obj);
}

}  // namespace

void TipsTarget::OnWake() {
    if (_tipsId.empty()) return Log::Error("TipsTarget Awake: _tipsId is empty!");
    // With ids {7, 9} and three objects, the objects go under 7, 9 and 7. The ids must not be
    // empty here, which the test above ensures.
    const auto idAt = [this](size_t i) { return i < _tipsId.size() ? _tipsId[i] : _tipsId[0]; };
    for (size_t i = 0; i < FixedPosTarget.size(); ++i) {
        // An empty slot is skipped but still uses up its index: objects {A, none, B} with ids {7,
        // 8, 9} put B under 9. In a list under a single id the gap closes, so B would be at
        // position 1 there.
        if (FixedPosTarget[i]) TipsTargetMgr::AddUITopElementToMap(idAt(i), FixedPosTarget[i]);
    }
    for (size_t i = 0; i < ShowEffectObj.size(); ++i) {
        if (ShowEffectObj[i]) TipsTargetMgr::AddUIEffectElementToMap(idAt(i), ShowEffectObj[i]);
    }
}

void TipsTarget::OnDestroy() {
    // Comes first, so an unregister callback still finds the tip's element lists in place.
    TipsTargetMgr::UnregTipsTarget(this);
    for (const uint32_t id : _tipsId) TipsTargetMgr::DeleteUITopElementFromMap(id);
    for (const uint32_t id : _tipsId) TipsTargetMgr::DeleteUIEffectElementFromMap(id);
}

void TipsTargetMgr::OnWake() {
    // The layer that woke last is the one in use. An object without a FocusAnimation leaves this
    // null, and PutUIElementToTopByFP then skips the spotlight.
    State()._focusAnimation = GetComponent<FocusAnimation>();
    State()._refRect = GetGameObject().FindRectTransform();
}

void TipsTargetMgr::OnDestroy() {
    TipsState& state = State();
    // Cleared only if it still belongs to this object: when a newer layer has woken before the old
    // one is destroyed, the newer one's spotlight must survive.
    if (state._focusAnimation && &state._focusAnimation->GetGameObject() == &GetGameObject()) {
        state._focusAnimation = nullptr;
    }
    if (state._refRect && &state._refRect->GetGameObject() == &GetGameObject()) state._refRect = nullptr;
}

void TipsTargetMgr::SetLuaFunc(Function func1, Function func2, Function func3) {
    State().s_luaRegTipsBoundFunc = std::move(func1);
    State().s_luaUnregTipsBoundFunc = std::move(func2);
    State().s_luaCloseTipsFunc = std::move(func3);
}

void TipsTargetMgr::RegTipsTarget(const Handle<TipsTarget>& /*target*/, const std::vector<uint32_t>& /*idGroup*/,
                                  const Handle<RectTransform>& /*rect*/) {}

void TipsTargetMgr::UnregTipsTarget(const Handle<TipsTarget>& target) {
    auto& records = State().s_TipsTargetInfoMap;
    const auto found = records.find(target.InstanceId());
    if (found == records.end()) return;
    // Copied because erasing the record destroys its id list. The record goes before the call, so
    // a callback that gets back here for the same target finds nothing left to do.
    const std::vector<uint32_t> ids = found->second.TipsIdGroup;
    records.erase(found);
    // Needs a script environment as well as a callback; without one the record is still erased,
    // silently.
    if (State().s_luaUnregTipsBoundFunc && LuaHostManager::m_LuaEnv) State().s_luaUnregTipsBoundFunc.Call(ids);
}

void TipsTargetMgr::AddUITopElementToMap(uint32_t id, const Handle<GameObject>& obj) {
    Append(State()._uiTopTargetElementMap, id, obj);
}

void TipsTargetMgr::AddUIEffectElementToMap(uint32_t id, const Handle<GameObject>& obj) {
    Append(State()._uiShowEffectElementMap, id, obj);
}

void TipsTargetMgr::DeleteUITopElementFromMap(uint32_t id) {
    State()._uiTopTargetElementMap.erase(id);
}

void TipsTargetMgr::DeleteUIEffectElementFromMap(uint32_t id) {
    State()._uiShowEffectElementMap.erase(id);
}

void TipsTargetMgr::ShowUIEffectElementFromMap(uint32_t id, bool show) {
    const auto found = State()._uiShowEffectElementMap.find(id);
    if (found == State()._uiShowEffectElementMap.end()) return;
    // Walks a copy, since switching an object on or off may run code that registers or removes
    // elements under this same id.
    for (const Handle<GameObject>& effect : Objects(found->second)) {
        if (effect) effect->SetActive(show);
    }
}

Handle<GameObject> TipsTargetMgr::GetUITopElementFromMap(uint32_t id) {
    const auto found = State()._uiTopTargetElementMap.find(id);
    // The front handle is returned without a test, so it can be null although later targets of the
    // tip are still there.
    return found == State()._uiTopTargetElementMap.end() || found->second.empty() ? nullptr : found->second.front();
}

// The values are just stored and stay until the next call, so later lifts that focus a target
// reuse them. A change does not move a spotlight that is already set.
void TipsTargetMgr::SetMaskCircleParam(float offsetX, float offsetY, float radius) {
    State().circleoffsetX = offsetX;
    State().circleoffsetY = offsetY;
    State().circleRadius = radius;
}

void TipsTargetMgr::PutUIElementToTopByFP(uint32_t id, const std::string& layerName, int32_t order, bool needSetParent,
                                          const std::optional<Table>& CancelClickElementTbl, int32_t focusElementIdx) {
    const auto found = State()._uiTopTargetElementMap.find(id);
    if (found == State()._uiTopTargetElementMap.end()) return;
    // A copy: the scripts' callbacks may change the lists.
    const Objects targets = found->second;
    // -1 matches no position, so no target is singled out when no hand is wanted. The stack is
    // read for this once, before any callback runs.
    const int32_t handTarget = needSetParent ? CommandArguments(true).Integer(kGuideHandTarget) : -1;
    std::vector<int64_t> noClick;
    if (CancelClickElementTbl) {
        for (const TableEntry& entry : CancelClickElementTbl->Entries()) noClick.push_back(entry.value.As<int64_t>());
    }

    for (size_t i = 0; i < targets.size(); ++i) {
        const auto position = static_cast<int64_t>(i);
        const bool cantClick = std::ranges::find(noClick, position) != noClick.end();
        // A target that is gone has been reported; it is measured for nothing.
        if (!ModifyRenderLayer(targets[i], layerName, order + static_cast<int32_t>(i), cantClick)) continue;
        // With `needSetParent` and 1 on the stack, the second target alone gets the hand and the
        // closing listeners; without `needSetParent` the clickable elements of each target that is
        // lifted close the tip.
        AddTopUIElementToList(id, targets[i], needSetParent, position == handTarget, 0);
    }

    // Decided once, for the whole tip.
    const Handle<FocusAnimation> spotlight = State()._focusAnimation;
    // An empty list leaves the spotlight as it was, unlike an index out of range, which clears it.
    if (!spotlight || targets.empty()) return;
    // With three targets, 3 focuses `targets[2]`, while 0 and 4 fall outside and clear the
    // spotlight.
    const bool isFocused = focusElementIdx >= 1 && focusElementIdx <= std::ssize(targets);
    if (isFocused && targets[focusElementIdx - 1]) {
        spotlight->SetTarget(targets[focusElementIdx - 1], State().circleoffsetX, State().circleoffsetY,
                             State().circleRadius);
    } else {
        spotlight->ReSetTarget();
    }
}

// The weak form of a tip: no bounds are reported to the scripts, no click listeners are added and
// the spotlight is left alone. The hand is not recorded either, so ResetUITopElement_CS undoes the
// lifts but does not destroy it.
void TipsTargetMgr::SetWeakTipsByFP(uint32_t id, int32_t CMDType, const std::string& LayerName, int32_t order) {
    const auto found = State()._uiTopTargetElementMap.find(id);
    if (CMDType == 0 || found == State()._uiTopTargetElementMap.end() || found->second.empty()) return;
    // A copy, because ModifyRenderLayer asks the scripts to close the tip when a target is gone,
    // and their callback may change the registry.
    const Objects targets = found->second;
    Handle<GameObject> handObject;
    const Handle<UISetPosComponent> hand = GuideHand(handObject);

    const Handle<GameObject>& first = targets.front();
    if (!ModifyRenderLayer(first, LayerName, order, false)) return;
    State().UIElementList.push_back(first);
    const std::vector<float> corner1 = GetTrans4LocalCorner(first);
    // With three or more targets the first stays lifted and recorded, and the hand gets no
    // animation.
    if (targets.size() > 2) return;
    if (targets.size() == 1) {
        if (hand) hand->SetWeakTipAnim(first.Get(), corner1, {}, CMDType);
        return;
    }
    const Handle<GameObject>& second = targets[1];
    if (!second) {
        // The tip goes on with the target that is left, and the hand taps it as it would the one of a tip of one.
        Log::Warning("SetWeakTipsByFP, the second target of tip {0} is gone", id);
        // `CMDType` was chosen for a pair of targets, so the command for one target replaces it.
        constexpr auto kOneTarget = static_cast<int32_t>(EnumUISetPosComponentCMDType::eWeakTipsOne);
        if (hand) hand->SetWeakTipAnim(first.Get(), corner1, {}, kOneTarget);
        return;
    }
    ModifyRenderLayer(second, LayerName, order, false);
    State().UIElementList.push_back(second);
    // For a pair the hand gets no target object, just the two sets of bounds.
    if (hand) hand->SetWeakTipAnim(nullptr, corner1, GetTrans4LocalCorner(second), CMDType);
}

// Does not record the lift: callers add the object to `UIElementList` themselves, or the reset
// won't undo it. For a missing object the close callback runs before this returns, so shared state
// may have changed by the time the caller sees false.
bool TipsTargetMgr::ModifyRenderLayer(const Handle<GameObject>& uiObj, const std::string& LayerName, int32_t Order,
                                      bool cantClick) {
    if (uiObj) {
        RenderLayerUtil::Instance().ModifyRenderLayer(*uiObj, LayerName, Order, cantClick);
        return true;
    }
    CloseTipsLuaFunc();
    Log::Error("ModifyRenderLayer, Error");
    return false;
}

std::vector<Handle<Component>> TipsTargetMgr::GetCanClickElements(const Handle<GameObject>& obj) {
    std::vector<Handle<Component>> elements;
    if (!obj) return elements;
    for (const Handle<Button>& button : obj->GetComponentsInChildren<Button>()) {
        if (button->IsActiveAndEnabled()) elements.emplace_back(button.Get());
    }
    // The chooser is looked for only when no button is both active and enabled; a single usable
    // button is enough to rule it out.
    if (!elements.empty()) return elements;
    // The card table's colour chooser lives in a higher library, and is found by its name.
    return obj->FindComponents(TypeInfo::Find("ChooseColor"), GameObject::Reach::Children);
}

void TipsTargetMgr::AddTopUIElementToList(uint32_t tipsId, const Handle<GameObject>& obj, bool needSetParent,
                                          bool setParentByIndex, int32_t /*CancelTipsClickBtnIdx*/) {
    if (!obj) return;
    TipsState& state = State();
    // Recorded before the callback below, so a reset made from within it already covers this
    // object.
    state.UIElementList.push_back(obj);
    const std::vector<float> bounds = GetTrans4LocalCorner(obj);
    if (state.s_luaRegTipsBoundFunc) state.s_luaRegTipsBoundFunc.Call(tipsId, bounds);
    // When a hand is wanted, a target that isn't the chosen one stops here: it is lifted and
    // reported, but its buttons get no closing listener.
    if (needSetParent && !setParentByIndex) return;
    for (const Handle<Component>& element : GetCanClickElements(obj)) {
        if (!element) continue;
        Handle<GameObject> handObject;
        if (needSetParent) {
            // A missing hand is placed nowhere; the element still closes the tip.
            if (const Handle<UISetPosComponent> hand = GuideHand(handObject)) {
                // The hand goes to the button, but the bounds passed are those of the whole
                // target.
                hand->SetPos(&element->GetGameObject(), bounds);
            }
        }
        const int32_t handle = UIEvent::ButtonOnClick(element.Get(), &TipsTargetMgr::CloseTipsLuaFunc);
        // An entry is made even without a hand, because the key is what the reset needs to remove
        // the listener.
        state.s_TipsCacheData[handle] = needSetParent ? handObject : nullptr;
    }
}

void TipsTargetMgr::CloseTipsLuaFunc() {
    // Holds a copy of the callback during the call, so scripts that replace it through SetLuaFunc
    // meanwhile don't destroy the function that is running.
    if (const Function close = State().s_luaCloseTipsFunc) close.Call();
}

// Undoes lifts and not registrations, so the same tip can be shown again afterwards. The spotlight
// keeps its target.
void TipsTargetMgr::ResetUITopElement_CS() {
    TipsState& state = State();
    // The map is emptied before the loop starts: anything that adds listeners during the clean-up
    // writes to the new map and doesn't disturb the iteration. The same holds for the list of
    // lifted objects below.
    for (const auto& [handle, hand] : std::exchange(state.s_TipsCacheData, {})) {
        if (hand) Destroy(hand.Get());
        UIEvent::UnRegEventLuaFun(handle);
    }
    for (const Handle<GameObject>& lifted : std::exchange(state.UIElementList, {})) {
        if (lifted) RenderLayerUtil::Instance().RemoveRenderLayer(*lifted, false);
    }
}

// Carries two opposite corners into the focus layer's space and takes centre and size from them. A
// rectangle from (-50, -20) to (50, 20), unscaled and standing at (200, 100) there, gives {200,
// 100, 100, 40}. The sizes hold for elements that are not rotated against that space.
std::vector<float> TipsTargetMgr::GetTrans4LocalCorner(const Handle<GameObject>& parentObj) {
    RectTransform* const rect = parentObj ? parentObj->FindRectTransform() : nullptr;
    if (!rect) return {0, 0, 0, 0};
    const Handle<RectTransform>& space = State()._refRect;
    // Without a focus layer the identity matrix stands in, and the figures are in world space.
    const Matrix4 toSpace = (space ? space->WorldToLocal() : Matrix4()) * rect->LocalToWorld();
    const Rect own = rect->GetRect();
    const Vector3 low = MultiplyPoint(toSpace, {own.Min(), 0});
    const Vector3 high = MultiplyPoint(toSpace, {own.Max(), 0});
    return {(low.x + high.x) / 2, (low.y + high.y) / 2, high.x - low.x, high.y - low.y};
}

void TipsTrigger::SetShowTipsFunc(Function f) {
    State()._sShowTipsFunc = std::move(f);
}

void TipsTrigger::OnStart() {
    if (!_targetBtn) return;
    // Kept in a member because OnDestroy has to hand the same action to RemoveListener.
    _clickAction = Bind(this, &TipsTrigger::OnClick);
    _targetBtn->onClick.AddListener(_clickAction);
}

void TipsTrigger::OnDestroy() {
    if (_targetBtn && _clickAction) _targetBtn->onClick.RemoveListener(_clickAction);
}

void TipsTrigger::OnClick() {
    // The callback is looked up at the click, so the scripts may set it after this trigger has
    // started; until then a click does nothing. The local copy outlives a replacement made during
    // the call.
    if (const Function show = State()._sShowTipsFunc) show.Call(_tipsId, Handle<GameObject>(&GetGameObject()));
}

void TipsTarget::Describe(Class<TipsTarget>& type) {
    type.Summary(
            "Marks an element, when it wakes, as a target of tutorial tips: each object of `FixedPosTarget` under the "
            "tip id at its position in `_tipsId` (the first where there are fewer ids), and each of `ShowEffectObj` as "
            "one of the tip's effects. Its destruction removes the whole lists of its ids, also what other targets "
            "registered under them.")
        .StoredField("_tipsId", &TipsTarget::_tipsId)
        .Doc(
            "The tip ids that the targets are registered under, one for each of `FixedPosTarget`; the first serves "
            "where there are fewer.")
        .StoredField("FixedPosTarget", &TipsTarget::FixedPosTarget)
        .Doc("The objects that the tips lift above the dimming and point at.")
        .StoredField("ShowEffectObj", &TipsTarget::ShowEffectObj)
        .Doc("The objects that the tips show and hide as their effects.");
}

// The stack positions 6 and 1 in the text for `PutUIElementToTopByFP` are `kGuideHandTarget` and
// `kGuideHand` written out, so a change to either constant has to be repeated here.
void TipsTargetMgr::Describe(Class<TipsTargetMgr>& type) {
    type.Summary(
            "The tutorial's focus layer, placed once with a `FocusAnimation` on its object. Its operations are static, "
            "for the scripts: they lift a tip's targets above the dimming onto a sorting layer of their own, point the "
            "spotlight at one, place the guide hand, tell the scripts each target's bounds, and close the tip when a "
            "lifted target is clicked.")
        .Static("SetLuaFunc", &SetLuaFunc)
        .Doc("The register-bounds, unregister and close-tip callbacks.", {"func1", "func2", "func3"})
        .Static("RegTipsTarget", &RegTipsTarget)
        .Doc("Accepted, and ignored.", {"target", "idGroup", "rect"})
        .Static("UnregTipsTarget", &UnregTipsTarget)
        .Doc("Forgets what the target registered, and tells the scripts which tip ids lost their bounds.", {"target"})
        .Static("AddUITopElementToMap", &AddUITopElementToMap)
        .Doc("Adds the object to the targets of the tip `id`.", {"id", "obj"})
        .Static("AddUIEffectElementToMap", &AddUIEffectElementToMap)
        .Doc("Adds the object to the effects of the tip `id`.", {"id", "obj"})
        .Static("DeleteUITopElementFromMap", &DeleteUITopElementFromMap)
        .Doc("Forgets every target of the tip `id`.", {"id"})
        .Static("DeleteUIEffectElementFromMap", &DeleteUIEffectElementFromMap)
        .Doc("Forgets every effect of the tip `id`.", {"id"})
        .Static("ShowUIEffectElementFromMap", &ShowUIEffectElementFromMap)
        .Doc("Shows or hides every effect of the tip `id`.", {"id", "show"})
        .Static("GetUITopElementFromMap", &GetUITopElementFromMap)
        .Doc("The tip's first target; nil for a tip without a list.", {"id"})
        .Static("SetMaskCircleParam", &SetMaskCircleParam)
        .Doc("The spotlight's offset from its target and its radius, for the next lift that points it.",
             {"offsetX", "offsetY", "radius"})
        .Static("PutUIElementToTopByFP", &PutUIElementToTopByFP)
        .Doc(
            "Lifts the tip's targets to orders from `order` up, and points the spotlight at the target at 1-based "
            "`focusElementIdx`, or clears it. The values of `CancelClickElementTbl` are 0-based positions of targets "
            "that take no clicks. With `needSetParent`, element 6 of the sync stack is the position of the target that "
            "gets the guide hand, element 1.",
            {"id", "layerName", "order", "needSetParent", "CancelClickElementTbl", "focusElementIdx"})
        .Static("SetWeakTipsByFP", &SetWeakTipsByFP)
        .Doc(
            "Lifts the first target, or the first two, for the guide hand's animation `CMDType`. A second target that "
            "is gone is skipped, and the hand taps the first.",
            {"id", "CMDType", "LayerName", "order"})
        .Static("ModifyRenderLayer", &ModifyRenderLayer)
        .Doc("False, having told the scripts to close the tip, for an object that is gone.",
             {"uiObj", "LayerName", "Order", "cantClick"})
        .Static("GetCanClickElements", &GetCanClickElements)
        .Doc("The active buttons at and below `obj`, or else the wild-colour chooser's colour buttons there.", {"obj"})
        .Static("AddTopUIElementToList", &AddTopUIElementToList)
        .Doc(
            "Lifts the object for the tip, tells the scripts its bounds, and makes its buttons close the tip; with "
            "`needSetParent` and `setParentByIndex` a guide hand goes on each button.",
            {"tipsId", "obj", "needSetParent", "setParentByIndex", "CancelTipsClickBtnIdx"})
        .Static("CloseTipsLuaFunc", &CloseTipsLuaFunc)
        .Doc("Asks the scripts to close the tip.")
        .Static("ResetUITopElement_CS", &ResetUITopElement_CS)
        .Doc("Undoes every lift, destroys the guide hands that lifts placed and removes their listeners.")
        .Static("GetTrans4LocalCorner", &GetTrans4LocalCorner)
        .Doc(
            "The object's bounds in the focus layer's space: centre x and y, width and height; four zeros for no UI "
            "element.",
            {"parentObj"});
}

void TipsTrigger::Describe(Class<TipsTrigger>& type) {
    type.Summary("Lets a button ask the scripts to show a tip.")
        .StoredField("_tipsId", &TipsTrigger::_tipsId)
        .Doc("The tip that the button asks the scripts to show.")
        .StoredField("_targetBtn", &TipsTrigger::_targetBtn)
        .Doc("The button whose click asks for the tip.")
        .Static("SetShowTipsFunc", &SetShowTipsFunc)
        .Doc("Called with the tip id and the trigger's object.", {"f"});
}

KILN_CLASS(TipsTarget, Behaviour);
KILN_CLASS(TipsTargetMgr, Behaviour);
KILN_CLASS(TipsTrigger, Behaviour);

}  // namespace zib
