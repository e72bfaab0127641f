#pragma once

#include "platform/scene/game_object.h"

namespace zib {

/// A tip bubble beside a target: a box and an arrow that points at the target, above or below it, the box kept inside a
/// panel and over the arrow. A box too wide for the panel is given a fixed width to wrap in, and placed once its size
/// has settled. Until its first placement the bubble stays on the layer "UIHide".
class ArrowTipsHolder final : public kiln::Behaviour {
public:
    enum class EnumTipsArrangeType { Top = 1, Bottom = 2 };

    static void Describe(kiln::Class<ArrowTipsHolder>& type);

    /// The target counts from the next change of the box's size.
    void FollowObject(const kiln::Handle<kiln::GameObject>& go);
    /// 0 picks the side by where the target is, 1 puts the box below it and any other value above it.
    void SetDirection(int dir) { _direction = dir; }
    EnumTipsArrangeType GetArrangeType(kiln::Vector3 followObjPos) const;
    float GetMaxContentWidth() const;

    kiln::Handle<kiln::RectTransform> _panelRT;
    kiln::Handle<kiln::RectTransform> _arrowRT;
    kiln::Handle<kiln::RectTransform> _contentRT;
    kiln::Handle<kiln::RectTransform> _pivotRT;
    /// Left margin, right margin (also the gap between the target and the arrow), and two that are not used.
    kiln::Vector4 _contentPadding{30, 30, 30, 30};
    kiln::Handle<kiln::RectTransform> _followRT;
    kiln::Vector2 _arrowPos;
    kiln::Vector2 _contentPos;
    kiln::Vector2 _contentSize;
    float _arrowAngle = 0;
    int _direction = 0;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    /// False when the box is too wide for the panel.
    bool DoPosCalc(EnumTipsArrangeType& arrange);
    void DoUpdate(EnumTipsArrangeType arrange);
    void Turn2VerticalMode();

    kiln::Handle<kiln::RectTransform> _selfRT;
};

}  // namespace zib
