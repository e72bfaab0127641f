#include "launcher/remote_config.h"

#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"

namespace zib {

kiln::Ref<RemoteGameConfig> RemoteGameConfig::Parse(std::string_view text) {
    return kiln::ReadLenient<kiln::Ref<RemoteGameConfig>>(ParseJsonObject(text));
}

kiln::Ref<PatchListConfig> PatchListConfig::Parse(std::string_view text) {
    return kiln::ReadLenient<kiln::Ref<PatchListConfig>>(ParseJsonObject(text));
}

const PatchListItem* PatchListConfig::FindPatchListItem(int32_t version) const {
    const auto found = std::ranges::find(patch_list, version, &PatchListItem::v);
    return found == patch_list.end() ? nullptr : &*found;
}

std::vector<PatchListItem> PatchListConfig::ChainFrom(int32_t installed) const {
    std::vector<PatchListItem> chain;
    for (int32_t reached = installed; reached < ver; reached = chain.back().to) {
        const PatchListItem* const item = FindPatchListItem(reached);
        if (!item || item->to <= reached) {
            if (item) kiln::Log::Error("PatchGameRoutine to <= toVer, to:{0}, toVer:{1}", item->to, reached);
            kiln::Log::Error("cannot find path ver:{0}, patchList ver:{1}", installed, ver);
            return {};
        }
        chain.push_back(*item);
    }
    return chain;
}

void RemoteGameConfig::Describe(kiln::Class<RemoteGameConfig>& type) {
    type.Summary("\"game_config.json\"")
        .StoredField("game_version", &RemoteGameConfig::game_version)
        .StoredField("checkStatus", &RemoteGameConfig::checkStatus)
        .StoredField("previewServerList", &RemoteGameConfig::previewServerList)
        .StoredField("test", &RemoteGameConfig::test)
        .StoredField("official", &RemoteGameConfig::official);
}
KILN_CLASS(RemoteGameConfig);

void PatchListItem::Describe(kiln::Class<PatchListItem>& type) {
    type.Summary("The patch from version `v` to version `to`.")
        .StoredField("file", &PatchListItem::file)
        .StoredField("size", &PatchListItem::size)
        .StoredField("v", &PatchListItem::v)
        .StoredField("md5", &PatchListItem::md5)
        .StoredField("svn_ver", &PatchListItem::svn_ver)
        .Doc("The resource version after this patch.")
        .StoredField("to", &PatchListItem::to)
        .StoredField("dlc_ver", &PatchListItem::dlc_ver);
}
KILN_CLASS(PatchListItem);

void PatchListConfig::Describe(kiln::Class<PatchListConfig>& type) {
    type.Summary("\"patch.json\"")
        .StoredField("ver", &PatchListConfig::ver)
        .Doc("The newest patch version.")
        .StoredField("patch_list", &PatchListConfig::patch_list);
}
KILN_CLASS(PatchListConfig);

}  // namespace zib
