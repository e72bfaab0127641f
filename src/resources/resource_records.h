#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/events/events.h"
#include "platform/base/asset.h"
#include "resources/owner.h"

namespace zib {

/// What stands before a path to make an address of it.
struct PluginCommonInfo {
    static void Describe(kiln::Class<PluginCommonInfo>& type);

    static constexpr std::string_view WWW_PREFIX{};
    static constexpr std::string_view WWW_LOCAL_PREFIX = "file://";
};

/// One file's line in the table of checksums.
struct CheckSumData {
    static void Describe(kiln::Class<CheckSumData>& type);

    /// True when the record marks the file as removed.
    bool IsDeleted() const;
    /// By file name, ignoring case.
    int CompareTo(const CheckSumData& other) const;

    std::string filename;
    int32_t filesize = 0;
    uint64_t checksum1 = 0;
    uint64_t checksum2 = 0;
    int32_t version = 0;
    int32_t patchVersion = 0;
};

struct PackageMetaInfo {
    static void Describe(kiln::Class<PackageMetaInfo>& type);

    int32_t recentPatchCount = 0;
    int32_t recentMaxFile = 0;
    int32_t recentMaxSize = 0;
    int32_t oldMaxFile = 0;
    int32_t oldMaxSize = 0;
};

/// The table of checksums, a data asset.
class CResourceCheckSumData final : public kiln::Asset {
public:
    static void Describe(kiln::Class<CResourceCheckSumData>& type);

    std::vector<CheckSumData> GlobalData;
    PackageMetaInfo packageMetaInfo;
};

struct ResourceRefIncreaseEvent : GameEvent {
    std::string ToString() const;

    std::string assetBundleName;
    Owner owner;
};

struct ResourceRefDecreaseEvent : GameEvent {
    std::string ToString() const;

    std::string assetBundleName;
    Owner owner;
};

}  // namespace zib
