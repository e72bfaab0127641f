#include "resources/web/web_texture_manager.h"

#include "platform/reflect/async.h"
#include "platform/reflect/class.h"
#include "resources/web/texture_loaders.h"

namespace zib {

kiln::Promise<kiln::Ref<kiln::Texture2D>> WebTextureManager::GetWWWTexture(const std::string& url,
                                                                           const std::string& guid, bool cacheToDisk,
                                                                           const std::string& key) {
    IResourceLoader& loader =
        cacheToDisk ? AssetWebRequestDiskCacheTextureLoader::Instance() : WebTextureLoader::Instance();
    return ResourceManagerAsset::Instance().GetAsset<kiln::Texture2D>(loader, url, guid, key);
}

void WebTextureManager::DestroyWWWTexture(const std::string& url, const std::string& guid, bool /*ignoreError*/) {
    ResourceManagerAsset::Instance().DestroyAsset(url, guid);
}

void WebTextureManager::PreLoadWWWTexture(const std::string& url, const std::string& guid) {
    if (!url.starts_with("http")) return;
    std::vector<std::string>& urls = _preLoadDic[guid];
    if (std::ranges::find(urls, url) != urls.end()) return;
    urls.push_back(url);
    GetWWWTexture(url, guid, true);
}

void WebTextureManager::ClearPreLoadWWWTextureRes(const std::string& guid) {
    const auto preloaded = _preLoadDic.extract(guid);
    if (!preloaded) return;
    for (const std::string& url : preloaded.mapped()) DestroyWWWTexture(url, guid);
}

void WebTextureManager::Describe(kiln::Class<WebTextureManager>& type) {
    Singleton::Describe(type);
    type.Summary(
            "Textures by URL, shared among their owners. Every request is balanced by `DestroyWWWTexture`, also a "
            "failed one.")
        .Method("GetWWWTexture", &WebTextureManager::GetWWWTexture)
        .Doc(
            "Rejected with a `WWWAssetException`, or with a `ResourceCancelException` when it was given back "
            "meanwhile.",
            {"url", "guid", "cacheToDisk", "key"})
        .Method("DestroyWWWTexture", &WebTextureManager::DestroyWWWTexture)
        .Doc("Gives back the owner's reference on the URL's texture, also after a failed request.",
             {"url", "guid", "ignoreError"})
        .Method("PreLoadWWWTexture", &WebTextureManager::PreLoadWWWTexture)
        .Doc("Loads an \"http\" URL through the disk cache and holds it, once for each owner.", {"url", "guid"})
        .Method("ClearPreLoadWWWTextureRes", &WebTextureManager::ClearPreLoadWWWTextureRes)
        .Doc("Gives back the textures that `PreLoadWWWTexture` loaded for that owner.", {"guid"});
}

KILN_CLASS(WebTextureManager);

}  // namespace zib
