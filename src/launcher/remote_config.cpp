/*
 * Parses the configuration server's two JSON texts and works out which patches an installation
 * still has to apply. Each `Parse` turns the text into a JSON object first and then reads that
 * into the typed object, whose fields the `Describe` functions register by name. `ChainFrom` is
 * built on `FindPatchListItem`: it looks up one patch after another until it reaches the newest
 * version.
 */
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
    // A linear search in list order, so of two patches from the same version the earlier one wins.
    // The pointer leads into `patch_list` and is good only as long as that list is neither changed
    // nor destroyed.
    const auto found = std::ranges::find(patch_list, version, &PatchListItem::v);
    return found == patch_list.end() ? nullptr : &*found;
}

// Each patch's `to` is the version looked up next. With `ver` 5 and patches 1 to 3 and 3 to 5, an
// installed 1 gives both patches and an installed 3 only the second. An installed version at or
// above `ver` gives an empty chain with nothing logged, so an empty result alone does not tell "up
// to date" from "broken".
std::vector<PatchListItem> PatchListConfig::ChainFrom(int32_t installed) const {
    std::vector<PatchListItem> chain;
    // `chain.back()` is there to read because the body either appends a patch or returns.
    for (int32_t reached = installed; reached < ver; reached = chain.back().to) {
        const PatchListItem* const item = FindPatchListItem(reached);
        // The version has to rise with every step: a patch from 3 to 3 would be found again and
        // again, and the loop would not end.
        if (!item || item->to <= reached) {
            if (item) kiln::Log::Error("PatchGameRoutine to <= toVer, to:{0}, toVer:{1}", item->to, reached);
            kiln::Log::Error("cannot find path ver:{0}, patchList ver:{1}", installed, ver);
            // The patches gathered so far are dropped, so that a caller does not get a chain that
            // stops halfway.
            return {};
        }
        // A copy, so the chain stays usable after the configuration is gone.
        chain.push_back(*item);
    }
    return chain;
}

void RemoteGameConfig::Describe(kiln::Class<RemoteGameConfig>& type) {
    type.Summary("\"game_config.json\"")
        .StoredField("game_version", &RemoteGameConfig::game_version)
        .Doc(
            "The app version now in the store; an older app must update, and a newer one is in review or released as "
            "`checkStatus` says.")
        .StoredField("checkStatus", &RemoteGameConfig::checkStatus)
        .Doc(
            "Where an app newer than `game_version` plays: 1 in review, on the review servers; 2 released, on the "
            "official ones.")
        .StoredField("previewServerList", &RemoteGameConfig::previewServerList)
        .Doc("The gateways of the preview servers, as JSON text; nil when there are none.")
        .StoredField("test", &RemoteGameConfig::test)
        .Doc("The remote servers of develop builds and of builds in review, by name, such as \"remote_url\".")
        .StoredField("official", &RemoteGameConfig::official)
        .Doc("The remote servers of released builds, by name, such as \"remote_url\".");
}
KILN_CLASS(RemoteGameConfig);

void PatchListItem::Describe(kiln::Class<PatchListItem>& type) {
    type.Summary("The patch from version `v` to version `to`.")
        .StoredField("file", &PatchListItem::file)
        .Doc("The patch file's name on the server.")
        .StoredField("size", &PatchListItem::size)
        .Doc("The patch file's size in bytes.")
        .StoredField("v", &PatchListItem::v)
        .Doc("The patch version that the patch applies to.")
        .StoredField("md5", &PatchListItem::md5)
        .Doc("The patch file's MD5 digest, in hexadecimal.")
        .StoredField("svn_ver", &PatchListItem::svn_ver)
        .Doc("The resource version after this patch.")
        .StoredField("to", &PatchListItem::to)
        .Doc("The patch version that the patch leads to.")
        .StoredField("dlc_ver", &PatchListItem::dlc_ver)
        .Doc("The content packs' required versions after this patch, by pack name; nil when it changes none.");
}
KILN_CLASS(PatchListItem);

void PatchListConfig::Describe(kiln::Class<PatchListConfig>& type) {
    type.Summary("\"patch.json\"")
        .StoredField("ver", &PatchListConfig::ver)
        .Doc("The newest patch version.")
        .StoredField("patch_list", &PatchListConfig::patch_list)
        .Doc("The patches, each from one version to a later one.");
}
KILN_CLASS(PatchListConfig);

}  // namespace zib
