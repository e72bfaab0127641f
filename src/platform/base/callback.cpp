/*
 * Holds the throw for empty callbacks; the header only declares it.
 */
#include "platform/base/callback.h"

#include "platform/base/error.h"

namespace kiln {

void detail::ThrowEmptyCallback() {
    throw NullReferenceError("an empty callback was called");
}

}  // namespace kiln
