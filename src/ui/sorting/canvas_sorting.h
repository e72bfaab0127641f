#pragma once

#include <string>

#include "platform/toolkit/canvas/canvas.h"

namespace zib {

/// The shader channels that the text effects need.
inline constexpr kiln::ShaderChannels kTexCoordChannels =
    kiln::ShaderChannels::TexCoord1 | kiln::ShaderChannels::TexCoord2 | kiln::ShaderChannels::TexCoord3;

/// A canvas's place in the drawing order.
struct CanvasSorting {
    static CanvasSorting Of(const kiln::Canvas& canvas) { return {canvas.SortingLayerName(), canvas.SortingOrder()}; }

    void ApplyTo(kiln::Canvas& canvas) const {
        canvas.SetSortingLayerName(layerName);
        canvas.SetSortingOrder(order);
    }

    bool operator==(const CanvasSorting&) const = default;

    std::string layerName;
    int32_t order = 0;
};

/// Orders come from scripts and templates, so their sum stops at the limits instead of overflowing.
inline int32_t SumOfOrders(double a, double b, double c = 0) {
    return kiln::Truncate(a + b + c);
}

}  // namespace zib
