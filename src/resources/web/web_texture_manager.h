#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/base/async/promise.h"
#include "platform/base/strings.h"
#include "platform/render/texture.h"
#include "resources/owner.h"

namespace zib {

/// Textures by URL, shared among their owners. Every request is balanced by `DestroyWWWTexture`, also a failed one.
class WebTextureManager final : public Singleton<WebTextureManager> {
public:
    static void Describe(kiln::Class<WebTextureManager>& type);

    /// Rejected with a `WWWAssetException`, or with a `ResourceCancelException` when it was given back meanwhile.
    kiln::Promise<kiln::Ref<kiln::Texture2D>> GetWWWTexture(const std::string& url, const std::string& guid,
                                                            bool cacheToDisk = false, const std::string& key = {});
    void DestroyWWWTexture(const std::string& url, const std::string& guid, bool ignoreError = false);

    /// Loads an "http" URL through the disk cache and holds it, once for each owner.
    void PreLoadWWWTexture(const std::string& url, const std::string& guid);
    void ClearPreLoadWWWTextureRes(const std::string& guid);

private:
    kiln::TextMap<std::vector<std::string>> _preLoadDic;
};

}  // namespace zib
