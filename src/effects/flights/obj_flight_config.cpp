#include "effects/flights/obj_flight_config.h"

#include "effects/flights/flight_support.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

Ref<ObjFlightConfig> ObjFlightConfigData::GetFlightConfig(int id) {
    const Ref<ObjFlightConfigData>& data = FlightSettings<ObjFlightConfigData>(OBJ_FLIGHT_CONFIG_DATA_PATH);
    if (const auto* config = data ? FindIn(data->objFlightConfigDataDic, id) : nullptr) return *config;
    Log::Error("[ObjFlightConfigData]GetFlightConfig not find! id={0}", id);
    return nullptr;
}

void ObjFlightConfig::Describe(Class<ObjFlightConfig>& type) {
    type.Summary(
            "The shape and the timing of one kind of burst. Times are milliseconds of game time; a range spreads "
            "either way.")
        .StoredField("Name", &ObjFlightConfig::Name)
        .StoredField("CtrlPosType", &ObjFlightConfig::CtrlPosType)
        .StoredField("CtrlPosList", &ObjFlightConfig::CtrlPosList)
        .Doc("The control points, from the start.")
        .StoredField("CtrlPosRangeList", &ObjFlightConfig::CtrlPosRangeList)
        .StoredField("CtrlPosByRotateList", &ObjFlightConfig::CtrlPosByRotateList)
        .Doc(
            "For each quadrant of the direction: the first control point's angle, clockwise from it, and its distance.")
        .StoredField("BornOffset", &ObjFlightConfig::BornOffset)
        .StoredField("BornRangeList", &ObjFlightConfig::BornRangeList)
        .Doc("The bands, as (x min, x max, y min, y max), over which a group's children are shared out.")
        .StoredField("SpeedCurve", &ObjFlightConfig::SpeedCurve)
        .StoredField("FlyDuration", &ObjFlightConfig::FlyDuration)
        .StoredField("DestroyDelay", &ObjFlightConfig::DestroyDelay)
        .Doc("From the arrival.")
        .StoredField("StartFlyDelay", &ObjFlightConfig::StartFlyDelay)
        .Doc("From the birth.")
        .StoredField("StartFlyDelayRange", &ObjFlightConfig::StartFlyDelayRange)
        .StoredField("GroupBornOffset", &ObjFlightConfig::GroupBornOffset)
        .Doc("For every group but group 0.")
        .StoredField("BornInterval", &ObjFlightConfig::BornInterval)
        .Doc("For each child index.")
        .StoredField("BornIntervalRange", &ObjFlightConfig::BornIntervalRange)
        .StoredField("BornGroupArgs", &ObjFlightConfig::BornGroupArgs)
        .Doc("From child number x on, counted from 1, births are later by y.")
        .StoredField("BornAnimTrigger", &ObjFlightConfig::BornAnimTrigger)
        .StoredField("StartFlyAnimTrigger", &ObjFlightConfig::StartFlyAnimTrigger)
        .StoredField("EndFlyAnimTrigger", &ObjFlightConfig::EndFlyAnimTrigger)
        .StoredField("IsNeedSetIcon", &ObjFlightConfig::IsNeedSetIcon)
        .StoredField("StartFlySound", &ObjFlightConfig::StartFlySound)
        .StoredField("EndFlySound", &ObjFlightConfig::EndFlySound);
}

void ObjFlightConfigData::Describe(Class<ObjFlightConfigData>& type) {
    type.Summary("The flight configurations by their ids.")
        .Stored("objFlightConfigDataDic", &ObjFlightConfigData::objFlightConfigDataDic)
        .Static("GetFlightConfig", &GetFlightConfig)
        .Doc("Nil, with an error, for an id that the asset lacks.", {"id"});
}

KILN_ENUM(EnumCtrlPosType, RelativeCoordinates, RotateAngle);
KILN_ENUM_SUMMARY(EnumCtrlPosType,
                  "How a flight's control point is given: in coordinates relative to its ends, or as an angle.");
KILN_CLASS(ObjFlightConfig);
KILN_CLASS(ObjFlightConfigData, Asset);

}  // namespace zib
