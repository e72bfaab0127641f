/*
 * Holds one recorded stroke as a shared asset, which `GetInstance` loads synchronously and
 * `UIEraseHandler` reads on waking, to replay it on command.
 */
#include "widgets/scratch/erase_record_point.h"

#include "platform/base/immortal.h"
#include "platform/reflect/class.h"
#include "resources/resource_manager.h"

namespace zib {

using namespace kiln;

Ref<EraseRecordPoint> EraseRecordPoint::GetInstance() {
    // A reference to a slot that outlives the call, so the assignment below is what later calls
    // find.
    Ref<EraseRecordPoint>& s_Instance = Immortal<Ref<EraseRecordPoint>>();
    // A failed load is not remembered: the slot stays null, and the next call tries again. A
    // caller therefore has to test the result, as `UIEraseHandler::OnWake` does.
    if (!s_Instance) {
        s_Instance = ResourceManager::Instance().GetAssetSync<EraseRecordPoint>(ERASE_RECORD_CONFIG_DATA_PATH,
                                                                                "EraseRecordPoint");
    }
    return s_Instance;
}

void EraseRecordPoint::Describe(Class<EraseRecordPoint>& type) {
    type.Summary(
            "A stroke that the game's authors recorded on a scratch-off, in drawing order: texels of its mask, whole "
            "numbers.")
        .StoredField("RecordPoint", &EraseRecordPoint::RecordPoint)
        .Doc("The stroke's texels, in drawing order.")
        .Constant("ERASE_RECORD_CONFIG_DATA_PATH", ERASE_RECORD_CONFIG_DATA_PATH)
        .Doc("Where the recorded stroke is.")
        .Static("GetInstance", &GetInstance)
        .Doc("Loaded on first use, and kept for good; nil when the content has none.")
        .Method("GetRecordPoint", &EraseRecordPoint::GetRecordPoint)
        .Doc("The stroke's texels, in drawing order.")
        .Method("SaveRecordPoint", &EraseRecordPoint::SaveRecordPoint)
        .Doc("Replaces the stroke with these texels, in memory.", {"recordData"});
}

KILN_CLASS(EraseRecordPoint, Asset);

}  // namespace zib
