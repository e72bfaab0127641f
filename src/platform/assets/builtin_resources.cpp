/*
 * Builds the path from the name, and reads and decodes on the calling thread; the path also names
 * the file in errors.
 */
#include "platform/assets/builtin_resources.h"

#include "platform/assets/asset_kind.h"
#include "platform/base/files.h"
#include "platform/device/application.h"

namespace kiln {

Ref<Object> LoadBuiltinResource(std::string_view name, const TypeInfo& type) {
    const std::string path = Format("{0}/resources/{1}.asset", Application::DataPath(), name);
    std::optional<std::string> bytes = TryReadFile(path);
    return bytes ? ReadObject(AssetKind::DecodeJson(std::move(*bytes), path), type, path) : nullptr;
}

}  // namespace kiln
