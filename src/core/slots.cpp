/*
 * Lists the three file kinds that `Slots::UploadFile` takes and gives each a descriptive text; a
 * name here must match one of the enum in the header.
 */
#include "core/slots.h"

#include "platform/base/enum.h"

namespace zib {

KILN_ENUM(ZephFileType, JPG, JPEG, PNG);
KILN_ENUM_SUMMARY(ZephFileType, "The kinds of file that the SDK uploads.",
                  "JPG: A JPEG picture, sent as \"image/jpeg\" with the extension \"jpg\"; what the screenshot upload "
                  "declares, though its bytes are PNG.",
                  "JPEG: A JPEG picture, sent as \"image/jpeg\" with the extension \"jpeg\".",
                  "PNG: A PNG picture, sent as \"image/png\" with the extension \"png\".");

}  // namespace zib
