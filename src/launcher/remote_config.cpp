#include "launcher/remote_config.h"

#include "platform/base/log.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

PatchListItem ReadPatchListItem(const kiln::Value& json) {
    const kiln::Value packs = json["dlc_ver"];
    return {.file = json["file"].As<std::string>(),
            .size = ReadInteger(json["size"]),
            .v = ReadInteger(json["v"]),
            .md5 = json["md5"].As<std::string>(),
            .svn_ver = ReadInteger(json["svn_ver"]),
            .to = ReadInteger(json["to"]),
            .dlc_ver = packs.IsNil() ? std::nullopt : std::optional(ReadPackVersions(packs))};
}

}  // namespace

kiln::Ref<RemoteGameConfig> RemoteGameConfig::Parse(std::string_view text) {
    const kiln::Table json = ParseJsonObject(text);
    auto config = kiln::Make<RemoteGameConfig>();
    config->game_version = ReadInteger(json["game_version"], config->game_version);
    config->checkStatus = ReadInteger(json["checkStatus"], config->checkStatus);
    config->previewServerList = json["previewServerList"].As<std::optional<std::string>>();
    config->test = ReadTextPairs(json["test"]);
    config->official = ReadTextPairs(json["official"]);
    return config;
}

kiln::Ref<PatchListConfig> PatchListConfig::Parse(std::string_view text) {
    const kiln::Table json = ParseJsonObject(text);
    auto config = kiln::Make<PatchListConfig>();
    config->ver = ReadInteger(json["ver"]);
    config->patch_list = ReadEach(json["patch_list"], ReadPatchListItem);
    return config;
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
    type.Field("game_version", &RemoteGameConfig::game_version)
        .Field("checkStatus", &RemoteGameConfig::checkStatus)
        .Field("previewServerList", &RemoteGameConfig::previewServerList)
        .Field("test", &RemoteGameConfig::test)
        .Field("official", &RemoteGameConfig::official);
}
KILN_CLASS(RemoteGameConfig);

void PatchListItem::Describe(kiln::Class<PatchListItem>& type) {
    type.Field("file", &PatchListItem::file)
        .Field("size", &PatchListItem::size)
        .Field("v", &PatchListItem::v)
        .Field("md5", &PatchListItem::md5)
        .Field("svn_ver", &PatchListItem::svn_ver)
        .Field("to", &PatchListItem::to)
        .Field("dlc_ver", &PatchListItem::dlc_ver);
}
KILN_CLASS(PatchListItem);

void PatchListConfig::Describe(kiln::Class<PatchListConfig>& type) {
    type.Field("ver", &PatchListConfig::ver).Field("patch_list", &PatchListConfig::patch_list);
}
KILN_CLASS(PatchListConfig);

}  // namespace zib
