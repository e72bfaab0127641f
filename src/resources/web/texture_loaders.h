#pragma once

#include <string>

#include "platform/base/async/routine.h"
#include "platform/base/immortal.h"
#include "resources/resource_manager_asset.h"

namespace zib {

/// A URL gave no texture.
struct WWWAssetException : kiln::Error {
    using Error::Error;
};

/// Downloads a picture into memory.
class WebTextureLoader : public IResourceLoader {
public:
    static WebTextureLoader& Instance() { return kiln::Immortal<WebTextureLoader>(); }

    virtual ~WebTextureLoader() = default;

    void BrandNewLoadAsset(const std::string& path, const kiln::Value& param, Completion callback) final;
    /// Throws.
    kiln::Ref<kiln::Object> BrandNewLoadAssetSync(const std::string& path, const kiln::Value& param) final;
    void DestroyAsset(const kiln::Ref<kiln::Object>& asset) final { kiln::Destroy(asset); }

private:
    virtual kiln::Routine LoadTexture(std::string url, Completion callback);
};

/// Downloads a picture once into the cache directory, and reads it from there ever after. A file that turns out to be
/// no picture is deleted, so that the next load fetches it again.
class AssetWebRequestDiskCacheTextureLoader final : public WebTextureLoader {
public:
    static AssetWebRequestDiskCacheTextureLoader& Instance() {
        return kiln::Immortal<AssetWebRequestDiskCacheTextureLoader>();
    }

    static std::string GetLocalFilePath(std::string_view url);

private:
    kiln::Routine LoadTexture(std::string url, Completion callback) override;
};

}  // namespace zib
