/*
 * Holds one adapter for the whole process; it starts out null, and `Create` throws until
 * `SetAdapter` has supplied one.
 */
#include "platform/store/storage.h"

#include "platform/base/error.h"

namespace kiln {
namespace {

Storage::Adapter s_Adapter = nullptr;

}  // namespace

void Storage::SetAdapter(Adapter adapter) {
    s_Adapter = adapter;
}

std::unique_ptr<Storage> Storage::Create(std::string root) {
    if (!s_Adapter) throw Error("no storage adapter has been chosen");
    return s_Adapter(std::move(root));
}

}  // namespace kiln
