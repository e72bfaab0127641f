/*
 * Builds the standard result map; the keys are set in the order that the map then keeps, and a
 * null message becomes nil.
 */
#include "sdk/common/results.h"

namespace zib::sdk {

StatusDictionary NewStatus(bool success, int32_t code, const std::optional<std::string>& msg) {
    StatusDictionary status = NewDictionary();
    status.Set("success", success);
    status.Set("code", code);
    status.Set("msg", ToValue(msg));
    return status;
}

}  // namespace zib::sdk
