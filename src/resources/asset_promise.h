#pragma once

#include "platform/base/async/promise.h"
#include "platform/base/error.h"
#include "platform/base/object.h"

namespace zib {

using AssetPromise = kiln::Promise<kiln::Ref<kiln::Object>>;

/// What a cache answers for a load that has ended; `asset` is null for one that failed.
inline AssetPromise SettledWith(const kiln::Ref<kiln::Object>& asset) {
    return asset ? AssetPromise::Resolved(asset) : AssetPromise::Rejected(kiln::Error("asset == null"));
}

}  // namespace zib
