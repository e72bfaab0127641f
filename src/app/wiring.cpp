#include "app/wiring.h"

#include "core/slots.h"
#include "resources/usage/record_res_usage_manager.h"

namespace zib {

void FillSlots() {
    Slots::RecordResourceUsage.Fill(
        [](const std::string& bundleName) { RecordResUsageManager::Instance()->RecordResourceUsage(bundleName); });
}

}  // namespace zib
