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
        .Doc("The configuration's name.")
        .StoredField("CtrlPosType", &ObjFlightConfig::CtrlPosType)
        .Doc("Whether the control points are given as offsets or as angles and distances, an `EnumCtrlPosType`.")
        .StoredField("CtrlPosList", &ObjFlightConfig::CtrlPosList)
        .Doc("The control points, from the start.")
        .StoredField("CtrlPosRangeList", &ObjFlightConfig::CtrlPosRangeList)
        .Doc("How far either way each control point may stray, a list of `Vector2`.")
        .StoredField("CtrlPosByRotateList", &ObjFlightConfig::CtrlPosByRotateList)
        .Doc(
            "For each quadrant of the direction, the first control point's angle, clockwise from it, and its distance.")
        .StoredField("BornOffset", &ObjFlightConfig::BornOffset)
        .Doc("Added to the start point, unless the call asks to ignore it.")
        .StoredField("BornRangeList", &ObjFlightConfig::BornRangeList)
        .Doc("The bands, as (x min, x max, y min, y max), over which a group's children are shared out.")
        .StoredField("SpeedCurve", &ObjFlightConfig::SpeedCurve)
        .Doc("The `Curve` that eases the flight; nil flies at an even pace.")
        .StoredField("FlyDuration", &ObjFlightConfig::FlyDuration)
        .Doc("The milliseconds that the flight takes.")
        .StoredField("DestroyDelay", &ObjFlightConfig::DestroyDelay)
        .Doc("The milliseconds from the arrival to the removal.")
        .StoredField("StartFlyDelay", &ObjFlightConfig::StartFlyDelay)
        .Doc("The milliseconds from the birth to the start of the flight.")
        .StoredField("StartFlyDelayRange", &ObjFlightConfig::StartFlyDelayRange)
        .Doc("How far either way the wait before the flight may stray.")
        .StoredField("GroupBornOffset", &ObjFlightConfig::GroupBornOffset)
        .Doc("The milliseconds by which every group but group 0 is born later.")
        .StoredField("BornInterval", &ObjFlightConfig::BornInterval)
        .Doc("The milliseconds by which each child is born after the one before it.")
        .StoredField("BornIntervalRange", &ObjFlightConfig::BornIntervalRange)
        .Doc("How far either way the wait before the birth may stray.")
        .StoredField("BornGroupArgs", &ObjFlightConfig::BornGroupArgs)
        .Doc("Delays the later births: from child number x on, counted from 1, each is born y milliseconds later.")
        .StoredField("BornAnimTrigger", &ObjFlightConfig::BornAnimTrigger)
        .Doc("The animator trigger fired at the birth; empty for none.")
        .StoredField("StartFlyAnimTrigger", &ObjFlightConfig::StartFlyAnimTrigger)
        .Doc("The animator trigger fired when the flight starts.")
        .StoredField("EndFlyAnimTrigger", &ObjFlightConfig::EndFlyAnimTrigger)
        .Doc("The animator trigger fired on arrival.")
        .StoredField("IsNeedSetIcon", &ObjFlightConfig::IsNeedSetIcon)
        .Doc("Whether the effect's icon is set from the icon paths given at loading.")
        .StoredField("StartFlySound", &ObjFlightConfig::StartFlySound)
        .Doc("The sound played when the flight starts; empty for none.")
        .StoredField("EndFlySound", &ObjFlightConfig::EndFlySound)
        .Doc("The sound played on arrival; empty for none.");
}

void ObjFlightConfigData::Describe(Class<ObjFlightConfigData>& type) {
    type.Summary("The flight configurations by their ids.")
        .Stored("objFlightConfigDataDic", &ObjFlightConfigData::objFlightConfigDataDic)
        .Static("GetFlightConfig", &GetFlightConfig)
        .Doc("Nil, with an error, for an id that the asset lacks.", {"id"});
}

KILN_ENUM(EnumCtrlPosType, RelativeCoordinates, RotateAngle);
KILN_ENUM_SUMMARY(
    EnumCtrlPosType, "How a flight's control point is given: in coordinates relative to its ends, or as an angle.",
    "RelativeCoordinates: The arc's two control points are the offsets of `CtrlPosList` from the start, each moved at "
    "random within `CtrlPosRangeList`; a missing one is the end.",
    "RotateAngle: One control point: the line to the target turned by an angle, and followed for a distance, both from "
    "the entry of `CtrlPosByRotateList` for the quadrant that the flight heads into.");
KILN_CLASS(ObjFlightConfig);
KILN_CLASS(ObjFlightConfigData, Asset);

}  // namespace zib
