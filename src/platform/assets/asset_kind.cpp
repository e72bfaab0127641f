/*
 * Keeps one table from file extension to the way such files become assets, and registers two
 * kinds: JSON data objects and trees of scene objects. `Register` fills the table and `OfFile`
 * searches it with a lower-cased extension. Both kinds use `DecodeJson` for the step that may run
 * on any thread, and `ReferencesIn` walks its result to list the files that it refers to.
 */
#include "platform/assets/asset_kind.h"

#include <filesystem>

#include "platform/base/immortal.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/json.h"
#include "platform/scene/template.h"

namespace kiln {
namespace {

constexpr std::string_view kReferencePrefix = "@assets/";

struct Registry {
    TextMap<AssetKind> byExtension;
};

void CollectReferences(const Value& json, std::vector<std::string>& paths) {
    if (json.IsTable()) {
        for (const TableEntry& entry : json.As<Table>().Entries()) CollectReferences(entry.value, paths);
    } else if (json.IsText() && EqualsIgnoringCase(json.Text().substr(0, kReferencePrefix.size()), kReferencePrefix)) {
        // Drops only the "@": "@assets/UI/a.png" becomes "assets/UI/a.png", since "assets/" is
        // part of the path.
        paths.emplace_back(json.Text().substr(1));
    }
}

Ref<Object> MakeTemplate(const AssetFile& file) {
    const Ref<GameObject> root = ReadTemplate(file.content, file.path, file.assets);
    // A name in the content wins over the file's.
    if (file.content["name"].IsNil()) root->SetName(file.Name());
    return root;
}

}  // namespace

std::string AssetFile::Name() const {
    return std::filesystem::path(path).stem();
}

bool AssetKind::Register(AssetKind kind) {
    for (const std::string_view extension : kind.extensions) {
        // `emplace` leaves an existing entry alone, so a second claim shows up here instead of
        // replacing the first.
        if (!Immortal<Registry>().byExtension.emplace(extension, kind).second) {
            throw ArgumentError("two kinds of asset claim \"{0}\"", extension);
        }
    }
    return true;
}

const AssetKind* AssetKind::OfFile(std::string_view path) {
    return FindIn(Immortal<Registry>().byExtension, ToLower(std::filesystem::path(path).extension().native()));
}

Value AssetKind::DecodeJson(std::string bytes, const std::string& path) {
    try {
        return ParseJson(bytes);
    } catch (const FormatError& error) {
        // The parser sees only the bytes, so the path is added here.
        throw ContentError("{0}: {1}", path, error);
    }
}

std::vector<std::string> ReferencesIn(const Value& json) {
    std::vector<std::string> paths;
    CollectReferences(json, paths);
    return paths;
}

KILN_REGISTRATION = AssetKind::Register(AssetKind::Data<Object>({".asset"}));
KILN_REGISTRATION = AssetKind::Register(
    {.extensions = {".prefab", ".kiln"}, .decode = &AssetKind::DecodeJson, .make = &MakeTemplate, .isTemplate = true});

}  // namespace kiln
