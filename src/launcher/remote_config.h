#pragma once

#include <optional>
#include <string>
#include <vector>

#include "launcher/json_fields.h"
#include "platform/reflect/fwd.h"

// What the configuration server tells the launcher. `Parse` throws for a text that is not of that form.

namespace zib {

/// "game_config.json"
struct RemoteGameConfig final : kiln::Object {
    static void Describe(kiln::Class<RemoteGameConfig>& type);
    static kiln::Ref<RemoteGameConfig> Parse(std::string_view text);

    // Values of `checkStatus`, which says where an app newer than `game_version` plays.
    static constexpr int32_t kInReview = 1;
    static constexpr int32_t kReleased = 2;

    int32_t game_version = -1;
    int32_t checkStatus = kReleased;
    std::optional<std::string> previewServerList;
    TextPairs test;
    TextPairs official;
};

/// The patch from version `v` to version `to`.
struct PatchListItem {
    static void Describe(kiln::Class<PatchListItem>& type);

    std::string file;
    int32_t size = 0;
    int32_t v = 0;
    std::string md5;
    /// The resource version after this patch.
    int32_t svn_ver = 0;
    int32_t to = 0;
    std::optional<PackVersions> dlc_ver;
};

/// "patch.json"
struct PatchListConfig final : kiln::Object {
    static void Describe(kiln::Class<PatchListConfig>& type);
    static kiln::Ref<PatchListConfig> Parse(std::string_view text);

    /// The first patch that applies to the version; null when there is none.
    const PatchListItem* FindPatchListItem(int32_t version) const;
    /// The patches that lead from that version to `ver`, in order. A broken chain is logged and gives none.
    std::vector<PatchListItem> ChainFrom(int32_t installed) const;

    /// The newest patch version.
    int32_t ver = 0;
    std::vector<PatchListItem> patch_list;
};

}  // namespace zib
