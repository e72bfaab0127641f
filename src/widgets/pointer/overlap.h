#pragma once

#include "platform/scene/transform.h"

namespace zib {

/// A rect transform's rectangle in the world: its size times the lossy scale, placed by the pivot at its position.
kiln::Rect WorldRectOf(const kiln::RectTransform& rect);

/// How much of `moving` lies over `target`: the area of the two world rectangles' intersection over that of `moving`.
float OverlapShare(const kiln::RectTransform& moving, const kiln::RectTransform& target);

}  // namespace zib
