#include "resources/web/web_texture_lru.h"

#include "core/util/utilities.h"
#include "platform/reflect/class.h"
#include "resources/web/web_texture_manager.h"

namespace zib {

WebTextureLRU::WebTextureLRU()
    : m_Cache(SIZE_TEXTURE, Bind(this, &WebTextureLRU::OnItemRemove)),
      m_Guid("WebTextureLRU_" + Utilities::GetNewGUID()) {}

void WebTextureLRU::AddWebTexture(const std::string& guid, const std::string& url) {
    m_Cache.Add(url, guid);
    if (!m_Held.insert(url).second) return;
    WebTextureManager::Instance().GetWWWTexture(url, m_Guid).Catch([](const std::exception_ptr& error) {
        kiln::Log::Exception(error);
    });
}

void WebTextureLRU::OnItemRemove(const std::string& url, const std::string& /*guid*/) {
    if (m_Held.erase(url) > 0) kiln::Guarded([&] { WebTextureManager::Instance().DestroyWWWTexture(url, m_Guid); });
}

void WebTextureLRU::Describe(kiln::Class<WebTextureLRU>& type) {
    Singleton::Describe(type);
    type.Method("AddWebTexture", &WebTextureLRU::AddWebTexture).Method("ClearCache", &WebTextureLRU::ClearCache);
}

KILN_CLASS(WebTextureLRU);

}  // namespace zib
