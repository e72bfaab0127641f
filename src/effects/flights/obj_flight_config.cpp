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
    type.StoredField("Name", &ObjFlightConfig::Name)
        .StoredField("CtrlPosType", &ObjFlightConfig::CtrlPosType)
        .StoredField("CtrlPosList", &ObjFlightConfig::CtrlPosList)
        .StoredField("CtrlPosRangeList", &ObjFlightConfig::CtrlPosRangeList)
        .StoredField("CtrlPosByRotateList", &ObjFlightConfig::CtrlPosByRotateList)
        .StoredField("BornOffset", &ObjFlightConfig::BornOffset)
        .StoredField("BornRangeList", &ObjFlightConfig::BornRangeList)
        .StoredField("SpeedCurve", &ObjFlightConfig::SpeedCurve)
        .StoredField("FlyDuration", &ObjFlightConfig::FlyDuration)
        .StoredField("DestroyDelay", &ObjFlightConfig::DestroyDelay)
        .StoredField("StartFlyDelay", &ObjFlightConfig::StartFlyDelay)
        .StoredField("StartFlyDelayRange", &ObjFlightConfig::StartFlyDelayRange)
        .StoredField("GroupBornOffset", &ObjFlightConfig::GroupBornOffset)
        .StoredField("BornInterval", &ObjFlightConfig::BornInterval)
        .StoredField("BornIntervalRange", &ObjFlightConfig::BornIntervalRange)
        .StoredField("BornGroupArgs", &ObjFlightConfig::BornGroupArgs)
        .StoredField("BornAnimTrigger", &ObjFlightConfig::BornAnimTrigger)
        .StoredField("StartFlyAnimTrigger", &ObjFlightConfig::StartFlyAnimTrigger)
        .StoredField("EndFlyAnimTrigger", &ObjFlightConfig::EndFlyAnimTrigger)
        .StoredField("IsNeedSetIcon", &ObjFlightConfig::IsNeedSetIcon)
        .StoredField("StartFlySound", &ObjFlightConfig::StartFlySound)
        .StoredField("EndFlySound", &ObjFlightConfig::EndFlySound);
}

void ObjFlightConfigData::Describe(Class<ObjFlightConfigData>& type) {
    type.Stored("objFlightConfigDataDic", &ObjFlightConfigData::objFlightConfigDataDic)
        .Static("GetFlightConfig", &GetFlightConfig);
}

KILN_ENUM(EnumCtrlPosType, RelativeCoordinates, RotateAngle);
KILN_CLASS(ObjFlightConfig);
KILN_CLASS(ObjFlightConfigData, Asset);

}  // namespace zib
