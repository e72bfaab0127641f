#include "resources/web/web_texture_lru.h"

#include "core/util/utilities.h"
#include "platform/reflect/class.h"
#include "resources/web/web_texture_manager.h"

namespace zib {

WebTextureLRU::WebTextureLRU()
    : _cache(SIZE_TEXTURE, Bind(this, &WebTextureLRU::OnItemRemove)), _guid(CacheString + Utilities::GetNewGUID()) {}

void WebTextureLRU::AddWebTexture(const std::string& guid, const std::string& url) {
    _cache.Add(url, guid);
    if (!_sets.insert(url).second) return;
    WebTextureManager::Instance().GetWWWTexture(url, _guid).Catch([](const std::exception_ptr& error) {
        kiln::Log::Exception(error);
    });
}

void WebTextureLRU::OnItemRemove(const std::string& url, const std::string& /*guid*/) {
    if (_sets.erase(url) > 0) kiln::Guarded([&] { WebTextureManager::Instance().DestroyWWWTexture(url, _guid); });
}

void WebTextureLRU::Describe(kiln::Class<WebTextureLRU>& type) {
    Singleton::Describe(type);
    type.Summary("Keeps the textures of the URLs shown last alive, by holding a reference of its own on each.")
        .Method("AddWebTexture", &WebTextureLRU::AddWebTexture)
        .Doc("To be called while `guid` still holds the texture.", {"guid", "url"})
        .Method("ClearCache", &WebTextureLRU::ClearCache)
        .Doc("Gives back the references that it holds, so that the textures may go.");
}

KILN_CLASS(WebTextureLRU);

}  // namespace zib
