#pragma once

#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/math/math.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// A stroke that the game's authors recorded on a scratch-off, in drawing order: texels of its mask, whole numbers.
class EraseRecordPoint final : public kiln::Asset {
public:
    static constexpr std::string_view ERASE_RECORD_CONFIG_DATA_PATH = "Assets/Res/Gameplay/EraseRecordPoint.asset";

    static void Describe(kiln::Class<EraseRecordPoint>& type);

    /// Loaded on first use, and kept for good; null when the content has none.
    static kiln::Ref<EraseRecordPoint> GetInstance();
    const std::vector<kiln::Vector2>& GetRecordPoint() const { return RecordPoint; }
    void SaveRecordPoint(std::vector<kiln::Vector2> recordData) { RecordPoint = std::move(recordData); }

    std::vector<kiln::Vector2> RecordPoint;
};

}  // namespace zib
