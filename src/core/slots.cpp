#include "core/slots.h"

#include "platform/base/enum.h"

namespace zib {

KILN_ENUM(ZephFileType, JPG, JPEG, PNG);

}  // namespace zib
