#pragma once

#include <vector>

#include "platform/toolkit/graphics/image.h"
#include "platform/tween/tween.h"

namespace zib {

enum class ObjTwynnType { eImageFillAmount = 1 };

/// Fills an image along one of several curves, picked at random, so that no two waits look alike.
class TwynnCurveEntity final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<TwynnCurveEntity>& type);

    void SetConfig(float twynnTime) { playTime = twynnTime; }
    /// A fill that is running goes on.
    void StartPlay();
    /// Stops the latest fill, and empties the image.
    void Reset();
    const std::vector<kiln::Curve>& GetCurve() const { return curves; }

private:
    kiln::Handle<kiln::Image> FindImage() const { return obj ? obj->GetComponent<kiln::Image>() : nullptr; }

    std::vector<kiln::Curve> curves;
    kiln::Handle<kiln::GameObject> obj;
    ObjTwynnType twynnType = ObjTwynnType::eImageFillAmount;
    float playTime = 0;
    kiln::Tween tweener;
};

}  // namespace zib
