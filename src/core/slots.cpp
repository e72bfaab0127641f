#include "core/slots.h"

#include "platform/base/enum.h"

namespace zib {

KILN_ENUM(ZephFileType, JPG, JPEG, PNG);
KILN_ENUM_SUMMARY(ZephFileType, "The kinds of file that the SDK uploads.");

}  // namespace zib
