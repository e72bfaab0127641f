#include "app/wiring.h"

#include "app/app_main.h"
#include "core/slots.h"
#include "launcher/zidare.h"
#include "resources/usage/record_res_usage_manager.h"
#include "widgets/mesh_effects/thick_outline_opt.h"

namespace zib {

void FillSlots() {
    Slots::PatchesDevelopmentBuild.Fill([] { return AppMain::Instance()->m_EditorZidare; });
    Slots::ResSVNVersion.Fill([] { return Zidare::Inst ? Zidare::Inst->resSvnVersion() : std::string(); });
    Slots::RecordResourceUsage.Fill(
        [](const std::string& bundleName) { RecordResUsageManager::Instance()->RecordResourceUsage(bundleName); });
    Slots::ClearSharedFontMaterials.Fill([] { ThickOutlineOpt::SharedFontMaterials.clear(); });
}

}  // namespace zib
