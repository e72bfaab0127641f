#pragma once

#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"
#include "ui/binding/bind_element.h"

namespace kiln {
class Animation;
}

namespace zib {

/// All three do the same.
enum class EnumUISetPosComponentCMDType { eSetPos = 1, eWeakTipsOne, eWeakTipsTwo };

/// Places the tutorial's pointing hand. A corner is x, y, width and height; one that is too short throws.
class UISetPosComponent final : public kiln::Behaviour, public ICommand {
public:
    using Corner = const std::vector<float>&;

    static void Describe(kiln::Class<UISetPosComponent>& type);

    /// Reads the hand, its offset, its turn and its direction from the scripts' "SyncStack".
    void Execute(int32_t type) override;

    /// Puts the hand on the middle of the corner's rectangle, under `parentObj` when there is one.
    void SetPos(kiln::GameObject* parentObj, Corner LocalCorner);
    /// Type 2 taps on the first corner; any other swipes from the first to the second, again and again.
    void SetWeakTipAnim(kiln::GameObject* parentObj, Corner LocalCorner1, Corner LocalCorner2, int32_t WeakTipType);
    void SetAnimSpeed(const std::string& name, float speed);

    float OffsetX = 0;
    float OffsetY = 0;
    float RotationZ = 0;
    int32_t Direction = 1;  ///< -1 mirrors the hand.

private:
    kiln::Animation& PivotAnimation() const;

    kiln::Handle<kiln::GameObject> _handObj;
    kiln::Tween m_Swipe;  ///< Endless, until the hand is placed again.
};

}  // namespace zib
