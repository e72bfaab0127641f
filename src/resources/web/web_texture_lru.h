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
    static constexpr char CacheString[] = "WebTextureLRU_";

    static void Describe(kiln::Class<WebTextureLRU>& type);

    WebTextureLRU();

    /// To be called while `guid` still holds the texture.
    void AddWebTexture(const std::string& guid, const std::string& url);
    void ClearCache() { _cache.Clear(); }

private:
    void OnItemRemove(const std::string& url, const std::string& guid);

    LRUCache2<std::string, std::string> _cache;
    std::unordered_set<std::string> _sets;  ///< The URLs on which it holds a reference.
    const std::string _guid;
};

}  // namespace zib
