#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/math/curve.h"
#include "platform/base/math/math.h"
#include "platform/reflect/fwd.h"

namespace zib {

enum class EnumCtrlPosType { RelativeCoordinates, RotateAngle };

/// The shape and the timing of one kind of burst. Times are milliseconds of game time; a range spreads either way.
class ObjFlightConfig final : public kiln::Object {
public:
    static void Describe(kiln::Class<ObjFlightConfig>& type);

    std::string Name;
    EnumCtrlPosType CtrlPosType = EnumCtrlPosType::RelativeCoordinates;
    std::vector<kiln::Vector2> CtrlPosList;  ///< The control points, from the start.
    std::vector<kiln::Vector2> CtrlPosRangeList;
    /// For each quadrant of the direction: the first control point's angle, clockwise from it, and its distance.
    std::vector<kiln::Vector2> CtrlPosByRotateList;
    kiln::Vector3 BornOffset;
    /// The bands, as (x min, x max, y min, y max), over which a group's children are shared out.
    std::vector<kiln::Vector4> BornRangeList;
    std::optional<kiln::Curve> SpeedCurve;

    float FlyDuration = 0;
    float DestroyDelay = 0;   ///< From the arrival.
    float StartFlyDelay = 0;  ///< From the birth.
    float StartFlyDelayRange = 0;
    float GroupBornOffset = 0;  ///< For every group but group 0.
    float BornInterval = 0;     ///< For each child index.
    float BornIntervalRange = 0;
    kiln::Vector2 BornGroupArgs;  ///< From child number x on, counted from 1, births are later by y.

    std::string BornAnimTrigger;
    std::string StartFlyAnimTrigger;
    std::string EndFlyAnimTrigger;
    bool IsNeedSetIcon = false;
    std::string StartFlySound;
    std::string EndFlySound;
};

/// The flight configurations by their ids.
class ObjFlightConfigData final : public kiln::Asset {
public:
    static constexpr std::string_view OBJ_FLIGHT_CONFIG_DATA_PATH = "Assets/Res/Gameplay/ObjFlightConfigData.asset";

    static void Describe(kiln::Class<ObjFlightConfigData>& type);

    /// Null, with an error, for an id that the asset lacks.
    static kiln::Ref<ObjFlightConfig> GetFlightConfig(int id);

private:
    std::map<int, kiln::Ref<ObjFlightConfig>> objFlightConfigDataDic;
};

}  // namespace zib
