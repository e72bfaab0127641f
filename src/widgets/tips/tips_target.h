#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/reflect/value.h"
#include "platform/scene/game_object.h"
#include "platform/toolkit/controls/button.h"

namespace zib {

class FocusAnimation;

/// Marks an element, when it wakes, as a target of tutorial tips: each object of `FixedPosTarget` under the tip id at
/// its position in `_tipsId` (the first where there are fewer ids), and each of `ShowEffectObj` as one of the tip's
/// effects. Its destruction removes the whole lists of its ids, also what other targets registered under them.
class TipsTarget final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<TipsTarget>& type);

    std::vector<uint32_t> _tipsId;
    std::vector<kiln::Handle<kiln::GameObject>> FixedPosTarget;
    std::vector<kiln::Handle<kiln::GameObject>> ShowEffectObj;

private:
    void OnWake() override;
    void OnDestroy() override;
};

/// The tutorial's focus layer, placed once with a `FocusAnimation` on its object. Its operations are static, for the
/// scripts: they lift a tip's targets above the dimming onto a sorting layer of their own, point the spotlight at one,
/// place the guide hand, tell the scripts each target's bounds, and close the tip when a lifted target is clicked.
///
/// Bounds are a list of four numbers, the centre's x and y and the width and height of an element's rectangle, in the
/// space of this object's rectangle.
class TipsTargetMgr final : public kiln::Behaviour {
public:
    /// What a target registered; nothing registers it, so the registry stays empty.
    struct TipsTargetInfo {
        int32_t Id = 0;
        std::vector<uint32_t> TipsIdGroup;
        kiln::Handle<kiln::RectTransform> Rect;
        std::vector<kiln::Vector3> CacheLocalCorner;
        kiln::Vector2 LastSize;
        kiln::Vector3 LastPostion{-1, -1, -1};
        bool IsNew = true;
    };

    static void Describe(kiln::Class<TipsTargetMgr>& type);

    /// The register-bounds, unregister and close-tip callbacks.
    static void SetLuaFunc(kiln::Function func1, kiln::Function func2, kiln::Function func3);
    /// Accepted, and ignored.
    static void RegTipsTarget(const kiln::Handle<TipsTarget>& target, const std::vector<uint32_t>& idGroup,
                              const kiln::Handle<kiln::RectTransform>& rect);
    static void UnregTipsTarget(const kiln::Handle<TipsTarget>& target);
    static void AddUITopElementToMap(uint32_t id, const kiln::Handle<kiln::GameObject>& obj);
    static void AddUIEffectElementToMap(uint32_t id, const kiln::Handle<kiln::GameObject>& obj);
    static void DeleteUITopElementFromMap(uint32_t id);
    static void DeleteUIEffectElementFromMap(uint32_t id);
    static void ShowUIEffectElementFromMap(uint32_t id, bool show);
    /// The tip's first target; null for a tip without a list.
    static kiln::Handle<kiln::GameObject> GetUITopElementFromMap(uint32_t id);
    static void SetMaskCircleParam(float offsetX, float offsetY, float radius);
    /// Lifts the tip's targets to orders from `order` up, and points the spotlight at the target at 1-based
    /// `focusElementIdx`, or clears it. The values of `CancelClickElementTbl` are 0-based positions of targets that
    /// take no clicks. With `needSetParent`, element 6 of the sync stack is the position of the target that gets the
    /// guide hand, element 1.
    static void PutUIElementToTopByFP(uint32_t id, const std::string& layerName, int32_t order, bool needSetParent,
                                      const std::optional<kiln::Table>& CancelClickElementTbl, int32_t focusElementIdx);
    /// Lifts the first target, or the first two, for the guide hand's animation `CMDType`. A second target that is
    /// gone is skipped, and the hand taps the first.
    static void SetWeakTipsByFP(uint32_t id, int32_t CMDType, const std::string& LayerName, int32_t order);
    /// False, having told the scripts to close the tip, for an object that is gone.
    static bool ModifyRenderLayer(const kiln::Handle<kiln::GameObject>& uiObj, const std::string& LayerName,
                                  int32_t Order, bool cantClick);
    /// The active buttons at and below `obj`, or else the wild-colour chooser's colour buttons there.
    static std::vector<kiln::Handle<kiln::Component>> GetCanClickElements(const kiln::Handle<kiln::GameObject>& obj);
    static void AddTopUIElementToList(uint32_t tipsId, const kiln::Handle<kiln::GameObject>& obj, bool needSetParent,
                                      bool setParentByIndex, int32_t CancelTipsClickBtnIdx);
    static void CloseTipsLuaFunc();
    /// Undoes every lift, destroys the guide hands that lifts placed and removes their listeners.
    static void ResetUITopElement_CS();
    static std::vector<float> GetTrans4LocalCorner(const kiln::Handle<kiln::GameObject>& parentObj);

private:
    void OnWake() override;
    void OnDestroy() override;
};

/// Lets a button ask the scripts to show a tip.
class TipsTrigger final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<TipsTrigger>& type);

    /// Called with the tip id and the trigger's object.
    static void SetShowTipsFunc(kiln::Function f);

    int32_t _tipsId = 0;
    kiln::Handle<kiln::Button> _targetBtn;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnClick();

    kiln::Action _clickAction;
};

}  // namespace zib
