#pragma once

#include <string>
#include <unordered_set>

#include "core/singleton.h"
#include "platform/reflect/fwd.h"
#include "resources/web/lru_cache.h"

namespace zib {

/// Keeps the textures of the URLs shown last alive, by holding a reference of its own on each.
class WebTextureLRU final : public Singleton<WebTextureLRU> {
public:
    static constexpr int SIZE_TEXTURE = 20;

    static void Describe(kiln::Class<WebTextureLRU>& type);

    WebTextureLRU();

    /// To be called while `guid` still holds the texture.
    void AddWebTexture(const std::string& guid, const std::string& url);
    void ClearCache() { m_Cache.Clear(); }

private:
    void OnItemRemove(const std::string& url, const std::string& guid);

    LRUCache2<std::string, std::string> m_Cache;
    std::unordered_set<std::string> m_Held;
    const std::string m_Guid;
};

}  // namespace zib
